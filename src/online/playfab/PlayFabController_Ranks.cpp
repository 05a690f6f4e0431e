/*
 * Submits scores and answers requests for ranks, from a cached list where it can.
 * PlayFabGetLeaderboardNet fills the cache: the list goes to `_rankDatas` and its fetch time to
 * `_lastRankRequestTimes`, in the same handler. A submit removes the time but leaves the list, so
 * a board with a time has a list too, and the lookups with `at` rely on this. The top three bypass
 * the cache.
 */
#include "engine/Device.h"
#include "frame/define/ConstantSets.h"
#include "frame/define/GameDefine.h"
#include "online/playfab/PlayFabController.h"
#include "rules/Data_Rank.h"

using enum MessageID;

namespace {

constexpr int TitleHeroCount = 3;
constexpr double RankUpdateSeconds = GameDefine::RankUpdateInterval * 60;

// A name other than those of the stage and event boards gets the world boss length.
int ListLength(const std::string& board) {
    if (board == Name_ScoreBoard::Stage) return GameDefine::MaxStageRankCount;
    return board == Name_ScoreBoard::Event ? GameDefine::MaxEventRankCount : GameDefine::MaxWorldBossRankCount;
}

// Positions count from zero and ranks from one: position 0 becomes rank 1.
std::shared_ptr<Data_Rank> ToRank(const backend::BoardEntry& entry, bool me) {
    return std::make_shared<Data_Rank>(entry.accountId, entry.position + 1, entry.displayName, entry.value, me,
                                       entry.avatar);
}

}  // namespace

void PlayFabController::PlayFabSubmitLeaderboard(const Msg_Rank& request) {
    // Now, so that no own row is read from the old list meanwhile; and again for a fetch that was already under way.
    _lastRankRequestTimes.erase(request.BoardName);
    _client.UpdateStatistics({{request.BoardName, request.Value}})
        .Then(
            [this, request] {
                _lastRankRequestTimes.erase(request.BoardName);
                // Asked for after the time is gone, so that the own row comes from the backend and
                // not from a list fetched before the submit.
                if (request.MyRankRequest) PlayFabGetMyLeaderboard(request);
            },
            LogError());
}

void PlayFabController::PlayFabGetMyLeaderboard(const Msg_Rank& request) {
    const std::string& board = request.BoardName;
    // `board` is copied into the handler, as the request may be gone when the backend answers.
    const auto answer = [this, board](std::shared_ptr<Data_Rank> row) {
        SendMessage<Event_PlayFab_MyRank>({.BoardName = board, .Ranks = {std::move(row)}});
    };
    if (_lastRankRequestTimes.contains(board)) {
        for (const auto& row : _rankDatas.at(board).Ranks) {
            // The own row is found by display name. It is rebuilt rather than flagged in place, as
            // the cached row is shared with lists already sent out.
            if (row->Name() != _playFabInfo->DisplayName) continue;
            return answer(std::make_shared<Data_Rank>(row->PlayfabID(), row->Rank(), row->Name(), row->Score(), true,
                                                      row->ProfilePhoto()));
        }
    }
    _client.GetLeaderboardAroundPlayer(board, 1).Then(
        [answer](const backend::BoardEntries& entries) {
            if (!entries.empty()) answer(ToRank(entries.front(), true));
        },
        ShowError());
}

void PlayFabController::PlayFabGetLeaderboard(const Msg_Rank& request) {
    const auto fetched = _lastRankRequestTimes.find(request.BoardName);
    if (fetched == _lastRankRequestTimes.end() || UtcNow().SecondsSince(fetched->second) > RankUpdateSeconds) {
        return PlayFabGetLeaderboardNet(request.BoardName);
    }
    SendMessage<Event_PlayFab_Ranks>(_rankDatas.at(request.BoardName));
}

void PlayFabController::PlayFabGetLeaderboardNet(const std::string& board) {
    _client.GetLeaderboard(board, ListLength(board))
        .Then(
            [this, board](const backend::BoardEntries& entries) {
                Msg_Rank list{.BoardName = board};
                for (const auto& entry : entries) {
                    list.Ranks.push_back(ToRank(entry, entry.displayName == _playFabInfo->DisplayName));
                }
                // Set only when an answer arrives, so a failed fetch does not make the old list
                // look fresh and the next request tries again.
                _lastRankRequestTimes[board] = UtcNow();
                _rankDatas[board] = list;
                SendMessage<Event_PlayFab_Ranks>(std::move(list));
            },
            ShowError());
}

void PlayFabController::PlayFabGetLeaderboard_Top3(const Msg_Rank& request) {
    _client.GetLeaderboard(request.BoardName, TitleHeroCount)
        .Then(
            [this, request](const backend::BoardEntries& entries) {
                // The answer starts as a copy of the request, which is why the failure handler can
                // send the request itself as an answer without new rows.
                Msg_Rank answer = request;
                for (backend::BoardEntry entry : entries) {
                    entry.avatar.clear();
                    answer.Ranks.push_back(ToRank(entry, false));
                }
                SendMessage<Event_PlayFab_Ranks_Top3>(std::move(answer));
            },
            [this, request](const backend::Error& error) {
                ErrorPlayFab(error);
                // The title waits for an answer before it lets the player in.
                SendMessage<Event_PlayFab_Ranks_Top3>(request);
            });
}
