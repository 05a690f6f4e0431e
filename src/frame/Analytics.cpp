/*
 * Turns usage events into named records with text parameters and passes them straight to the
 * current device's analytics, keeping no state of its own.
 */
#include "frame/Analytics.h"

#include "engine/Device.h"

namespace Analytics {

void EnableCollection() { Device::Current().analytics.SetCollectionEnabled(true); }

void StartSession() { Device::Current().analytics.StartSession(); }

void Login(std::string_view screenName) {
    Device::Current().analytics.Record("login", {{"screen_name", std::string(screenName)}});
}

void ProgressionComplete(std::string_view name) {
    Device::Current().analytics.Record("progression", {{"status", "Complete"}, {"name", std::string(name)}});
}

void DesignEvent(std::string_view name, std::optional<int> value) {
    AnalyticsSink::Parameters parameters{{"name", std::string(name)}};
    // The key is left out when there is no value, which keeps "none" distinct from 0.
    if (value) parameters["value"] = std::to_string(*value);
    Device::Current().analytics.Record("design", parameters);
}

}  // namespace Analytics
