#pragma once

#include "ui/base/UIBaseButton.h"
#include "ui/widgets/Widgets.h"

/// Confirms a changer's exchange. It can be pressed only while some copies are chosen.
class UICopyChanger_ChangeButton : public UIBaseButton {
    Q_OBJECT

public:
    void SetChangeAmount(int amount);

protected:
    int _changeAmount = 0;
};

/// A window that turns spare copies of a skill or a pet into an item. The skin is CopyChangerWindow.
class UICopyChanger : public UIBasePopup {
    Q_OBJECT
    UI_WIDGET(Icon, image)
    UI_WIDGET(Label, keptAmount)
    UI_WIDGET(Label, gainAmount)
    UI_WIDGET(Label, changeAmount)
    UI_WIDGET(Label, changePerAmount)
    UI_WIDGET(Button, oneButton)
    UI_WIDGET(Button, lessButton)
    UI_WIDGET(Button, moreButton)
    UI_WIDGET(Button, allButton)

protected:
    void AwakeImpl() override;
    /// Starts with none of the copies chosen.
    void Offer(const std::string& iconName, int copies, int gainPerCopy);
    virtual UICopyChanger_ChangeButton& ChangeButton() = 0;

private:
    void OnClick(int amount);
    void UpdateInfo();

    int _copies = 0;
    int _chosen = 0;
    int _gainPerCopy = 1;
};
