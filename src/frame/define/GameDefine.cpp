/*
 * Keeps the account id in one shared engine service, from which the per-account preference keys
 * are built.
 */
#include "frame/define/GameDefine.h"

#include "engine/Engine.h"

namespace {

struct SaveKey {
    std::string text;
};

}  // namespace

const std::string& GameDefine::SaveKey_Save() { return Engine::Service<SaveKey>().text; }

void GameDefine::SetSaveKey_Save(std::string key) { Engine::Service<SaveKey>().text = std::move(key); }
