#pragma once

#include <QOpenGLBuffer>
#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>
#include <vector>

/// One shader program and the calls that feed it. Made and used with an OpenGL (ES) 3 context current.
class Pass : protected QOpenGLExtraFunctions {
protected:
    Pass(const char* vertexSource, const char* fragmentSource);

    /// Reads an attribute from the bound buffer: floats, or bytes as shares of 255.
    void Feed(GLuint location, int count, GLenum type, size_t stride, size_t offset, bool perInstance = false);
    void StopFeeding(GLuint locations);

    /// Leaves the buffer bound.
    template <class T>
    static void Upload(QOpenGLBuffer& buffer, const std::vector<T>& items) {
        buffer.create();
        buffer.bind();
        buffer.allocate(items.data(), static_cast<int>(items.size() * sizeof(T)));
    }

    QOpenGLShaderProgram _program;
};
