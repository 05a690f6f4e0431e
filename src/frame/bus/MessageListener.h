#pragma once

#include "engine/Component.h"
#include "frame/bus/BusClient.h"

/// A scene component on the bus. Its handlers stay registered while its object is inactive.
class MessageListener : public Component, public BusClient {
protected:
    void Awake() final { JoinBus(); }
    void OnDestroy() final { LeaveBus(); }
};
