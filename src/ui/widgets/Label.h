#pragma once

#include <memory>
#include <string>

#include "engine/Geometry.h"
#include "ui/widgets/Widget.h"

class TextBlock;

/// Outlined text with the game's tags. Given a width or a height, it shrinks to fit rather than spill.
/// Setting a text costs next to nothing until it is drawn.
class Label : public Widget {
    Q_OBJECT
    QML_ELEMENT
    /// For digits and signs only; words come from the text table.
    UI_SETTING(QString, text, {})
    /// A fixed caption: `textId: Texts.Yes`.
    Q_PROPERTY(int textId READ TextId WRITE SetTextId)
    UI_SETTING(qreal, size, 34)
    UI_SETTING(QColor, color, Qt::white)
    UI_SETTING(QColor, outline, QColor(14, 17, 28))
    /// Qt.AlignLeft and the like; without a vertical flag the text is centred in its height.
    UI_SETTING(int, align, Qt::AlignHCenter)
    UI_SETTING(bool, wrap, false)
    /// Tags have no effect: for text from other players or the server.
    UI_SETTING(bool, literal, false)
    /// What a <sprite> tag shows.
    UI_SETTING(QString, sprite, "icon_dia")

public:
    Label();
    ~Label() override;

    void SetText(std::string_view text);
    int TextId() const { return _textId; }
    void SetTextId(int id);
    void SetColor(Color color);
    void SetAlignment(Qt::Alignment alignment) { Write_align(static_cast<int>(alignment)); }

    std::string Text() const { return _text.toStdString(); }
    /// As the player reads it, without tags.
    std::string PlainText() const;
    /// The size at which the text was last fitted.
    qreal FittedSize() const { return _size * _fit; }

protected:
    void SettingChanged() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void Lay(qreal wrapWidth);

    int _textId = 0;
    std::unique_ptr<TextBlock> _block;
    qreal _wrapWidth = 0;
    qreal _fit = 1;
    bool _stale = true;
    bool _laying = false;
};
