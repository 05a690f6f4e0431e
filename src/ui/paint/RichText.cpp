/*
 * Splits tagged text into plain text and spans that carry its colour and size. Parse walks the
 * tags in order and appends the text between them under the innermost open colour and size. These
 * sit on two separate stacks, so a colour and a size may overlap without nesting. Literal looks
 * for no tags and makes one span at most.
 */
#include "ui/paint/RichText.h"

#include <algorithm>

#include <QRegularExpression>

namespace {

QColor ReadColor(const QString& digits) {
    // Qt reads eight digits with alpha first, so 11223344 becomes #44112233.
    return {digits.size() == 8 ? "#" + digits.right(2) + digits.left(6) : "#" + digits};
}

qreal ReadSize(const QString& number, qreal baseSize) {
    constexpr qreal Least = 8;
    constexpr qreal Most = 200;
    // A signed number counts from `baseSize`, not from the enclosing size: with a base of 20, +4
    // gives 24, and -15 gives 5, raised to 8.
    return std::clamp(number.toDouble() + (number[0].isDigit() ? 0 : baseSize), Least, Most);
}

void Append(RichText& result, QString text, QColor color, qreal size) {
    // Stripped before the span is measured, so that its start and length fit `plain`.
    text.remove(QChar(TagEscape)).remove('\r').replace('\n', QChar::LineSeparator);
    if (text.isEmpty()) return;
    result.spans.push_back({static_cast<int>(result.plain.size()), static_cast<int>(text.size()), color, size});
    result.plain += text;
}

}  // namespace

RichText RichText::Parse(const QString& text, qreal baseSize) {
    static const QRegularExpression tags(
        R"(<color=#([0-9a-fA-F]{6}|[0-9a-fA-F]{8})>|<size=([+-]?\d{1,3})>|</color>|</size>|<br>|<sprite=\d+>)");
    if (!text.contains('<')) return Literal(text, baseSize);

    RichText result;
    // The first entry of each stack is never popped, so back() holds even after stray closing
    // tags.
    std::vector<QColor> colors{QColor()};
    std::vector<qreal> sizes{baseSize};
    const auto append = [&](const QString& piece) { Append(result, piece, colors.back(), sizes.back()); };
    qsizetype done = 0;
    for (const QRegularExpressionMatch& tag : tags.globalMatch(text)) {
        append(text.mid(done, tag.capturedStart() - done));
        done = tag.capturedEnd();
        if (tag.hasCaptured(1)) {
            colors.push_back(ReadColor(tag.captured(1)));
        } else if (tag.hasCaptured(2)) {
            sizes.push_back(ReadSize(tag.captured(2), baseSize));
        } else if (tag.captured() == "</color>") {
            if (colors.size() > 1) colors.pop_back();
        } else if (tag.captured() == "</size>") {
            if (sizes.size() > 1) sizes.pop_back();
        } else if (tag.captured() == "<br>") {
            append("\n");
        } else {
            result.sprites.push_back(static_cast<int>(result.plain.size()));
            append(QChar(SpriteGap));
        }
    }
    append(text.mid(done));
    return result;
}

RichText RichText::Literal(const QString& text, qreal baseSize) {
    RichText result;
    Append(result, text, {}, baseSize);
    return result;
}
