/*
 * Moves a player's record between Data_Save and the preferences, as JSON text under the account's
 * key. Load tries the stored text, then a backup, then a new player's record. Save and SaveOverlap
 * both go through Store, which also asks for a backup, and differ in whether the record gets a new
 * time stamp.
 */
#include "player/Data_Save.h"

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "frame/GameUtil.h"
#include "frame/define/GameDefine.h"
#include "player/save/SaveRecovery.h"

namespace {

void Store(const Data_Save& save) {
    // Before sign-in there is no account to store it under.
    if (GameDefine::SaveKey_Save().empty()) return;
    // A record that changes many times a frame is written out once, as it then stands.
    if (auto shared = save.weak_from_this().lock()) {
        Prefs().SetStringLater(GameDefine::SaveKey_Save(), [shared = std::move(shared)] { return shared->ToJson(); });
    } else {
        Prefs().SetString(GameDefine::SaveKey_Save(), save.ToJson());
    }
    Prefs().SetString(GameDefine::SaveKey_SaveTime(), save.SaveTime);
    Device::Current().backups.Keep();
}

}  // namespace

std::shared_ptr<Data_Save> Data_Save::Load() {
    const std::string text = Prefs().GetString(GameDefine::SaveKey_Save());
    auto save = FromJson(text);
    // Empty text means no record yet, which is not damage.
    if (!save && !text.empty()) {
        Log::Error("LOAD1 !!");
        // Kept before a backup or a later save overwrites the main key.
        Prefs().SetString(DamagedKey(), text);
        SaveRecovery::NoteDamage();
        if (const auto copy = SaveRecovery::FromBackups(GameDefine::SaveKey_Save())) {
            save = FromJson(*copy);
            Prefs().SetString(GameDefine::SaveKey_Save(), *copy);
        }
    }
    if (!save) {
        save = std::make_shared<Data_Save>();
        save->Reset();
    }
    // Runs for all three origins, because FromJson leaves short lists as they are.
    save->UpdateRange();
    return save;
}

std::string Data_Save::DamagedKey() { return GameDefine::SaveKey_Save() + "_damaged"; }

void Data_Save::Save() {
    SaveTime = GameUtil::GetNowTimeText();
    Store(*this);
}

void Data_Save::SaveOverlap() const {
    try {
        Store(*this);
        Prefs().SetString(GameDefine::SaveKey_SaveServerTime(), SaveTime);
    } catch (const std::exception&) {
        Log::Error("SAVE1 !!");
    }
}

std::vector<Data_Save::GradeOption>* Data_Save::GradeOptionPage(int index) {
    switch (index) {
        case 0: return &GradeOptions;
        case 1: return &GradeOptions1;
        case 2: return &GradeOptions2;
        default: return nullptr;
    }
}
