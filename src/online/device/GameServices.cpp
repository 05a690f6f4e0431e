/*
 * Fetches the device's secret on a later frame and keeps it, empty if there is none.
 */
#include "online/device/GameServices.h"

#include "backend/protocol/Secrets.h"
#include "engine/Device.h"
#include "engine/Wait.h"

Task<bool> GameServices::Authenticate() {
    co_await NextFrame();
    _secret = backend::DeviceSecret(Device::Current().system.DataFolder()).value_or("");
    co_return !_secret.empty();
}
