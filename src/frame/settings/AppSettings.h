#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "engine/DateTime.h"

/// What a publisher or an operator may set without rebuilding. settings.conf explains each value and holds its default.
struct AppSettings {
    enum class StoreUpdateAnswer { None, Available, Failed };

    DateTime EventEndTime;
    DateTime EventShopEndTime;
    std::string SupportAddress;
    std::string StoreUrlIOS;
    std::string StoreUrlAndroidPrefix;
    std::string ApplicationId;
    StoreUpdateAnswer StoreUpdate = StoreUpdateAnswer::None;
    std::string TitleId;
    std::string GameServicesClientId;
    std::string ChatAppId;
    std::string PatchPublicKey;
    std::string AdAppId;
    std::string AdUnitBuff;
    std::string AdUnitDia;
    std::string AdUnitGacha;

    /// The application's version, such as "1.0.0".
    static std::string Version();

    /// The running game's settings: the shipped ones until they are assigned to.
    static AppSettings& Current();

    /// The shipped file, overridden by settings.conf in the data folder if there is one, then by the "name=value"
    /// options. Throws std::runtime_error with a message for the user when a line cannot be used.
    static AppSettings Load(const std::filesystem::path& dataFolder, std::span<const std::string> options = {});

    /// Applies one "name = value"; throws like Load.
    void Set(std::string_view assignment);
};
