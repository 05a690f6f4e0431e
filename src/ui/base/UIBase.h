#pragma once

#include <any>
#include <memory>

#include "frame/bus/BusClient.h"
#include "ui/base/UIComponent.h"

/// An interface component on the bus. Its handlers stay registered while it is hidden.
class UIBase : public UIComponent, public BusClient {
    Q_OBJECT
    QML_ELEMENT

protected:
    /// The player's record; null until there is one.
    const std::shared_ptr<Data_User>& UserData();

    void Awake() final { JoinBus(); }
    void OnDestroy() final { LeaveBus(); }

private:
    std::shared_ptr<Data_User> _userData;
};

/// The root of a popup window.
class UIBasePopup : public UIBase {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Called at every opening, after the window has been enabled, with the `Data` of the request.
    virtual void SetData(const std::any& /*data*/) {}
};
