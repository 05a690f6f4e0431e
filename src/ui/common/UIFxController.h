#pragma once

#include "ui/base/UIBase.h"
#include "ui/base/UISpawnPool.h"

/// Shows each requested interface effect for one second.
class UIFxController : public UIBase {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override;

private:
    Task<> CreateFx(Msg_Fx msgData);

    UISpawnPool _pool{this};
};
