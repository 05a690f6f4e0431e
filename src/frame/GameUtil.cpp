/*
 * Holds the shared server time as an engine service and offers small stateless helpers around it:
 * time and bonus texts, platform checks, the way to the store, and limits for arena and scroll
 * positions.
 */
#include "frame/GameUtil.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Numbers.h"
#include "frame/settings/AppSettings.h"

namespace GameUtil {

namespace {

struct ServerClock {
    DateTime now;
};

}  // namespace

DateTime ServerTime() { return Engine::Service<ServerClock>().now; }

void SetServerTime(DateTime time) { Engine::Service<ServerClock>().now = time; }

std::string GetNowServerTimeText() { return ServerTime().ToString(); }

std::string GetNowTimeText() { return UtcNow().ToString(); }

std::string ToTimeString_Type1(int second) {
    second = std::max(second, 0);
    return fmt::format("{:02}:{:02}", second / 60, second % 60);
}

// The remainder below an hour goes through the shorter form: 3725 gives "01" and then "02:05".
std::string ToTimeString_Type2(int second) {
    second = std::max(second, 0);
    return fmt::format("{:02}:{}", second / 3600, ToTimeString_Type1(second % 3600));
}

std::string ToValueMultipleString(int value) {
    // Per mille becomes per cent, the base 100 is added, and the integer division drops the
    // fraction: 1500 gives 150, then 250, then "x2".
    return fmt::format("x{}", (FloorToInt(static_cast<float>(value) * 0.1f) + 100) / 100);
}

bool HasStore() { return Device::Current().system.GetPlatform() != Platform::Desktop; }

bool HasScreenKeyboard() { return Device::Current().system.GetPlatform() != Platform::Desktop; }

void GotoStore() {
    OperatingSystem& system = Device::Current().system;
    const AppSettings& settings = AppSettings::Current();
    switch (system.GetPlatform()) {
        case Platform::IOS: system.OpenUrl(settings.StoreUrlIOS); break;
        case Platform::Android: system.OpenUrl(settings.StoreUrlAndroidPrefix + settings.ApplicationId); break;
        case Platform::Desktop: break;
    }
}

Vec3 MaxMovePosition(Vec3 move) {
    constexpr float Edge = 12;
    // Only x and z are limited; the height passes through.
    return {std::clamp(move.x, -Edge, Edge), move.y, std::clamp(move.z, -Edge, Edge)};
}

float MoveToPosY(float y, float slotHeight, float height) {
    // Without a scrollable height there is nothing to divide by, and the list stays at the top.
    if (height <= 0) return 1;
    // The sign of `y` does not matter. For y = -300, a slot of 100 and a height of 400 the result
    // is 1 - 200 / 400 = 0.5; entries within the first slot clamp to 1.
    return Clamp01(1 - (std::abs(y) - slotHeight) / height);
}

}  // namespace GameUtil
