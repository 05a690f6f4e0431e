#pragma once

#include "ui/base/UIBaseButton.h"
#include "ui/common/UIItem.h"

/// Opens the list of what a product contains.
class UIPopup_ShoDetail_OpenButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_SETTING(int, shopID, -1)

protected:
    void OnClickImpl() override;
};

/// One line of that list. A costume's line gives the first two stats that owning it raises.
class UIPopup_ShopDetail_Info : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UIItem, item)
    UI_WIDGET(Label, title)
    UI_WIDGET(Label, stat1Name)
    UI_WIDGET(Label, stat1Value)
    UI_WIDGET(Label, stat2Name)
    UI_WIDGET(Label, stat2Value)

public:
    void Set(const Item& item);
};

/// Its data is the index of a row of the shop table.
class UIPopup_ShopDetail : public UIBasePopup {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, title)
    /// The lines in use, for the layout to size itself by.
    UI_SETTING(int, count, 0)

public:
    void SetData(const std::any& data) override;
};
