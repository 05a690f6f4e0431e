/*
 * Draws the parts of a picture as instanced meshes, lit in the vertex shader. Draw puts the
 * instance data of all parts into one buffer, then hands each run of neighbours with the same bone
 * to DrawCopies. That uploads a bone's mesh when the bone first appears and draws the whole run
 * with one call.
 */
#include "view/gl/SolidPass.h"

namespace {

// Warm light from the upper left, cool shade and a bright rim. Level ground shows its own colour.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 paint;
layout(location = 3) in vec3 axisX;
layout(location = 4) in vec3 axisY;
layout(location = 5) in vec3 axisZ;
layout(location = 6) in vec4 originAndFlash;
uniform mat4 worldToClip;
uniform vec3 forward;
uniform float vignette;
out vec3 colour;

void main() {
    mat3 axes = mat3(axisX, axisY, axisZ);
    gl_Position = worldToClip * vec4(axes * position + originAndFlash.xyz, 1.0);
    vec3 facing = normalize(axes * normal);
    float lit = clamp(dot(facing, vec3(-0.48, 0.68, -0.55)) * 0.7 + 0.44, 0.0, 1.0);
    float edge = clamp(1.0 + 1.7 * dot(facing, forward), 0.0, 1.0);
    vec3 shaded = mix(paint.rgb, paint.rgb * paint.rgb, 0.4 * (1.0 - lit));
    shaded *= mix(vec3(0.62, 0.57, 0.76), vec3(1.10, 1.08, 1.04), lit);
    shaded += vec3(0.10, 0.11, 0.15) * edge * edge * (1.0 - facing.y * facing.y);
    vec2 seen = clamp(gl_Position.xy / max(gl_Position.w, 0.001), -1.2, 1.2);
    shaded = mix(shaded, paint.rgb, paint.a) * (1.0 - vec3(0.55, 0.52, 0.4) * vignette * dot(seen, seen));
    colour = mix(shaded, vec3(1.0, 0.97, 0.92), 0.75 * originAndFlash.w);
})";

constexpr const char* FragmentShader = R"(
in vec3 colour;
out vec4 pixel;

void main() { pixel = vec4(colour, 1.0); })";

constexpr GLuint AttributeCount = 7;

}  // namespace

SolidPass::SolidPass() : Pass(VertexShader, FragmentShader) { _instances.setUsagePattern(QOpenGLBuffer::StreamDraw); }

void SolidPass::Draw(const Picture& picture, const QMatrix4x4& worldToClip) {
    const std::vector<PartDraw>& parts = picture.parts;
    std::vector<PartInstance> instances;
    instances.reserve(parts.size());
    for (const PartDraw& part : parts) instances.push_back(part.instance);
    Upload(_instances, instances);

    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    _program.bind();
    _program.setUniformValue("worldToClip", worldToClip);
    // For the rim light: a normal straight against `forward` gives 1 - 1.7, clamped to 0, and one
    // at right angles to it gives the full 1.
    const Vec3 forward = picture.lens.eye.z;
    _program.setUniformValue("forward", forward.x, forward.y, forward.z);
    _program.setUniformValue("vignette", picture.vignette);

    // Bones A A A B B become the calls (A, 0, 3) and (B, 3, 2). The inner loop takes at least one
    // step, as a part matches itself.
    for (size_t first = 0, end = 0; first < parts.size(); first = end) {
        while (end < parts.size() && parts[end].bone == parts[first].bone) ++end;
        DrawCopies(*parts[first].bone, first, end - first);
    }
    StopFeeding(AttributeCount);
    // Winding and culling return to OpenGL's defaults. Depth testing stays on, which SpritePass
    // relies on for shadows and decals.
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
}

void SolidPass::DrawCopies(const ModelBone& bone, size_t first, size_t count) {
    // Meshes are found by address and uploaded only once, so a bone must neither move nor change
    // while this pass lives.
    const auto [entry, added] = _meshes.try_emplace(&bone);
    Mesh& mesh = entry->second;
    if (added) {
        Upload(mesh.vertices, bone.vertices);
        Upload(mesh.indices, bone.indices);
    }
    mesh.vertices.bind();
    mesh.indices.bind();
    Feed(0, 3, GL_FLOAT, sizeof(ModelVertex), offsetof(ModelVertex, position));
    Feed(1, 3, GL_FLOAT, sizeof(ModelVertex), offsetof(ModelVertex, normal));
    // Four bytes from `red` on, so `glow` arrives as paint.a and must stay right behind `blue`.
    Feed(2, 4, GL_UNSIGNED_BYTE, sizeof(ModelVertex), offsetof(ModelVertex, red));

    _instances.bind();
    static_assert(offsetof(PartInstance, flash) == 4 * sizeof(Vec3), "the flash rides with the origin");
    // Three axes, then the origin with the flash as a fourth number, at locations 3 to 6. An
    // instanced call counts from instance 0, so the run's start goes into the offset: column 2 of
    // instance `first` lies 24 bytes into it.
    for (GLuint column = 0; column < 4; ++column)
        Feed(3 + column, column < 3 ? 3 : 4, GL_FLOAT, sizeof(PartInstance),
             first * sizeof(PartInstance) + column * sizeof(Vec3), true);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(bone.indices.size()), GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(count));
}
