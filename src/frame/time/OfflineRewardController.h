#pragma once

#include "frame/bus/MessageListener.h"

/// Measures how long the player was away and asks for the reward of those minutes.
class OfflineRewardController : public MessageListener {
private:
    void AddMessageListener() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void CheckOfflineReward();
    DateTime TakeOfflineStart();

    /// The check has run since the last loss of focus.
    bool _check = false;
    /// Until the run's first check, the stored start still stands for the time since the previous run.
    bool _checkedThisRun = false;
    bool _pause = false;
    /// Real seconds for which the game kept running without the focus. They earned their loot as they passed.
    float _offlineTime = 0;
};
