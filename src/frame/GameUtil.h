#pragma once

#include <cstdint>
#include <string>

#include "engine/DateTime.h"
#include "engine/Geometry.h"

namespace GameUtil {

/// The one "now" of timers, day checks and saved stamps, in UTC. It moves only when TimeController steps or corrects
/// it.
DateTime ServerTime();
void SetServerTime(DateTime time);

// Both in the stored form "yyyy/MM/dd HH:mm:ss", in UTC.
std::string GetNowServerTimeText();
std::string GetNowTimeText();

inline DateTime TimeStampToDateTime(int64_t milliseconds) { return DateTime::FromUnixMilliseconds(milliseconds); }
inline DateTime TimeStampToLocalDateTime(int64_t milliseconds) { return TimeStampToDateTime(milliseconds).ToLocal(); }

/// "mm:ss"; the minutes do not wrap.
std::string ToTimeString_Type1(int second);
/// "HH:mm:ss"; the hours do not wrap.
std::string ToTimeString_Type2(int second);

/// A per-mille bonus as a whole factor: 1000 is "x2".
std::string ToValueMultipleString(int value);

/// Whether the platform has an app store with the game's page.
bool HasStore();
/// Whether a text field brings up a keyboard on the screen, which then covers its lower part.
bool HasScreenKeyboard();
/// Opens the game's page in the phone's app store.
void GotoStore();

/// Keeps a position inside the arena.
Vec3 MaxMovePosition(Vec3 move);

/// The scroll position (1 is the top, 0 the bottom) that brings the entry at offset `y` of a list into view.
float MoveToPosY(float y, float slotHeight, float height);

}  // namespace GameUtil
