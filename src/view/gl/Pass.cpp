/*
 * Compiles a shader pair and describes its vertex data to OpenGL.
 */
#include "view/gl/Pass.h"

#include <QOpenGLContext>

#include "engine/Log.h"

Pass::Pass(const char* vertexSource, const char* fragmentSource) {
    initializeOpenGLFunctions();
    // The version line must come first in a shader, so the sources passed in must not bring their
    // own.
    const QByteArray head =
        QOpenGLContext::currentContext()->isOpenGLES() ? "#version 300 es\nprecision highp float;\n" : "#version 330\n";
    if (!_program.addShaderFromSourceCode(QOpenGLShader::Vertex, head + vertexSource) ||
        !_program.addShaderFromSourceCode(QOpenGLShader::Fragment, head + fragmentSource) || !_program.link())
        Log::Error("A shader does not compile: " + _program.log().toStdString());
}

void Pass::Feed(GLuint location, int count, GLenum type, size_t stride, size_t offset, bool perInstance) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised: a byte of 255 arrives as 1.0.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    // Set on every call, since a divisor left by another pass would otherwise stay in force.
    glVertexAttribDivisor(location, perInstance);
}

void Pass::StopFeeding(GLuint locations) {
    for (GLuint location = 0; location < locations; ++location) glDisableVertexAttribArray(location);
}
