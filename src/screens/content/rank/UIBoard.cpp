/*
 * Shows a ranking board as a list of reused rows, with the player's own entry apart. Each showing
 * requests the entries, and their answer starts the building of rows and requests the own entry.
 * Boards share these messages, so each answer is checked against the board's name.
 */
#include "screens/content/rank/UIBoard.h"

#include "frame/define/ConstantSets.h"
#include "rules/Data_Rank.h"

using enum MessageID;

void UIBoard::AddMessageListener() {
    AddListener<Event_PlayFab_Ranks>([this](const Msg_Rank& answer) {
        if (answer.BoardName != _board) return;
        if (_list) _building.Restart(CreateRankInfo(answer.Ranks));
        SendMessage<Call_PlayFab_MyRank>({.BoardName = _board});
    });
    AddListener<Event_PlayFab_MyRank>(&UIBoard::ShowOwnRow);
}

void UIBoard::OnEnable() {
    // The first enabling can come before the start. Start calls this method again, so the request
    // is not lost.
    if (!HasStarted()) return;
    _myInfo->SetActive(false);
    // Rows from an earlier showing stay visible while the new answer is on its way.
    if (_list && _ranks.empty()) _list->SetStatus(ScrollView::Loading);
    SendMessage<Call_PlayFab_Ranks>({.BoardName = _board});
}

Task<> UIBoard::CreateRankInfo(SharedList<Data_Rank> entries) {
    std::erase_if(entries, [this](const auto& entry) { return !IsListed(*entry); });
    for (size_t i = entries.size(); i < _ranks.size(); ++i) _ranks[i]->SetActive(false);
    for (size_t i = 0; i < entries.size(); ++i) {
        // Rows are appended in order, so a missing one is always the next. Spawning may suspend
        // the building here.
        if (i == _ranks.size()) {
            auto* row = co_await _pool.SpawnInto<UIRankRow>(_rowAsset, _list->Content());
            if (!row) co_return _list->SetStatus(ScrollView::Failed);
            _ranks.push_back(row);
        }
        _ranks[i]->SetActive(true);
        _ranks[i]->Set(*entries[i]);
        // Set from the first row on, so the list is not held back by rows still to spawn. The call
        // after the loop covers an empty board.
        _list->SetStatus(ScrollView::Ready);
    }
    _list->SetStatus(ScrollView::Ready);
}

void UIBoard::ShowOwnRow(const Msg_Rank& answer) {
    if (answer.BoardName != _board) return;
    // A score of 0 counts as unranked and shows the empty notice instead.
    const bool ranked = !answer.Ranks.empty() && answer.Ranks.front()->Score() > 0;
    _myInfo->SetActive(ranked);
    ::SetActive(_myRankEmpty, !ranked);
    if (ranked) _myInfo->Set(*answer.Ranks.front());
}

UIPopup_Rank::UIPopup_Rank() : UIBoard(Name_ScoreBoard::Stage, "UIRankInfo") {}
