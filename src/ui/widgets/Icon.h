#pragma once

#include <string>

#include "engine/Geometry.h"
#include "ui/widgets/Widget.h"

/// A sprite, fitted into the item. Code loads one with ResourceLoad::SetSprite.
class Icon : public Widget {
    Q_OBJECT
    QML_ELEMENT
    UI_SETTING(QString, sprite, {})
    /// Multiplies the sprite's colours.
    UI_SETTING(QColor, color, Qt::white)
    UI_SETTING(bool, grey, false)
    /// Fills the item, whatever the sprite's proportions.
    UI_SETTING(bool, stretch, false)

public:
    std::string Sprite() const { return _sprite.toStdString(); }
    void SetSprite(const std::string& name) { Write_sprite(QString::fromStdString(name)); }
    void SetColor(Color color);
    void SetGrey(bool grey) { Write_grey(grey); }

    /// Numbers the loads, so that one that was overtaken can tell.
    unsigned NewRequest() { return ++_requests; }
    bool IsLatest(unsigned request) const { return request == _requests; }

protected:
    void componentComplete() override;
    void SettingChanged() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void Fetch();

    unsigned _requests = 0;
};
