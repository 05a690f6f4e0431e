#include "screens/growth/gacha/UIPopup_GachaResult.h"

#include "engine/Wait.h"
#include "tables/Artifact.h"
#include "tables/Equipment.h"
#include "tables/Pet.h"
#include "tables/Skill.h"
#include "ui/base/Screen.h"

int UIPopup_GachaResult::CellCount() { return GameDefine::GachaCount_30; }

void UIPopup_GachaResult::SetData(const std::any& data) { Show(std::any_cast<const Msg_GachaResult&>(data)); }

void UIPopup_GachaResult::AddMessageListener() {
    // While the window is open, only this tells it of a draw.
    AddListener<MessageID::Event_Gacha_Play>(&UIPopup_GachaResult::Show);
    AddListener<MessageID::Call_Gacha_ContinuouslyPlayStop>(
        [this] { _currentResultMsg.RequestMsg.Continuously = false; });
    AddListener<MessageID::Event_Gacha_Cancel>([this] { EnableButtons(true); });
}

void UIPopup_GachaResult::Show(const Msg_GachaResult& result) {
    _currentResultMsg = result;
    _oneButton->Set(result.GachaType, GameDefine::GachaCount_1, false, false);
    _tenButton->Set(result.GachaType, GameDefine::GachaCount_10, false, false);
    _thirtyButton->Set(result.GachaType, GameDefine::GachaCount_30, false, false);
    _thirtyCButton->Set(result.GachaType, GameDefine::GachaCount_30, false, true);
    // A window that is opened again hears of its first draw twice. The first presentation has shown nothing by then.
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
        cells[i]->Play(static_cast<float>(i * CellMs) / 1000);
    }
    co_await Delay(drawn * CellMs + ClosingMs);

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
            Write_bestGrade(std::max(_bestGrade, Table::Equipment::GetEntity(row).grade));
            return cell.Set(Table::Equipment::GetEntity(row));
    }
}

void UIPopup_GachaResult::HideCells() {
    for (auto* cell : FindAll<UIGachaItem>(_items)) cell->Hide();
    Write_bestGrade(0);
}

void UIPopup_GachaResult::EnableButtons(bool enable) {
    for (auto* button : {_oneButton, _tenButton, _thirtyButton, _thirtyCButton}) button->SetEnable(enable);
    _okButton->SetButtonInteractable(enable);
}
