/*
 * Paints each character into its own cell of one square image on first request and remembers where
 * it lies. Cells are handed out in the order of requests and never freed, so the image must be
 * read after the last Find of a frame.
 */
#include "view/picture/GlyphAtlas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

// Eight rows as well, so 64 cells on 768 x 768 pixels.
constexpr int CellPixels = 96, Columns = 8;
constexpr int FontPixels = 66;
/// The face has no weight heavy enough for damage numbers, so its strokes are thickened.
constexpr double Thickening = 4.5, Outline = 6, Drop = 3;

}  // namespace

GlyphAtlas::GlyphAtlas() : _image(CellPixels * Columns, CellPixels * Columns, QImage::Format_RGBX8888) {
    _image.fill(Qt::black);
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(QChar character) {
    // Read before the insertion, so the first character gets cell 0. From the 65th on, the entry
    // keeps zero width and advance.
    const int cell = static_cast<int>(_glyphs.size());
    const auto [entry, added] = _glyphs.try_emplace(character.unicode());
    if (added && cell < Columns * Columns) entry->second = Draw(character, cell);
    return entry->second;
}

GlyphAtlas::Glyph GlyphAtlas::Draw(QChar character, int cell) {
    QFont font("NanumSquareRound");
    font.setBold(true);
    font.setPixelSize(FontPixels);
    const double advance = QFontMetricsF(font).horizontalAdvance(character);
    const int column = cell % Columns, row = cell / Columns;
    QPainterPath path;
    // Text is placed by the left end of its baseline: cell 10 is column 2, row 1, so it is centred
    // on x = 240 with its baseline at y = 166.08.
    path.addText((column + 0.5) * CellPixels - advance / 2, (row + 0.73) * CellPixels, font, character);

    QPainter painter(&_image);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto paint = [&](const QColor& channels, double width, double down) {
        painter.setPen(QPen(channels, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(channels);
        painter.drawPath(path.translated(0, down));
    };
    const QColor edge(255, 0, 30), face(255, 0, 255);
    // The order matters: the lowered edge, the edge, then the face over both.
    paint(edge, Thickening + 2 * Outline, Drop);
    paint(edge, Thickening + 2 * Outline, 0);
    paint(face, Thickening, 0);

    const auto share = [](double pixels) { return static_cast<float>(pixels / CellPixels); };
    // Capped at one cell, so that a quad never shows its neighbour. A space has no width but still
    // advances the pen.
    const float width = character.isSpace() ? 0 : std::min(share(advance + Thickening + 2 * Outline + 2), 1.0f);
    const float middle = static_cast<float>(column) + 0.5f, top = static_cast<float>(row);
    return {{(middle - width / 2) / Columns, top / Columns},
            {(middle + width / 2) / Columns, (top + 1) / Columns},
            width,
            share(advance + Thickening)};
}
