#pragma once

#include "frame/bus/MessageListener.h"
#include "frame/pool/AddressablesObjectSpawnPool.h"

/// A listener with a pool of its own, on the same object.
class PoolingListener : public MessageListener {
protected:
    void AwakeImpl() override { _pool = &Object().AddComponent<AddressablesObjectSpawnPool>(); }

    Handle<AddressablesObjectSpawnPool> _pool;
};
