#pragma once

#include "ui/base/UIBaseButton.h"
#include "ui/common/UIItem.h"
#include "ui/profile/UIUserCard.h"

/// The word of victory or defeat that stands on the screen until the result follows.
class UIPopupPvPVerdict : public UIBasePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetData(const std::any&) override { StartRoutine(CloseSoon()); }

private:
    Task<> CloseSoon();
};

/// One duellist's side of the result.
class UIPopupPvPResult_UserInfo : public UIComponent {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(QQuickItem, win)
    UI_WIDGET(QQuickItem, lose)
    UI_WIDGET(Label, name)
    UI_WIDGET(Label, point)
    UI_WIDGET(Label, plusPoint)
    UI_WIDGET(UIUserCard, userCard)

public:
    void Set(const std::shared_ptr<Data_User>& record, bool win, bool own);
};

/// The end of a duel. Its data is the fight's Msg_PvP.
class UIPopupPvPResult : public UIBasePopup {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UIPopupPvPResult_UserInfo, myInfo)
    UI_WIDGET(UIPopupPvPResult_UserInfo, otherInfo)
    UI_WIDGET(UIItem, reward)

public:
    void SetData(const std::any& data) override;
};

/// Ends the duel's stage.
class UIPopupPvPResult_CloseButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};
