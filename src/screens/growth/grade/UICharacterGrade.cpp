/*
 * Shows the hero's grade and the list of trials, and lets the player enter the next one. Both the
 * page and the trial buttons listen for a cleared stage and redraw only if it was a grade trial.
 * Each button works out its state by comparing its own grade with the hero's.
 */
#include "screens/growth/grade/UICharacterGrade.h"

#include "engine/Numbers.h"
#include "engine/Wait.h"
#include "rules/Data_Stage.h"
#include "tables/StageGrade.h"
#include "ui/base/Screen.h"

namespace {

bool IsTrial(const std::shared_ptr<Data_Stage>& stage) { return stage && stage->StageType() == Type_Stage::Grade; }

}  // namespace

void UICharacterGrade_Info::AddMessageListener() {
    AddListener<MessageID::Event_Battle_StageClear>([this](const std::shared_ptr<Data_Stage>& stage) {
        if (IsTrial(stage)) UpdateInfo();
    });
}

void UICharacterGrade_Info::UpdateInfo() {
    const Type_Grade grade = UserData()->Grade();
    _gradeName->SetText(ToName(grade));
    ::SetActive(_gradeIcon, false);
    if (grade != Type_Grade::None) ResourceLoad::SetSprite(_gradeIcon, ToIconName(grade));
}

Task<> UICharacterGrade_Info::ScrollToNextTrial() {
    // The page has only just been enabled, so the list gets a frame before it is searched and
    // scrolled.
    co_await NextFrame();
    const Type_Grade grade = UserData()->Grade();
    if (grade == Type_Grade::GrandMaster) {
        _scrollView->SetVerticalNormalizedPosition(0);
    } else if (grade != Type_Grade::None) {
        // The hero's grade number is also the position of the next trial: with the trial for grade
        // 1 at position 0, a hero of grade 2 is taken to position 2, the trial for grade 3.
        auto* next = FindAll<UICharacterGrade_Stage_Button>(_scrollView).at(ToIndex(grade));
        _scrollView->MoveToPosY(next, _slotHeight, [this] { return _checkHeight; });
    }
}

void UICharacterGrade_Stage_Button::AwakeImpl() {
    UIBaseButton::AwakeImpl();
    ResourceLoad::SetSprite(_icon, ToIconName(_grade), true);
    _name->SetText(ToName(_grade));
    const auto* trial = Table::StageGrade::FindEntity([this](const auto& row) { return row.grade == ToIndex(_grade); });
    // Without a row for this grade, the icon and name are set but the two bonus texts are left
    // alone.
    if (!trial) return;
    _attackInfo->SetText(Format("{0} x{1}", ToText(Type_Stat::Attack), trial->multiple));
    _hpInfo->SetText(Format("{0} x{1}", ToText(Type_Stat::HP), trial->multiple));
}

void UICharacterGrade_Stage_Button::AddMessageListener() {
    AddListener<MessageID::Event_Battle_StageClear>([this](const std::shared_ptr<Data_Stage>& stage) {
        if (IsTrial(stage)) UpdateButton();
    });
}

void UICharacterGrade_Stage_Button::OnClickImpl() {
    // UpdateButton sets this mark, so a trial already passed can't be entered again.
    if (!ActiveSelf(_complete)) SendMessage<MessageID::Call_Battle_EnterGradeStage>(_grade);
}

void UICharacterGrade_Stage_Button::UpdateButton() {
    // For a hero of grade 2, the trial for 3 is one step ahead and can be pressed, the one for 5
    // is three ahead and can't, and the one for 2 gives zero and counts as complete.
    const int stepsAhead = ToIndex(_grade) - ToIndex(UserData()->Grade());
    SetButtonActive(stepsAhead > 0);
    SetButtonInteractable(stepsAhead == 1);
    ::SetActive(_complete, stepsAhead <= 0);
}

void UICharacterGrade_Info_OptionButton::OnClickImpl() { OpenPopup(PopupName::UIPopup_GradeOption); }
