#pragma once

#include "battle/PoolingListener.h"

/// Spawns things that last only while a stage is being fought: its end takes them away, even those still loading.
class StageSpawner : public PoolingListener {
protected:
    explicit StageSpawner(bool enable) : _enable(enable) {}

    void AddMessageListener() override {
        AddListener<MessageID::Event_Battle_StageOver>([this] { Clear(false); });
        AddListener<MessageID::Event_Battle_Reset>([this] { Clear(true); });
    }

    void Serve(Task<> request) {
        if (_enable) _requests.Run(std::move(request));
    }

private:
    void Clear(bool enable) {
        _requests.CancelAll();
        _pool->Clear();
        _enable = enable;
    }

    TaskScope _requests;
    bool _enable;
};
