#pragma once

#include "engine/BigInt.h"
#include "frame/define/Enums.h"
#include "ui/base/UIComponent.h"
#include "ui/widgets/Widgets.h"

class Item;

/// A cell that shows an amount of an item; the skin is ItemCell.
class UIItem : public UIComponent {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Panel, background)
    UI_WIDGET(Icon, icon)
    UI_WIDGET(Label, subGrade)
    UI_WIDGET(QQuickItem, fx)

protected:
    UI_WIDGET(Label, amount)
    UI_WIDGET(Label, rate)

public:
    void Set(const Item& item);
    /// From a table's (kind, id, amount).
    void Set(Vec3 itemInfo, int rate = 0);
    /// `rate` is a chance in hundredths of a percent; only a real chance, 1 to 9999, is shown.
    virtual void Set(Type_Item itemType, int id, const BigInt& value, int rate = 0);
    /// Pops the cell in, with a sound.
    void Show(float delay);

protected:
    void OnDisable() override;

private:
    /// The layout's, for the kinds without a grade.
    QColor _plainColor;
};

/// A cell of a drop list: always a chance, never an amount.
class UIItem_DragonNest : public UIItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using UIItem::Set;
    void Set(Type_Item itemType, int id, const BigInt& value, int rate = 0) override;
};
