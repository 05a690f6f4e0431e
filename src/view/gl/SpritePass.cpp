#include "view/gl/SpritePass.h"

#include "view/effects/Stamps.h"

namespace {

constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 paint;
layout(location = 3) in float shine;
uniform mat4 toClip;
out vec4 tint;
out vec3 uvAndCover;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    tint = paint;
    uvAndCover = vec3(texel, 1.0 - shine);
})";

constexpr const char* FragmentShader = R"(
uniform sampler2D sheet;
in vec4 tint;
in vec3 uvAndCover;
out vec4 pixel;

void main() {
    vec3 stamp = texture(sheet, uvAndCover.xy).rgb;
    pixel = vec4(min(tint.rgb * stamp.b + stamp.g, 1.0), uvAndCover.z) * (stamp.r * tint.a);
})";

constexpr GLuint AttributeCount = 4;

std::unique_ptr<QOpenGLTexture> TextureOf(const QImage& image) {
    constexpr int SmallestLevel = 3;
    auto texture = std::make_unique<QOpenGLTexture>(image);
    texture->setMinMagFilters(QOpenGLTexture::LinearMipMapNearest, QOpenGLTexture::Linear);
    texture->setMipMaxLevel(SmallestLevel);
    texture->setWrapMode(QOpenGLTexture::ClampToEdge);
    return texture;
}

const QImage& Stamps() {
    static const QImage stamps = PaintStamps();
    return stamps;
}

}  // namespace

SpritePass::SpritePass() : Pass(VertexShader, FragmentShader), _stamps(TextureOf(Stamps())) {
    _corners.setUsagePattern(QOpenGLBuffer::StreamDraw);
}

void SpritePass::Draw(const Picture& picture, const QMatrix4x4& worldToClip) {
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glActiveTexture(GL_TEXTURE0);
    _program.bind();
    _program.setUniformValue("toClip", worldToClip);
    _stamps->bind();
    DrawLayer(picture.shadows);
    DrawLayer(picture.decals);
    glDisable(GL_DEPTH_TEST);
    DrawLayer(picture.sprites);

    if (!picture.text.empty()) {
        if (std::exchange(_glyphsKey, picture.glyphs.cacheKey()) != picture.glyphs.cacheKey())
            _glyphs = TextureOf(picture.glyphs);
        _glyphs->bind();
        _program.setUniformValue("toClip", QMatrix4x4());
        DrawLayer(picture.text);
    }
    StopFeeding(AttributeCount);
}

void SpritePass::DrawLayer(const Quads& quads) {
    if (quads.empty()) return;
    if (quads.size() > _indexedCorners) {
        _indexedCorners = quads.size() * 2;
        std::vector<GLuint> indices;
        for (GLuint first = 0; first < _indexedCorners; first += 4)
            indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        Upload(_indices, indices);
    }
    _indices.bind();
    Upload(_corners, quads);
    Feed(0, 3, GL_FLOAT, sizeof(SpriteCorner), offsetof(SpriteCorner, position));
    Feed(1, 2, GL_FLOAT, sizeof(SpriteCorner), offsetof(SpriteCorner, uv));
    Feed(2, 4, GL_UNSIGNED_BYTE, sizeof(SpriteCorner), offsetof(SpriteCorner, red));
    Feed(3, 1, GL_FLOAT, sizeof(SpriteCorner), offsetof(SpriteCorner, shine));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size() / 4 * 6), GL_UNSIGNED_INT, nullptr);
}
