#pragma once

#include <QImage>
#include <unordered_map>

#include "engine/Geometry.h"

/// Outlined characters on one sprite texture, each drawn when it is first asked for.
class GlyphAtlas {
public:
    struct Glyph {
        /// The corners of the box in which it is centred.
        Vec2 topLeft, bottomRight;
        /// Both in heights of that box.
        float width = 0, advance = 0;
    };

    GlyphAtlas();

    /// Once the texture is full, new characters are blank.
    const Glyph& Find(QChar character);
    const QImage& Image() const { return _image; }

private:
    Glyph Draw(QChar character, int cell);

    QImage _image;
    std::unordered_map<char16_t, Glyph> _glyphs;
};
