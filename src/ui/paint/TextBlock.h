#pragma once

#include <QImage>
#include <QTextLayout>

#include "ui/paint/RichText.h"

/// A rich text laid out in the game's font, in layout pixels.
class TextBlock {
public:
    /// `wrapWidth` 0 breaks lines only where the text does.
    TextBlock(RichText text, qreal baseSize, qreal wrapWidth, Qt::Alignment alignment);

    QSizeF Size() const { return _size; }
    /// The room left round the text in a painted image, for its outline.
    qreal Margin() const;
    /// An invalid or clear `outline` draws none.
    QImage Paint(qreal scale, QColor color, QColor outline, const std::string& sprite) const;

    static QFont Font(qreal size);

private:
    RichText _text;
    qreal _baseSize;
    QTextLayout _layout;
    QSizeF _size;
};
