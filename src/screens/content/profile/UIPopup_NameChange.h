#pragma once

#include "ui/base/UIBaseButton.h"
#include "ui/common/UICostInfo.h"

class UIPopup_UserInfo_NicknameButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};

/// Renames the player: for free the first time, and for diamonds after that.
class UIPopup_NameChange : public UIBasePopup {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(TextField, nameInput)
    UI_WIDGET(Label, error)
    UI_WIDGET(Button, button_Normal)
    UI_WIDGET(Button, button_Buy)
    UI_WIDGET(UICostInfo, costInfo)

protected:
    void AwakeImpl() override;
    void OnEnable() override;

private:
    void OnClick(bool paid);
    void OnAnswer(const std::string& name, bool accepted, bool paid);
    /// Tells the player when it is not.
    bool IsAffordable(bool paid);
};
