#pragma once

#include "ui/base/UIBaseButton.h"
#include "ui/widgets/Widgets.h"

struct AdvertCard;

/// Leaves the game, through a last cloud save.
class UIPopupExit_QuitButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};

class UIPopupExit_ReviewButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};

/// Another device has saved since this one did. Its data is the cloud save's time, as a std::string.
class UIPopup_SaveDiff : public UIBasePopup {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, serverTime)
    UI_WIDGET(Label, localTime)

public:
    void SetData(const std::any& data) override;
};

class UIPopup_SaveDiff_LoadButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};

class UIPopup_SaveDiff_ExitButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};

/// Draws the advert card and its countdown.
class UIPopup_Advert : public UIBasePopup {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Bar, progress)
    UI_WIDGET(Label, timeLeft)
    UI_SETTING(bool, watched, false)

public:
    void SetData(const std::any& data) override;

private:
    void Update() override;

    std::shared_ptr<const AdvertCard> _card;
};
