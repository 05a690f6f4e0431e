#pragma once

#include "frame/bus/MessageListener.h"

/// Answers whether the seasonal event and its shop are open. Their end times are settings; see AppSettings.
class GameEventController : public MessageListener {
public:
    bool IsEnableEvent() const;
    bool IsEnableShopEvent() const;

private:
    void AddMessageListener() override;
    void OpenPopup();
    DateTime Now() const;

    /// How far the server's clock was ahead of the device's at the last announcement.
    int64_t _serverLeadMilliseconds = 0;
};
