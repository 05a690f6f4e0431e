// Tickets for dungeons, bosses, the event and PvP; sweeps; PvP results and the PvP group.

#include "frame/bus/Requests.h"
#include "frame/define/ConstantSets.h"
#include "frame/define/GameDefine.h"
#include "frame/text/TextManager.h"
#include "player/Lookup.h"
#include "player/UserController.h"
#include "player/controller/ResourceDungeons.h"
#include "rules/Data_Dungeon.h"
#include "rules/Data_Pet.h"
#include "rules/Data_Skill.h"
#include "rules/Item.h"
#include "rules/SaturatingAdd.h"

using enum MessageID;

// Links the message that asks to enter a mode with the one that starts it. Both IDs are template
// parameters because AddListener and SendMessage take them at compile time, while the ticket is an
// ordinary value held by the lambda.
template <MessageID Check, MessageID Enter>
void UserController::AddEntryListener(Type_Item ticket) {
    AddListener<Check>([this, ticket] {
        // Both tests come before EndRunningStage, so a refused request leaves the current stage
        // running. The stage test is first, so no ticket toast appears while a change of stage is
        // barred anyway.
        if (!IsStageChangeEnable() || !HasTickets(ticket, 1)) return;
        EndRunningStage();
        MinusItem(ticket, 1);
        SendMessage<Enter>();
    });
}

void UserController::AddContentListeners() {
    AddEntryListener<Call_Battle_EnterDragonNestCheck, Call_Battle_EnterDragonNest>(Type_Item::Ticket_DungeonNest);
    AddEntryListener<Call_Battle_EnterDarkArmoryCheck, Call_Battle_EnterDarkArmory>(Type_Item::Ticket_DarkArmory);
    AddEntryListener<Call_Battle_EnterWorldBossCheck, Call_Battle_EnterWorldBoss>(Type_Item::Ticket_WorldBoss);
    AddEntryListener<Call_Battle_EnterEventCheck, Call_Battle_EnterEvent>(Type_Item::Ticket_Event);
    AddPointerListener<Call_Battle_EnterCheckDungeonStage>(&UserController::EnterDungeon);
    AddListener<Call_Battle_FastEnterDungeonStage>(&UserController::SweepDungeon);
    AddListener<Call_Battle_EnterPvPCheck>(&UserController::EnterPvP);
    AddListener<Event_PvPBattle_Result>(&UserController::OnPvPResult);
    AddListener<Call_PvPReadyUI_EquipBattleItem>([this](const auto& request) { SetPvPSlot(request, true); });
    AddListener<Call_PvPReadyUI_UnequipBattleItem>([this](const auto& request) { SetPvPSlot(request, false); });
}

// The type may come straight from a request, as it does in SweepDungeon, so it is checked with
// IsKnownItem before the balance is looked up. An unknown ticket gives the same toast as a missing
// one.
bool UserController::HasTickets(Type_Item ticket, int count) {
    if (IsKnownItem(ticket, 0) && _userData->GetItemValue(ticket) >= count) return true;
    ShowToast(TextManager::Text_Toast_TicketLack);
    return false;
}

void UserController::EnterDungeon(const std::shared_ptr<Data_Dungeon>& dungeon) {
    // The kind of ticket comes from the dungeon itself, which is why this entry does not go
    // through AddEntryListener with its fixed ticket.
    if (!IsStageChangeEnable() || !HasTickets(dungeon->NeedItem, 1)) return;
    MinusItem(dungeon->NeedItem, 1);
    EndRunningStage();
    SendMessage<Call_Battle_EnterDungeonStage>(dungeon);
}

void UserController::SweepDungeon(const Msg_FastDungeon& request) {
    // Null means that the type has no row in the table. That is accepted only for DarkAmory, which
    // has its own branch below, so the other branch can use the pointer without a test.
    const auto* dungeon = ElementAt(ResourceDungeons, request.DungeonType);
    const bool armory = request.DungeonType == Type_Dungeon::DarkAmory;
    // The count is checked before the tickets because a count of -3 would pass a comparison with a
    // balance of 0, and MinusItem would then be given a negative amount.
    if ((!dungeon && !armory) || request.Count < 1 || !HasTickets(request.TicketItemType, request.Count)) return;

    MinusItem(request.TicketItemType, request.Count);
    if (armory) {
        // A sweep pays the best value once per ticket: a best of 500 and three tickets give 1500.
        AddItem_RewardPopup(Item(Type_Item::Anvil, 0, _userData->DarkArmoryBestValue() * request.Count));
        SendMessage<Event_Battle_EnterDarkArmoryFastCheck>();
    } else {
        const BigInt& best = _userData->Dungeons()[ToIndex(request.DungeonType)]->BestValue();
        AddItem_RewardPopup(Item(dungeon->reward, 0, best * request.Count));
        // Each swept run counts as a clear, so three tickets move the quest on by three.
        if (dungeon->quest) AddGuideQuestCheckCount(*dungeon->quest, request.Count);
    }
    SendMessage<Event_Battle_FastEnterDungeonStage>();
}

void UserController::EnterPvP(const Msg_PvP& fight) {
    if (!CanAfford(Type_Item::Ticket_PvP, 1) || !IsStageChangeEnable()) return;
    MinusItem(Type_Item::Ticket_PvP, 1);
    EndRunningStage();
    SendMessage<Call_PlayFab_UpdatePvPData>();
    SendMessage<Call_Battle_EnterPvP>(fight);
}

// Points are added locally for a win or a loss. They are submitted at once only if the board's
// score has already arrived; otherwise the score is asked for, and the answer reaches OnPvPScore,
// which sends the total.
void UserController::OnPvPResult(const Msg_PvP& fight) {
    const int points = fight.MyBattleResultWin ? GameDefine::PvP_BattleWinPoint : GameDefine::PvP_BattleLosePoint;
    _userData->SetPvPPoint(SaturatingAdd(_userData->PvPPoint(), points));
    AddItem(Type_Item::PvPToken, GameDefine::PvP_BattleReward);
    if (_pvpScoreKnown) {
        SubmitScore(Name_ScoreBoard::PvP, _userData->PvPPoint());
    } else {
        SendMessage<Call_PlayFab_MyRank>({.BoardName = Name_ScoreBoard::PvP});
    }
    SendMessage<Call_Playfab_Save>();
}

void UserController::OnPvPScore(int score) {
    // The exchange marks the score as known and tells whether it was so before. On the first
    // answer, 30 local points and a board score of 1200 become 1230, which is submitted. On later
    // answers the board's score replaces the local one and nothing is sent.
    const int unsent = std::exchange(_pvpScoreKnown, true) ? 0 : _userData->PvPPoint();
    _userData->SetPvPPoint(SaturatingAdd(std::max(score, 0), unsent));
    if (unsent > 0) SubmitScore(Name_ScoreBoard::PvP, _userData->PvPPoint());
}

void UserController::SetPvPSlot(const Msg_PvPBattleItem& request, bool fill) {
    PlacePvPSlot(request, fill);
    // The window redraws its slots whatever became of the request.
    SendMessage<Event_PvPReadyUI_BattleItemUpdate>();
}

void UserController::PlacePvPSlot(const Msg_PvPBattleItem& request, bool fill) {
    constexpr int Group = GameDefine::PvP_SkillGroupIndex;
    bool placed;
    if (request.ItemType == Type_PvPSlot::Pet) {
        // Pet data is needed only for filling; emptying writes Data_Save::None and needs just the
        // slot index.
        if (fill && !request.PetData) return;
        placed = _userData->SetPetDirectPlace(Group, request.Index, fill ? request.PetData->ID() : Data_Save::None);
    } else {
        const auto& skill = request.SkillData;
        const bool activeSlot = request.Index <= GameDefine::MaxSkillActiveSlots;
        // A passive skill in an active slot would be emptied again on the next load.
        if (fill && (!skill || (activeSlot && skill->Type() == Type_Skill::Passive))) return;
        placed = _userData->SetSkillDirectEquip(Group, request.Index, fill ? skill->ID() : Data_Save::None);
    }
    // Reached only when a setter was called and refused. Requests dropped by the early returns
    // above show no toast.
    if (!placed) ShowToast(TextManager::Text_Toast_AlreadyEquip);
}
