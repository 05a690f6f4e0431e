/*
 * Asks for the top-three board once the backend is initialised, then requests an open profile for
 * each entry and matches the answers to ranks by display name. Hero messages grow the panels in,
 * and the ready message replaces the busy mark with the prompt to start.
 */
#include "online/title/UIMain_RankUsers.h"

#include "frame/define/ConstantSets.h"
#include "rules/Data_OpenUserData.h"
#include "rules/Data_Rank.h"
#include "ui/base/Tweens.h"

namespace {

constexpr float WinnerPanelScale = 0.37f;
constexpr float RunnerUpPanelScale = 0.32f;
constexpr float PanelGrowSeconds = 0.3f;
constexpr float PromptDelaySeconds = 2;

}  // namespace

void UIMain_RankUsers::AddMessageListener() {
    using enum MessageID;
    // Looked up once and copied into the handlers. The order matters: panels[0] has to be the
    // winner's.
    const auto panels = FindAll<UITitleNamePanel>(this);

    AddListener<Event_Playfab_InitComplete>(
        [this] { SendMessage<Call_PlayFab_Ranks_Top3>({.BoardName = std::string(Name_ScoreBoard::TitleRank)}); });
    AddListener<Event_PlayFab_Ranks_Top3>([this](const Msg_Rank& board) {
        for (const auto& entry : board.Ranks) {
            SendMessage<Call_PlayFab_GetOpenData>(entry->PlayfabID());
            _rankInfo[entry->Name()] = entry->Rank();
        }
    });
    AddListener<Event_Other_OpenData>([this, panels](const std::shared_ptr<Data_OpenUserData>& profile) {
        if (!profile || profile->Name.empty() || !_rankInfo.contains(profile->Name)) return;
        // Ranks count from 1, so rank 1 names panels[0]. A rank of 0 becomes a huge size_t and
        // fails the bound check.
        const auto index = static_cast<size_t>(_rankInfo[profile->Name] - 1);
        if (index < panels.size()) panels[index]->SetName(profile->Name);
    });
    AddListener<Event_Title_HeroShow>([panels](int index) {
        UITitleNamePanel* panel = panels.at(index);
        panel->SetActive(true);
        panel->setScale(0);
        // OutBack grows the panel slightly past its final scale before it settles.
        ScaleTo(panel, index == 0 ? WinnerPanelScale : RunnerUpPanelScale, PanelGrowSeconds).SetEase(Ease::OutBack);
    });
    AddListener<Event_Title_HeroReady>([this] {
        ::SetActive(_loading, false);
        Tween::DelayedCall(*this, PromptDelaySeconds, [this] { ::SetActive(_touchToStart, true); });
    });
    AddListener<Call_Title_End>([this] { Destroy(); });
}
