/*
 * Reveals the drawn items one after another and then either offers the next draw or requests it
 * itself. Both the opening data and later announcements go through Show, which stores the result
 * and restarts the Present routine. Present reads the stored result again after its waits, so a
 * stop sent during the reveal still counts.
 */
#include "screens/growth/gacha/UIPopup_GachaResult.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Wait.h"
#include "rules/Data_Gacha.h"
#include "tables/Artifact.h"
#include "tables/Equipment.h"
#include "tables/Pet.h"
#include "tables/Skill.h"
#include "ui/base/Screen.h"

// The cells are made once, enough for the largest draw the buttons here offer.
int UIPopup_GachaResult::CellCount() { return GameDefine::GachaCount_30; }

void UIPopup_GachaResult::SetData(const std::any& data) {
    _openedOnFrame = Time::FrameCount();
    Show(std::any_cast<const Msg_GachaResult&>(data));
}

void UIPopup_GachaResult::AddMessageListener() {
    // While the window is open, only this tells it of a draw. The draw that opens it is announced too, right after the
    // opening has handed it over.
    AddListener<MessageID::Event_Gacha_Play>([this](const Msg_GachaResult& result) {
        // Both tests must hold, so a different draw announced in the opening frame is still shown.
        if (_openedOnFrame == Time::FrameCount() && result.ItemIndexes == _currentResultMsg.ItemIndexes) return;
        Show(result);
    });
    // The running reveal isn't cut short. Present finds the flag cleared at its end and enables
    // the buttons.
    AddListener<MessageID::Call_Gacha_ContinuouslyPlayStop>(
        [this] { _currentResultMsg.RequestMsg.Continuously = false; });
    // Present leaves the buttons disabled when it requests a repeat, so a cancelled request has to
    // bring them back.
    AddListener<MessageID::Event_Gacha_Cancel>([this] { EnableButtons(true); });
}

void UIPopup_GachaResult::Show(const Msg_GachaResult& result) {
    _currentResultMsg = result;
    _oneButton->Set(result.GachaType, GameDefine::GachaCount_1, false, false);
    _tenButton->Set(result.GachaType, GameDefine::GachaCount_10, false, false);
    _thirtyButton->Set(result.GachaType, GameDefine::GachaCount_30, false, false);
    _thirtyCButton->Set(result.GachaType, GameDefine::GachaCount_30, false, true);
    Log::Info(Format("Show:{0} x{1}", Data_Gacha::NameOf(result.GachaType), result.ItemIndexes.size()));
    // A reveal still running would fill the same cells and enable the buttons too early.
    StopAllRoutines();
    StartRoutine(Present());
}

Task<> UIPopup_GachaResult::Present() {
    constexpr int OpeningMs = 300;
    constexpr int CellMs = 10;
    constexpr int ClosingMs = 500;
    HideCells();
    EnableButtons(false);
    co_await Delay(OpeningMs);

    const auto cells = FindAll<UIGachaItem>(_items);
    const int drawn = static_cast<int>(_currentResultMsg.ItemIndexes.size());
    Write_count(std::min(drawn, static_cast<int>(cells.size())));
    for (int i = 0; i < _count; ++i) {
        Fill(*cells[i], _currentResultMsg.ItemIndexes[i]);
        // The cells land 10 ms apart, so the thirtieth waits 290 ms.
        cells[i]->Play(static_cast<float>(i * CellMs) / 1000);
    }
    // Outlasts the last cell's delay: 30 items wait 30 * 10 + 500 = 800 ms.
    co_await Delay(drawn * CellMs + ClosingMs);

    // The buttons stay disabled here; the next result starts Present afresh through Show.
    if (_currentResultMsg.RequestMsg.Continuously)
        co_return SendMessage<MessageID::Call_Gacha_Play>(_currentResultMsg.RequestMsg);
    EnableButtons(true);
    SendMessage<MessageID::Event_Gacha_ResultEnd>();
}

void UIPopup_GachaResult::Fill(UIGachaItem& cell, int row) {
    switch (_currentResultMsg.GachaType) {
        case Type_Gacha::Skill: return cell.Set(Table::Skill::GetEntity(row));
        case Type_Gacha::Artifact: return cell.Set(Table::Artifact::GetEntity(row));
        case Type_Gacha::Pet: return cell.Set(Table::Pet::GetEntity(row));
        default:
            // Climbs from the 0 that HideCells wrote to the best grade in this draw. Only
            // equipment raises it.
            Write_bestGrade(std::max(_bestGrade, Table::Equipment::GetEntity(row).grade));
            return cell.Set(Table::Equipment::GetEntity(row));
    }
}

void UIPopup_GachaResult::HideCells() {
    for (auto* cell : FindAll<UIGachaItem>(_items)) cell->Hide();
    // Reset with the cells, or the last draw's best grade would carry over into the next.
    Write_bestGrade(0);
}

void UIPopup_GachaResult::EnableButtons(bool enable) {
    for (auto* button : {_oneButton, _tenButton, _thirtyButton, _thirtyCButton}) button->SetEnable(enable);
    _okButton->SetButtonInteractable(enable);
}
