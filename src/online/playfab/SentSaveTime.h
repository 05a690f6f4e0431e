#pragma once

#include <string>

#include "frame/define/GameDefine.h"

/// The preference that holds the save time of this device's latest upload, confirmed or not. A cloud copy with that
/// time is the device's own, even if the game ended before the backend's answer came.
inline std::string SaveKey_SentSaveTime() { return GameDefine::SaveKey_Save() + "_sent"; }
