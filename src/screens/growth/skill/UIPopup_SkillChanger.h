#pragma once

#include "screens/growth/loadout/UICopyChanger.h"
#include "ui/popup/UIPopup_Common.h"

class UIPopup_SkillChanger_ChangeButton : public UICopyChanger_ChangeButton {
    Q_OBJECT
    QML_ELEMENT

public:
    void Set(std::shared_ptr<Data_Skill> skill) { _skillData = std::move(skill); }

protected:
    void OnClickImpl() override {
        SendMessage<MessageID::Call_Skill_ChangeBook>({.SkillData = _skillData, .ChangeAmount = _changeAmount});
    }

private:
    std::shared_ptr<Data_Skill> _skillData;
};

/// Also closes the window once the exchange has been made.
class UIPopup_SkillChanger_CloseButton : public UIPopup_CloseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override {
        AddListener<MessageID::Call_Skill_ChangeBook>([this] { OnClickImpl(); });
    }
};

/// Turns copies of a skill into skill books, one for each.
class UIPopup_SkillChanger : public UICopyChanger {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UIPopup_SkillChanger_ChangeButton, changeButton)

public:
    void SetData(const std::any& data) override;

protected:
    UICopyChanger_ChangeButton& ChangeButton() override { return *_changeButton; }
};
