#pragma once

#include "ui/base/UIBaseButton.h"

/// Leads from the sign-in through the terms and the nickname to the backend's start-up.
class TitleScene : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(QQuickItem, login)
    UI_WIDGET(QQuickItem, terms)
    UI_WIDGET(QQuickItem, nameInput)

protected:
    void AddMessageListener() override;
    void Start() override;

private:
    void OnLogin(const std::shared_ptr<PlayFabInfo>& account);
    void OnTermsStored();

    std::shared_ptr<PlayFabInfo> _playFabInfo;
};

/// Signs in with the device's game account: by a tap the first time, by itself ever after.
class UITtile_GoogleLoginButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override;
    void Start() override;
    void OnClickImpl() override;
};

/// A way of signing in that this build does not offer.
class UITtile_GameCenterLoginButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override { SetActive(false); }
};

class UITtile_GuestLoginButton : public UITtile_GameCenterLoginButton {
    Q_OBJECT
    QML_ELEMENT
};

/// The title art and the busy mark.
class UIMain_Title : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(QQuickItem, title)
    UI_WIDGET(QQuickItem, loading)
    UI_WIDGET(QQuickItem, info)

protected:
    void AddMessageListener() override;
};

class UIMain_StartButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};
