/*
 * Shows the current guide quest and its progress, and acts on a press. UpdateQuestInfo runs at the
 * start and on each quest message, and leaves its verdict in _complete, which OnClickImpl reads to
 * choose between leading the player to the goal and claiming the reward.
 */
#include "ui/hud/main/UIGuideQuest_Button.h"

#include <algorithm>

#include "rules/Data_Stage.h"
#include "tables/GuideQuest.h"
#include "ui/base/Screen.h"

using enum MessageID;

namespace {

constexpr float AwayX = -500;
constexpr float AwaySeconds = 1;
constexpr float SlideSeconds = 0.2f;

}  // namespace

void UIGuideQuest_Button::AwakeImpl() {
    UIBaseButton::AwakeImpl();
    SetButtonAlpha(0.6f);
    ::SetActive(_disable, true);
    // Begins 500 to the left of its place, and SlideIn brings it back after a second's delay.
    setX(AwayX);
    SlideIn();
}

void UIGuideQuest_Button::AddMessageListener() {
    AddListener<Event_GuideQuest_ValueUpdate>(&UIGuideQuest_Button::UpdateQuestInfo);
    AddListener<Event_GuideQuest_Complete>(&UIGuideQuest_Button::UpdateQuestInfo);
}

void UIGuideQuest_Button::OnClickImpl() {
    if (!_complete) return SendMessage<Call_GuideQuest_Move>(UserData()->GuideQuestIndex());
    // A slide-in may still be waiting out its delay, and would fight the slide-out over x. The
    // whole trip takes 0.2 s out, 1 s away and 0.2 s back.
    KillTweens(this);
    MoveX(this, AwayX, SlideSeconds).OnComplete([this] { SlideIn(); });
    SendMessage<Call_GuideQuest_Complete>();
}

void UIGuideQuest_Button::UpdateQuestInfo() {
    // No entry for the index means there is no quest to show, and the button hides.
    const auto* quest = Table::GuideQuest::TryGetEntity(UserData()->GuideQuestIndex());
    SetActive(quest != nullptr);
    if (!quest) return;

    const bool sub = quest->type == static_cast<int>(Type_GuideQuest::Sub);
    ::SetActive(_subMark, sub);
    ::SetActive(_mainMark, !sub);

    const auto goal = static_cast<Type_GuideQuestCheck>(quest->check_id);
    // For this goal check_count names a stage, so the stage's name replaces the counter.
    const bool stageGoal = goal == Type_GuideQuestCheck::StageClear;
    const int progress = UserData()->GuideQuestCheckCount();
    _questName->SetText(ToText(goal));
    ::SetActive(_condition1, !stageGoal);
    ::SetActive(_condition2_Name, stageGoal);
    if (stageGoal) {
        _condition2_Name->SetText(Data_Stage::GetStageName(quest->check_count));
    } else {
        // The count goes on past the goal, and a level or a grade may be above it from the start.
        _condition1_Value->SetText(std::to_string(std::min(progress, quest->check_count)));
        _condition1_MaxValue->SetText(std::to_string(quest->check_count));
    }
    _item->Set(quest->reward);

    // Compares the real progress, not the capped figure: 12 of 10 is shown as 10 of 10 and is
    // complete.
    _complete = progress >= quest->check_count;
    SetButtonAlpha(_complete ? 0.9f : 0.5f);
    ::SetActive(_disable, !_complete);
}

void UIGuideQuest_Button::SlideIn() { MoveX(this, 0, SlideSeconds).SetDelay(AwaySeconds); }
