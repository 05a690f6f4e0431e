#include "frame/define/GameDefine.h"

namespace {
std::string saveKey;
}

const std::string& GameDefine::SaveKey_Save() { return saveKey; }

void GameDefine::SetSaveKey_Save(std::string key) { saveKey = std::move(key); }
