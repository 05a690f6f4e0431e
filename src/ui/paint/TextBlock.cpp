/*
 * Lays rich text out once, in the constructor, and paints it into a new image on each call to
 * Paint. When the text wraps, the constructor first rewrites it, and from then on the spans,
 * sprite positions and layout all count in the rewritten text. Paint draws glyphs and sprites at
 * the wanted scale and then works the outline out from the alpha of that finished picture, so
 * sprites get an outline too. Sizes are in layout pixels and leave out the margin that Paint adds
 * on each side.
 */
#include "ui/paint/TextBlock.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include <QGlyphRun>
#include <QPainter>

#include "ui/paint/Sprites.h"

namespace {

constexpr qreal LineSpacing = 1.14;
/// The font's bold is light for a game, so each glyph is drawn twice, this share of its size to either side.
constexpr qreal ExtraWeight = 0.014;
constexpr qreal OutlineShare = 0.085;
constexpr qreal ThickestOutline = 5;

// At size 40 this gives 3.4; from about size 59 on it stays at 5.
qreal OutlineWidth(qreal size) { return std::min(size * OutlineShare, ThickestOutline); }

bool IsHangul(QChar letter) { return letter.script() == QChar::Script_Hangul; }

/// Korean breaks between words, but Unicode would break between any two syllables. Word joiners prevent that.
void KeepWordsWhole(RichText& text) {
    constexpr char16_t WordJoiner = u'\u2060';
    QString joined;
    // Maps each old index to its new one. With two syllables, a space and a Latin letter, one
    // joiner goes between the syllables and the map is 0, 2, 3, 4, 5, so a span over the first
    // word grows from length 2 to 3.
    std::vector<int> moved;
    for (int i = 0; i < text.plain.size(); ++i) {
        const QChar letter = text.plain[i];
        const bool inWord = i > 0 && !letter.isSpace() && !text.plain[i - 1].isSpace();
        if (inWord && (IsHangul(letter) || IsHangul(text.plain[i - 1]))) joined += QChar(WordJoiner);
        // Noted after the joiner is added, so that the index is that of the letter itself.
        moved.push_back(static_cast<int>(joined.size()));
        joined += letter;
    }
    // One entry past the last letter, which a span that runs to the end of the text looks up.
    moved.push_back(static_cast<int>(joined.size()));
    for (RichText::Span& span : text.spans) {
        // The length comes first, because it still needs the old start.
        span.length = moved[span.start + span.length] - moved[span.start];
        span.start = moved[span.start];
    }
    for (int& sprite : text.sprites) sprite = moved[sprite];
    text.plain = joined;
}

/// a * b / 255, rounded, for bytes.
constexpr std::uint32_t Times(std::uint32_t a, std::uint32_t b) {
    // Rounds without a division: 255 * 255 + 128 is 65153, adding its 254 upper part gives 65407,
    // and the shift leaves 255, so full times full stays full.
    const std::uint32_t product = a * b + 128;
    return (product + (product >> 8)) >> 8;
}

/// Puts `colour` behind the text wherever the text's silhouette, moved by any of `offsets`, covers: the same as
/// stamping each moved silhouette behind it in turn, worked out on coverage alone.
void PaintBehind(QImage& image, QColor colour, const std::vector<QPoint>& offsets) {
    const int width = image.width(), height = image.height();
    // Coverage is copied out before any pixel changes, and already holds the colour's own alpha.
    std::vector<std::uint8_t> coverage(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) coverage[y * width + x] = Times(qAlpha(row[x]), colour.alpha());
    }
    // What each stamp leaves uncovered, multiplied over all of them.
    std::vector<std::uint8_t> open(coverage.size(), 255);
    // Two stamps that each cover 128 of 255 leave 127 and then 63 open, so overlapping stamps
    // darken one another softly and never overflow.
    for (const QPoint offset : offsets) {
        // Clips the stamp to the image: with a width of 10, an offset of 3 writes columns 3 to 9
        // from columns 0 to 6, and an offset of -3 does the reverse.
        const int left = std::max(0, offset.x()), right = std::min(width, width + offset.x());
        for (int y = std::max(0, offset.y()); y < std::min(height, height + offset.y()); ++y) {
            const std::uint8_t* from = coverage.data() + static_cast<ptrdiff_t>(y - offset.y()) * width;
            std::uint8_t* to = open.data() + static_cast<ptrdiff_t>(y) * width;
            for (int x = left; x < right; ++x)
                to[x] = static_cast<std::uint8_t>(Times(to[x], 255 - from[x - offset.x()]));
        }
    }
    const QRgb paint = colour.rgb();
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Only what the text leaves transparent is filled. The pixels are premultiplied, so no
            // channel can pass 255 in the sums below.
            const std::uint32_t behind = Times(255 - open[y * width + x], 255 - qAlpha(row[x]));
            if (behind == 0) continue;
            row[x] = qRgba(qRed(row[x]) + Times(qRed(paint), behind), qGreen(row[x]) + Times(qGreen(paint), behind),
                           qBlue(row[x]) + Times(qBlue(paint), behind), qAlpha(row[x]) + behind);
        }
    }
}

}  // namespace

TextBlock::TextBlock(RichText text, qreal baseSize, qreal wrapWidth, Qt::Alignment alignment)
    : _text(std::move(text)), _baseSize(baseSize) {
    if (wrapWidth > 0) KeepWordsWhole(_text);
    _layout.setText(_text.plain);
    _layout.setFont(Font(baseSize));
    // Keeps the shaped glyphs after the layout ends, for Paint to fetch as glyph runs.
    _layout.setCacheEnabled(true);
    QTextOption option;
    option.setUseDesignMetrics(true);
    // A single word wider than the wrap width is still broken, since it could not fit on any line.
    option.setWrapMode(wrapWidth > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    _layout.setTextOption(option);

    QList<QTextLayout::FormatRange> formats;
    for (const RichText::Span& span : _text.spans) {
        // The layout's own font already has this size.
        if (span.size == baseSize) continue;
        formats.push_back({span.start, span.length, {}});
        formats.back().format.setFont(Font(span.size));
    }
    _layout.setFormats(formats);

    qreal top = 0;
    _size = {0, 0};
    _layout.beginLayout();
    for (QTextLine line = _layout.createLine(); line.isValid(); line = _layout.createLine()) {
        // Without wrapping, the width only has to be larger than any real line.
        line.setLineWidth(wrapWidth > 0 ? wrapWidth : 1e6);
        line.setPosition({0, top});
        // The spacing counts between lines but not after the last: two lines of height 20 make
        // 42.8.
        _size = {std::max(_size.width(), line.naturalTextWidth()), top + line.height()};
        top += line.height() * LineSpacing;
    }
    _layout.endLayout();

    // Lines are aligned by hand in a second pass, because the widest one is known only now.
    // Centred beside a line of 100, a line of 60 starts at 20.
    const qreal share = alignment & Qt::AlignHCenter ? 0.5 : alignment & Qt::AlignRight ? 1 : 0;
    for (int i = 0; i < _layout.lineCount(); ++i) {
        QTextLine line = _layout.lineAt(i);
        line.setPosition({(_size.width() - line.naturalTextWidth()) * share, line.y()});
    }
}

// The shadow reaches 1.7 outline widths down, so two widths and a little more hold it: 8.8 at size
// 40, where the shadow needs about 5.8.
qreal TextBlock::Margin() const { return 2 * OutlineWidth(_baseSize) + 2; }

QImage TextBlock::Paint(qreal scale, QColor color, QColor outline, const std::string& sprite) const {
    const qreal margin = Margin();
    const QSizeF area = (_size + QSizeF(2 * margin, 2 * margin)) * scale;
    QImage image(qCeil(area.width()), qCeil(area.height()), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    painter.translate(margin, margin);
    for (const RichText::Span& span : _text.spans) {
        painter.setPen(span.color.isValid() ? span.color : color);
        const qreal spread = span.size * ExtraWeight;
        for (const QGlyphRun& run : _layout.glyphRuns(span.start, span.length)) {
            for (qreal x : {-spread, spread}) painter.drawGlyphRun({x, 0}, run);
        }
    }
    for (int position : _text.sprites) {
        const QTextLine line = _layout.lineForTextPosition(position);
        // A square of the base size, centred in the height of its line: 5 down in a line of 30 at
        // size 20.
        const QRectF place(line.cursorToX(position), line.y() + (line.height() - _baseSize) / 2, _baseSize, _baseSize);
        painter.drawImage(place, Sprites::Get(sprite));
    }
    // The painter has to let go of the image before its pixels are rewritten directly.
    painter.end();
    if (!outline.isValid() || outline.alpha() == 0) return image;

    // The outline is the text's own silhouette, stamped in a circle behind it and once further down as a shadow.
    const qreal reach = std::max(1.0, OutlineWidth(_baseSize) * scale);
    const int stamps = reach < 2.5 ? 8 : 16;
    std::vector<QPoint> offsets;
    for (int i = 0; i < stamps; ++i) {
        const qreal angle = 2 * std::numbers::pi * i / stamps;
        offsets.emplace_back(qRound(reach * std::cos(angle)), qRound(reach * std::sin(angle)));
    }
    offsets.emplace_back(0, qRound(reach * 1.7));
    PaintBehind(image, outline, offsets);
    return image;
}

QFont TextBlock::Font(qreal size) {
    static const QFont base = [] {
        QFont font(QStringList{"NanumSquareRound", "NanumGothic"});
        font.setBold(true);
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setStyleStrategy(QFont::NoSubpixelAntialias);
        return font;
    }();
    QFont font = base;
    // Qt takes only pixel sizes above zero.
    font.setPixelSize(std::max(1, qRound(size)));
    return font;
}
