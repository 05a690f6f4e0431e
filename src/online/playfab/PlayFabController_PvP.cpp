/*
 * Picks opponents for the player and fetches what other accounts have stored. PlayFabUpdatePvPSlot
 * keeps the player's neighbours on the board in `_pvpSlotInfo`; SendPvPSlotInfo draws the slots
 * from them into `_pvpOtherInfo` and sends that, or resends the former draw. PlayFabGetPvPData
 * turns an opponent's uploaded save into a Data_User and caches it by account id. When a profile
 * or save is absent, unreadable or cannot be fetched, the event carries null, so the asker still
 * gets an answer.
 */
#include <algorithm>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "frame/define/ConstantSets.h"
#include "frame/define/GameDefine.h"
#include "online/playfab/PlayFabController.h"
#include "online/playfab/Values.h"
#include "player/Data_User.h"
#include "rules/Data_OpenUserData.h"

using enum MessageID;
namespace DataKey = backend::DataKey;

namespace {

constexpr int CandidateCount = 10;
constexpr double OpponentUpdateSeconds = GameDefine::PvP_PlayerUpdateMinute * 60;

}  // namespace

void PlayFabController::PlayFabGetOpenData(const std::string& id) {
    _client.GetUserDataOf(id, {DataKey::OpenData})
        .Then(
            [this](const backend::Values& data) {
                const std::string text = ValueOf(data, DataKey::OpenData);
                const auto profile = text.empty() ? std::nullopt : Data_OpenUserData::FromJson(text);
                SendMessage<Event_Other_OpenData>(profile ? std::make_shared<Data_OpenUserData>(*profile) : nullptr);
            },
            [this](const backend::Error& error) {
                ErrorPlayFab_Silence(error);
                SendMessage<Event_Other_OpenData>(nullptr);
            });
}

void PlayFabController::PlayFabUpdatePvPData() {
    // The save goes up as its stored text, the form that ReadOpponent parses on another player's
    // device.
    WriteUserData(DataKey::PvPData, Prefs().GetString(GameDefine::SaveKey_Save()));
}

void PlayFabController::PlayFabUpdatePvPSlot(bool force) {
    if (!force && !_pvpSlotInfo.empty()) return SendPvPSlotInfo(false);
    // Cleared before the call, so that after a failure the list is empty and the next request asks
    // again even without `force`.
    _pvpSlotInfo.clear();
    Log::Info("GetLeaderboardAroundPlayer");
    _client.GetLeaderboardAroundPlayer(Name_ScoreBoard::PvP, CandidateCount)
        .Then(
            [this](const backend::BoardEntries& entries) {
                // An overlapping request may have filled the list since.
                _pvpSlotInfo.clear();
                for (const auto& entry : entries) {
                    // The board around the player can hold the player too: of ten entries with the
                    // own row among them, nine candidates remain.
                    if (entry.accountId == _playFabInfo->PlayFabID) continue;
                    _pvpSlotInfo.push_back({entry.accountId, entry.displayName, entry.value});
                }
                SendPvPSlotInfo(true);
            },
            ShowError());
}

void PlayFabController::SendPvPSlotInfo(bool reset) {
    if (reset) {
        _pvpOtherInfo = {};
        // Drawn from a copy: `_pvpSlotInfo` must stay filled, or the next unforced request would
        // fetch anew instead of resending this draw.
        std::vector<PvPSlotInfo> left = _pvpSlotInfo;
        const bool choose = std::ssize(left) > GameDefine::PvP_SlotCount;
        for (int slot = 0; slot < GameDefine::PvP_SlotCount && !left.empty(); ++slot) {
            // Erasing each pick below keeps one entry out of a second slot. With no more
            // candidates than slots, the front one is taken each time, which keeps the board's
            // order; fewer slots are filled if the candidates run out.
            const auto pick = left.begin() + (choose ? Random::Range(0, static_cast<int>(left.size())) : 0);
            _pvpOtherInfo.PlayfabIDs.push_back(pick->PlayfabID);
            _pvpOtherInfo.DisplayName.push_back(pick->DisplayName);
            _pvpOtherInfo.Values.push_back(pick->Value);
            left.erase(pick);
        }
    }
    MessageManager::Instance().SendDelay<Event_PlayFab_UpdatePvPSlot>(this, _pvpOtherInfo);
}

void PlayFabController::PlayFabGetPvPData(const std::string& id) {
    const auto cached = _pvpSlotData.find(id);
    if (cached != _pvpSlotData.end() && UtcNow().SecondsSince(_pvpDataUpdateCheckTime) < OpponentUpdateSeconds) {
        return SendMessage<Event_PlayFab_GetUserPvPData>(cached->second);
    }
    _pvpDataUpdateCheckTime = UtcNow();
    Log::Info("PlayFabGetPvPData:" + id);
    _client.GetUserDataOf(id, {DataKey::PvPData})
        .Then(
            [this, id](const backend::Values& data) {
                const auto opponent = ReadOpponent(id, data);
                // Only a readable record is cached, so an opponent without one is asked for again
                // next time.
                if (opponent) _pvpSlotData[id] = opponent;
                SendMessage<Event_PlayFab_GetUserPvPData>(opponent);
            },
            [this](const backend::Error& error) {
                ErrorPlayFab_Silence(error);
                SendMessage<Event_PlayFab_GetUserPvPData>(nullptr);
            });
}

std::shared_ptr<Data_User> PlayFabController::ReadOpponent(const std::string& id, const backend::Values& data) {
    const std::string text = ValueOf(data, DataKey::PvPData);
    if (text.empty()) {
        Log::Info((data.contains(DataKey::PvPData) ? "Value Not found:" : "Data Not found:") + id);
        return nullptr;
    }
    const auto save = Data_Save::FromJson(text);
    if (!save) return nullptr;
    auto opponent = std::make_shared<Data_User>();
    opponent->Load(save);
    opponent->SetPlayFabID(id);
    return opponent;
}
