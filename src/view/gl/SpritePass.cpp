/*
 * Draws the quads of a picture in four blended layers: shadows, decals, sprites and text. All of
 * them sample one sheet, with the stamps on top and the characters below, and the `area` uniform
 * picks the half that a layer's texture coordinates refer to. Prepare repaints the lower part and
 * replaces the texture when the characters change, so it has to come before the Draw that shows
 * them.
 */
#include "view/gl/SpritePass.h"

#include <QPainter>

#include "engine/Log.h"
#include "view/effects/Stamps.h"

namespace {

constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 paint;
layout(location = 3) in float shine;
uniform mat4 toClip;
// Where the layer's picture lies on the sheet: its size, then its corner.
uniform vec4 area;
out vec4 tint;
out vec3 uvAndCover;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    tint = paint;
    uvAndCover = vec3(texel * area.xy + area.zw, 1.0 - shine);
})";

// Red is the stamp's cover, blue scales the tint and green adds white. The colour leaves already
// multiplied by its cover. At a cover of 0.5, a shine of 0 gives alpha 0.5 and hides half of what
// lies behind, while a shine of 1 gives alpha 0 and only adds light.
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
    // Level 3 is an eighth of the size. Each further level would average a wider block and mix
    // more of what lies side by side on the sheet.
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

/// The stamps fill the top of the sheet, and the characters' texture, at most this large, lies below them.
constexpr QSize GlyphRoom{1024, 768};

QImage SheetOf(const QImage& stamps) {
    QImage sheet(std::max(stamps.width(), GlyphRoom.width()), stamps.height() + GlyphRoom.height(), stamps.format());
    // Black has no red and so no cover: unpainted parts of the sheet draw nothing.
    sheet.fill(Qt::black);
    QPainter(&sheet).drawImage(0, 0, stamps);
    return sheet;
}

// The size and corner of `rect` as shares of the sheet. A rect of 1024 x 256 at (0, 256) on a
// sheet of 1024 x 1024 gives (1, 0.25, 0, 0.25), which takes the texel (0.5, 0.5) to (0.5, 0.375).
QVector4D AreaOf(QRect rect, QSize sheet) {
    const auto share = [](int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); };
    return {share(rect.width(), sheet.width()), share(rect.height(), sheet.height()), share(rect.x(), sheet.width()),
            share(rect.y(), sheet.height())};
}

}  // namespace

SpritePass::SpritePass() : Pass(VertexShader, FragmentShader), _sheet(SheetOf(Stamps())), _texture(TextureOf(_sheet)) {
    _corners.setUsagePattern(QOpenGLBuffer::StreamDraw);
}

void SpritePass::Prepare(const Picture& picture) {
    const QImage& glyphs = picture.glyphs;
    // The new key is stored even if the characters turn out too large, so the error is logged once
    // for them and not on every frame.
    if (picture.text.empty() || std::exchange(_glyphsKey, glyphs.cacheKey()) == glyphs.cacheKey()) return;
    if (glyphs.width() > GlyphRoom.width() || glyphs.height() > GlyphRoom.height()) {
        Log::Error("The characters do not fit on the sprite sheet");
        return;
    }
    QPainter painter(&_sheet);
    // Replaces the old characters outright; the default mode would let them show through
    // transparent pixels.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, Stamps().height(), glyphs);
    painter.end();
    _texture = TextureOf(_sheet);
}

void SpritePass::Draw(const Picture& picture, const QMatrix4x4& worldToClip) {
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Quads are tested against the depth of the solids but leave none of their own, so they cannot
    // cut holes into each other.
    glDepthMask(GL_FALSE);
    glActiveTexture(GL_TEXTURE0);
    _program.bind();
    _program.setUniformValue("toClip", worldToClip);
    _program.setUniformValue("area", AreaOf(Stamps().rect(), _sheet.size()));
    _texture->bind();
    DrawLayer(picture.shadows);
    DrawLayer(picture.decals);
    glDisable(GL_DEPTH_TEST);
    DrawLayer(picture.sprites);

    if (!picture.text.empty()) {
        // The corners of text are in clip space already.
        _program.setUniformValue("toClip", QMatrix4x4());
        _program.setUniformValue("area", AreaOf(picture.glyphs.rect().translated(0, Stamps().height()), _sheet.size()));
        DrawLayer(picture.text);
    }
    StopFeeding(AttributeCount);
}

void SpritePass::DrawLayer(const Quads& quads) {
    if (quads.empty()) return;
    // The indices depend only on the number of corners, so all layers share them, and doubling
    // makes regrowth rare. The first layer of 8 corners makes indices for 16, which is 24 of them,
    // and draws 8 / 4 * 6 = 12.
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
