/*
 * Shows one page of grade options, lets single lines be locked and rolls the others for dice. The
 * window announces the current page in Start, and the slot, line and change buttons follow that
 * message to stay on the same page. The change button keeps a list of the lines it would roll,
 * rebuilt after a page change, a lock click or a finished roll, and asks first if a top-level line
 * would be lost.
 */
#include "screens/growth/grade/UIPopup_GradeOption.h"

#include "engine/Numbers.h"
#include "rules/Data_GradeStat.h"
#include "rules/GameFormula.h"
#include "tables/GradeOption.h"
#include "ui/base/Screen.h"

using enum MessageID;

namespace {

std::string Describe(const Data_GradeStat& option) { return ToText(option.Stat()) + " " + option.GetValueString(); }

std::string InLevelColor(int level, const std::string& text) {
    return Format("<color=#{0}>{1}</color>", ToHtmlStringRGB(Data_GradeStat::GetValueColor(level)), text);
}

/// One text for each option level, from 1, each in its level's colour.
std::string JoinLevels(std::initializer_list<std::string> texts, std::string_view separator) {
    std::string joined;
    int level = 0;
    for (const std::string& text : texts) {
        // The separator is skipped before the first text, and the level rises before use, so the
        // first text gets the colour of level 1. The order of the texts therefore decides their
        // colours.
        if (level > 0) joined += separator;
        joined += InLevelColor(++level, text);
    }
    return joined;
}

}  // namespace

void UIPopup_GradeOption::Start() {
    _costInfo->Set_TypeView(Type_Item::Dice);
    // The line and change buttons hold no page until this arrives and do nothing before it.
    SendMessage<Event_GradeOption_ChangeIndex>(UserData()->GradeOptionIndex());
}

void UIPopup_GradeOption_SlotButton::AddMessageListener() {
    AddListener<Event_GradeOption_ChangeIndex>([this](int page) { ::SetActive(_disable, page != _index); });
}

void UIPopup_GradeOption_ItemButton::AddMessageListener() {
    AddListener<Event_GradeOption_ChangeIndex>([this](int page) {
        _currentIndex = page;
        UpdateInfo();
    });
    AddListener<Event_GradeOption_ChangeComplete>(&UIPopup_GradeOption_ItemButton::UpdateInfo);
}

void UIPopup_GradeOption_ItemButton::OnClickImpl() {
    // A line whose grade isn't reached has no option to lock, and UpdateInfo marks it with
    // _gradeLock.
    if (!_currentIndex || ActiveSelf(_gradeLock)) return;
    SendMessage<Call_User_GradeOptionLock>({.Index = *_currentIndex, .GradeType = _grade});
    UpdateInfo();
}

void UIPopup_GradeOption_ItemButton::UpdateInfo() {
    if (!_currentIndex) return;
    const Type_Grade reached = UserData()->Grade();
    if (reached == Type_Grade::None) {
        ::SetActive(_icon, false);
    } else {
        ResourceLoad::SetSprite(_icon, ToIconName(_grade));
    }

    // Null means the line is closed, either because the grade isn't reached or because no option
    // was found.
    const auto option = reached >= _grade ? UserData()->GetGradeOptionStat(*_currentIndex, _grade) : nullptr;
    // An option at level 0 is open but has nothing to describe yet, so its text stays empty.
    const bool rolled = option && option->Level() > 0;
    ::SetActive(_gradeLock, !option);
    ::SetActive(_changeLock, option && option->IsLock());
    _optionValue->SetText(rolled ? Describe(*option) : "");
    _optionValue->SetColor(rolled ? option->ValueColor() : Color{});
}

void UIPopup_GradeOption_ChangeButton::AwakeImpl() {
    UIGrowButton::AwakeImpl();
    // Sets the kind of cost once; UpdateInfo later changes only the amount.
    _costInfo->Set_Type(Type_Item::Dice, 0);
}

void UIPopup_GradeOption_ChangeButton::AddMessageListener() {
    AddListener<Event_GradeOption_ChangeIndex>([this](int page) {
        _currentIndex = page;
        UpdateInfo();
    });
    // The player's controller has been listening for longer, so the lock has already changed.
    AddListener<Call_User_GradeOptionLock>(&UIPopup_GradeOption_ChangeButton::UpdateInfo);
    AddListener<Event_GradeOption_ChangeComplete>(&UIPopup_GradeOption_ChangeButton::UpdateInfo);
    // The back key closes the confirmation without an answer.
    AddListener<Call_Popup_Back>([this] { _changeStop = false; });
}

void UIPopup_GradeOption_ChangeButton::ActiveConsecutively() {
    // Comes before the cost test, because with nothing to roll UpdateInfo blocks the cost and
    // leaves its amount as it was.
    if (_changeReadyGrade.empty()) return Refuse(TextManager::Text_Toast_GradeOptionNoneChange);
    if (_costInfo->IsLack()) return RefuseForLack(Type_Item::Dice);
    // Nothing more is requested while the question is open.
    if (_changeStop) return;
    _resultStat.empty() ? RequestChange() : AskToDiscardTopLines();
}

// Rebuilds both lists from scratch, since a lock or a roll may change which lines belong in them.
// ActiveConsecutively and RequestChange rely on the lists as they were left here.
void UIPopup_GradeOption_ChangeButton::UpdateInfo() {
    if (!_currentIndex) return;
    _changeReadyGrade.clear();
    _resultStat.clear();
    const int reached = ToIndex(UserData()->Grade());
    for (int grade = ToIndex(Type_Grade::Iron); grade <= reached; ++grade) {
        const auto option = UserData()->GetGradeOptionStat(*_currentIndex, static_cast<Type_Grade>(grade));
        // A locked line is left out of the request and so also out of the count that sets the
        // price.
        if (!option || option->IsLock()) continue;
        _changeReadyGrade.push_back(grade);
        // A top-level line goes into both lists: it would be rolled like the others, but only
        // after a question.
        if (option->Level() == GameDefine::Grade_OptionMaxLevel) _resultStat.push_back(option);
    }
    if (_changeReadyGrade.empty()) return _costInfo->SetBlock(true);
    // With five grades reached and two lines locked, the cost is worked out for 3 lines at grade
    // 5.
    _costInfo->SetValue(GameFormula::GetGradeOptionCost(static_cast<int>(_changeReadyGrade.size()), reached));
}

void UIPopup_GradeOption_ChangeButton::AskToDiscardTopLines() {
    // Ends the repeat of a held button before the question opens.
    StopConsecutively();
    _changeStop = true;
    std::string lines;
    for (const auto& option : _resultStat) lines += InLevelColor(option->Level(), Describe(*option)) + "<br>";
    SendMessage<Call_Popup_YesNo>({.Title = TextManager::GetText(TextManager::Text_Notice),
                                   .Content = Format(TextManager::GetText(TextManager::Text_TopOptionWarning), lines),
                                   .Yes = TextManager::GetText(TextManager::Text_Yes),
                                   .No = TextManager::GetText(TextManager::Text_No),
                                   .Callback = [self = Handle<UIPopup_GradeOption_ChangeButton>(this)](bool accepted) {
                                       // The answer can come after the button is gone, so the
                                       // callback holds a handle and checks it before use.
                                       if (!self) return;
                                       // Cleared for a refusal too, or the button would ignore
                                       // every later press.
                                       self->_changeStop = false;
                                       // Goes straight to the request. Through ActiveConsecutively
                                       // the top lines would still be in _resultStat, and the
                                       // question would come up again.
                                       if (accepted) self->RequestChange();
                                   }});
}

void UIPopup_GradeOption_ChangeButton::RequestChange() {
    // The page is set by now: a request needs lines in _changeReadyGrade, and UpdateInfo fills
    // that list only once a page is known.
    SendMessage<Call_GradeOption_Change>({.Index = *_currentIndex, .ChangeGrades = _changeReadyGrade});
}

void UIPopup_GradeOption_HelpButton::OnClickImpl() { OpenPopup(PopupName::UIPopup_GradeOptionHelp); }

void UIPopup_GradeOptionHelp::Start() {
    // The weight is printed as it stands, 40 as 40%, which is a true chance only if the five
    // weights add up to 100.
    const auto chance = [](int weight) { return Format("{0}%", weight); };
    _percent->SetText(
        JoinLevels({chance(GameDefine::Grade_OptionLevel1Rate), chance(GameDefine::Grade_OptionLevel2Rate),
                    chance(GameDefine::Grade_OptionLevel3Rate), chance(GameDefine::Grade_OptionLevel4Rate),
                    chance(GameDefine::Grade_OptionLevel5Rate)},
                   "  "));

    const auto range = [](Vec2 bounds) { return Format("{0}~{1}", ToPrecentInt(bounds.x), ToPrecentInt(bounds.y)); };
    std::string lines;
    for (const auto& row : Table::GradeOption::Entities()) {
        // Each table row becomes one line, with its five ranges in level order because JoinLevels
        // colours them by position.
        lines +=
            ToText(static_cast<Type_Stat>(row.stat)) + " : " +
            JoinLevels({range(row.level1), range(row.level2), range(row.level3), range(row.level4), range(row.level5)},
                       " | ") +
            "<br>";
    }
    _info->SetText(lines);
}
