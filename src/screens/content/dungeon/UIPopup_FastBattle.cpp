/*
 * Lets the player choose how many tickets to turn into a dungeon's best result, and shows what
 * they bring. SetData reads the best value and the tickets held; the amount buttons then go
 * through Choose, which keeps the number in range and refreshes the texts. Sweep sends the choice
 * on and leaves the ticket count as it is.
 */
#include "screens/content/dungeon/UIPopup_FastBattle.h"

#include "rules/Data_Dungeon.h"
#include "ui/base/Screen.h"

namespace {

struct Exchange {
    Type_Item ticket;
    Type_Item reward;
};

/// Indexed by Type_Dungeon.
constexpr std::array<Exchange, 5> Exchanges{{
    {Type_Item::Ticket_Gold, Type_Item::Gold},
    {Type_Item::Ticket_UpgradeStone, Type_Item::UpgradeStone},
    {Type_Item::Ticket_Dice, Type_Item::Dice},
    {Type_Item::Ticket_Meat, Type_Item::Meat},
    {Type_Item::Ticket_DarkArmory, Type_Item::Anvil},
}};

}  // namespace

void UIPopup_FastBattle::SetData(const std::any& data) {
    _dungeonType = std::any_cast<Type_Dungeon>(data);
    const auto index = static_cast<size_t>(_dungeonType);
    const Exchange exchange = Exchanges.at(index);
    // The dark armory keeps its best value in the user data itself; the others have an entry in
    // the dungeon list.
    _rewardPerTicket = _dungeonType == Type_Dungeon::DarkAmory ? UserData()->DarkArmoryBestValue()
                                                               : UserData()->Dungeons().at(index)->BestValue();
    _ticketItemType = exchange.ticket;
    _ticketAmount = UserData()->GetItemValue(_ticketItemType).ToInt();
    // Zero means that there is no ticket: Choose then keeps the amount, and Sweep sends nothing.
    _chosenAmount = _ticketAmount > 0 ? 1 : 0;

    _title->SetText(ToText(_dungeonType));
    _costInfo->Reset();
    _costInfo->Set_TypeView(_ticketItemType);
    _bestValue->SetText(ToStringNumber(_rewardPerTicket));
    ResourceLoad::SetSprite(_rewardIcon, ToIconName(exchange.reward), true);
    UpdateInfo();
}

void UIPopup_FastBattle::AwakeImpl() {
    _minButton->OnClicked = [this] { Choose(1); };
    _minusButton->OnClicked = [this] { Choose(_chosenAmount - 1); };
    // Widened before the addition, so that the largest int cannot overflow on its way to the
    // clamp.
    _plusButton->OnClicked = [this] { Choose(int64_t{_chosenAmount} + 1); };
    _maxButton->OnClicked = [this] { Choose(_ticketAmount); };
    _battleButton->OnClicked = [this] { Sweep(); };
}

void UIPopup_FastBattle::Choose(int64_t count) {
    PlaySound("SFX_Click");
    if (_ticketAmount <= 0) return;
    // With 5 tickets, 6 becomes 5 and 0 becomes 1. The return above keeps the upper bound from
    // falling below 1, which std::clamp does not allow.
    _chosenAmount = static_cast<int>(std::clamp<int64_t>(count, 1, _ticketAmount));
    UpdateInfo();
}

void UIPopup_FastBattle::Sweep() {
    PlaySound("SFX_Click");
    if (_chosenAmount == 0) return;
    SendMessage<MessageID::Call_Battle_FastEnterDungeonStage>({_dungeonType, _ticketItemType, _chosenAmount});
}

void UIPopup_FastBattle::UpdateInfo() {
    _changeAmount->SetText(std::to_string(_chosenAmount));
    _getValue->SetText(ToStringNumber(_rewardPerTicket * _chosenAmount));
}
