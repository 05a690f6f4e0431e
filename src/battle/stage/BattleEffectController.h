#pragma once

#include "battle/PoolingListener.h"

/// Plays effects by name, from a pool.
class BattleEffectController : public PoolingListener {
public:
    Task<> PlayFx(Msg_Fx msgData);

protected:
    void AddMessageListener() override;
};
