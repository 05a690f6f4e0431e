#pragma once

#include <optional>
#include <string_view>

/// Usage events. They go to the device's AnalyticsSink.
namespace Analytics {

/// The first step of a run: nothing is kept before it.
void EnableCollection();
/// Once the texts are loaded, before the first scene.
void StartSession();

/// The player reached a screen of the sign-in flow, such as "Logo".
void Login(std::string_view screenName);
/// The player completed a step, such as "StageClear12".
void ProgressionComplete(std::string_view name);
/// The player used a feature, such as "Main:Character".
void DesignEvent(std::string_view name, std::optional<int> value = {});

}  // namespace Analytics
