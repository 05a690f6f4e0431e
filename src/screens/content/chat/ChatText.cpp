/*
 * Prepares chat text and names for a single line of limited width, and checks the letters of
 * coupon codes.
 */
#include "screens/content/chat/ChatText.h"

#include <algorithm>

#include <QFontMetricsF>

#include "frame/define/GameDefine.h"
#include "ui/paint/TextBlock.h"
#include "ui/widgets/Label.h"

std::string ClipChatText(std::string_view text) {
    constexpr int LongestShown = 2 * GameDefine::Chat_Max;
    QString shown = QString::fromUtf8(text);
    if (shown.size() > LongestShown) {
        // If the first unit cut off is a low surrogate, its other half would be left dangling, so
        // the cut moves one unit earlier.
        shown = shown.left(LongestShown - shown[LongestShown].isLowSurrogate()) + QChar(u'…');
    }
    for (QChar& letter : shown) {
        // Line breaks and tabs count as spaces too, so the text cannot wrap onto a second line by
        // itself.
        if (letter.isSpace()) letter = ' ';
    }
    return shown.toStdString();
}

void ShowOnOneLine(Label& label, std::string_view text) {
    const QFontMetricsF metrics(TextBlock::Font(label.property("size").toReal()));
    label.SetText(
        metrics.elidedText(QString::fromStdString(ClipChatText(text)), Qt::ElideRight, label.width()).toStdString());
}

bool CheckCoupon(std::string_view code) {
    // Only ASCII letters and digits pass; an empty code passes as well.
    return std::ranges::all_of(code, [](char letter) {
        return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
    });
}
