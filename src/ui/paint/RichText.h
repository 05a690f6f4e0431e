#pragma once

#include <string>
#include <vector>

#include <QColor>
#include <QString>

#include "frame/format/Tags.h"

/// A text with the game's tags taken out: <color=#RRGGBB[AA]>, <size=N>, <size=+N>, <br> and <sprite=N>. Anything else
/// in angle brackets is shown as it stands.
struct RichText {
    /// Stands for a sprite in `plain`: an em space.
    static constexpr char16_t SpriteGap = u'\u2003';

    struct Span {
        int start;
        int length;
        /// Invalid where the label's own colour holds.
        QColor color;
        qreal size;
    };

    QString plain;
    std::vector<Span> spans;
    /// Positions in `plain`.
    std::vector<int> sprites;

    static RichText Parse(const QString& text, qreal baseSize);
    static RichText Literal(const QString& text, qreal baseSize);
};
