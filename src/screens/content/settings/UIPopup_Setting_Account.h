#pragma once

#include <optional>

#include "engine/DateTime.h"
#include "ui/base/UIBaseButton.h"
#include "ui/widgets/Label.h"

/// Uploads the save by hand, at most once in a cool-down.
class UIPopup_Setting_SaveButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, timeText)

protected:
    void AddMessageListener() override;
    void OnEnable() override { UpdateButton(); }
    void OnClickImpl() override;

private:
    void Update() override;
    void UpdateButton();

    /// Of the last manual save, once there has been one.
    std::optional<DateTime> _checkTime;
    /// The cool-down is running.
    bool _delay = false;
    /// The upload has not been confirmed yet.
    bool _send = false;
    /// Since the cool-down was last shown.
    float _second = 0;
};

class UIPopup_Setting_IDCopyButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, idText)

protected:
    void AwakeImpl() override;
    void OnClickImpl() override;
};

/// A panel about the kind of account, with a part for each platform's.
class UIPopup_Setting_AccountInfo : public UIComponent {
    Q_OBJECT

protected:
    UI_WIDGET(QQuickItem, google)
    UI_WIDGET(QQuickItem, gameCenter)

    /// Null hides the whole panel.
    void ShowOnly(QQuickItem* part);
};

class UIPopup_Setting_AccountGuestInfo : public UIPopup_Setting_AccountInfo {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnable() override;
};

class UIPopup_Setting_AccountLinkInfo : public UIPopup_Setting_AccountInfo {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
};

/// Nothing is bought through a store, so there is nothing to restore.
class UIPopup_Setting_RestoreButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override { SetActive(false); }
};

class UIPopup_Setting_AccountLink_GameCenterButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};

class UIPopup_Setting_CouponButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};

class UIPopup_Setting_LogOutButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};

/// This and the next open a mail to the support address.
class UIPopup_Setting_ContactButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};

class UIPopup_Setting_DeleteButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};
