/*
 * Turns a boss's death, a hero's death, the time running out or a wish to leave into one ending
 * that suits the mode, and runs its pauses and windows as cancellable steps in _endSteps.
 * Event_Battle_StageOver makes IsFighting false, so later deaths or time-outs cannot start a
 * second ending. Boss modes and duels wait at a result window until OnResultClosed. The paths
 * finish in ClearStage or RetryStage, which announce how the stage was settled.
 */
#include "battle/StageKinds.h"
#include "battle/flow/BattlePlayController.h"
#include "battle/monster/BattleMonster.h"
#include "engine/Wait.h"
#include "frame/define/PopupNames.h"
#include "rules/Data_StageModes.h"
#include "rules/Item.h"

using enum MessageID;

namespace {

/// Game time.
constexpr int VictoryMilliseconds = 1500;
// Real time, so that a stage still ends while the game is paused.
constexpr int EndPauseMilliseconds = 1000;
constexpr int LootFlightMilliseconds = 1200;

SharedList<Item> OneItem(Type_Item kind, const BigInt& amount) { return {std::make_shared<Item>(kind, 0, amount)}; }

}  // namespace

void BattlePlayController::ListenForEnds() {
    AddListener<Event_Battle_MonsterDead>(&BattlePlayController::OnMonsterDead);
    AddListener<Event_Battle_HeroDead>([this](const Handle<IBattleAttacker>& hero) { StageOver(true, hero); });
    AddListener<Event_Battle_TimeOver>([this] { StageOver(false, nullptr); });
    AddListener<Call_Battle_ExitStage>([this] {
        if (IsFighting()) _endSteps.Run(LeaveStage());
    });
    // Set by the message and not by the endings themselves, so a stage ended from elsewhere is
    // closed in the same way.
    AddListener<Event_Battle_StageOver>([this] {
        _gameOver = true;
        EndFightStep();
    });
    AddListener<Event_Battle_StageOverEnd>([this] { _gameOver = false; });

    AddListener<Event_Battle_Stage_DragonNestEnd>([this] { OnResultClosed(Event_Battle_Stage_DragonNestEnd); });
    AddListener<Event_Battle_Stage_DarkArmoryEnd>([this] { OnResultClosed(Event_Battle_Stage_DarkArmoryEnd); });
    AddListener<Event_Battle_Stage_WorldBossEnd>([this] { OnResultClosed(Event_Battle_Stage_WorldBossEnd); });
    AddListener<Event_Battle_PvPEnd>([this] { OnResultClosed(Event_Battle_PvPEnd); });
    // A result window that goes without its close button must not leave the battle over for good.
    AddListener<Event_Popup_Closed>([this](const std::string& name) {
        if (_resultPopup && _resultPopup->name == name) _resultPopup->sendEndMessage();
    });
}

void BattlePlayController::OnMonsterDead(const Handle<BattleMonster>& monster) {
    if (IsFighting() && !IsGatheringMode(Mode()) && monster->IsBoss()) _endSteps.Run(WinStage());
}

// Running out of time passes false and a null hero. A death during the boss fight of a normal
// stage ends in RetryStage(false), the same death without the boss in RetryStage(true).
void BattlePlayController::StageOver(bool heroDead, const IBattleAttacker* hero) {
    if (!IsFighting()) return;
    if (std::exchange(_bossSpawn, false)) {
        // Falling to the boss repeats the stage, as running out of time does.
        heroDead = false;
        // Switched off so that the repeated stage does not call the boss by itself as soon as it
        // is ready.
        SendMessage<Event_Battle_BossAutoFight>(false);
    }
    if (IsGatheringMode(Mode())) return _endSteps.Run(LeaveStage());
    if (IsBossMode(Mode())) return _endSteps.Run(EndBossMode());
    _endSteps.Run(Mode() == Type_Stage::PvP ? EndPvPBattle(heroDead, hero) : LoseStage(heroDead));
}

Task<> BattlePlayController::WinStage() {
    SendMessage<Event_Battle_BossMonsterDead>();
    SendMessage<Event_Battle_StageOver>();
    if (Mode() == Type_Stage::Normal) SendMessage<Call_Popup_Open>({PopupName::UIPopup_Win});
    co_await Delay(VictoryMilliseconds);
    ClearStage();
}

Task<> BattlePlayController::LoseStage(bool heroDead) {
    SendMessage<Event_Battle_StageOver>();
    co_await DelayRealtime(EndPauseMilliseconds);
    SendMessage<Call_Popup_Open>({PopupName::UIPopup_Dead});
    co_await DelayRealtime(EndPauseMilliseconds);
    RetryStage(heroDead);
}

// Serves both the exit request and the end of a gathering mode by death or time, which counts as
// cleared. In any other mode the stage is retried.
Task<> BattlePlayController::LeaveStage() {
    SendMessage<Event_Battle_StageOver>();
    co_await DelayRealtime(EndPauseMilliseconds);
    IsGatheringMode(Mode()) ? ClearStage() : RetryStage(false);
}

// _bossModeEnding blocks entries and further endings during the first second, before
// Event_Battle_StageOver sets _gameOver. The window opens after 1000 + 1200 ms, and loot collected
// until then still counts, since CountLoot checks only the mode. Closing the window is what clears
// the flag, so a mode added to IsBossMode needs a branch here too.
Task<> BattlePlayController::EndBossMode() {
    _bossModeEnding = true;
    co_await DelayRealtime(EndPauseMilliseconds);
    SendMessage<Event_Battle_StageOver>();
    co_await DelayRealtime(LootFlightMilliseconds);
    if (Mode() == Type_Stage::DragonNest) ShowDragonNestLootResult();
    if (Mode() == Type_Stage::DarkArmory) ShowDarkArmoryLootResult();
    if (Mode() == Type_Stage::WorldBoss) ShowWorldBossLootResult();
}

void BattlePlayController::ShowDragonNestLootResult() {
    OpenResult<Event_Battle_Stage_DragonNestEnd>(PopupName::UIPopup_Reward_DragonNest, _dragonNestItems);
}

void BattlePlayController::ShowDarkArmoryLootResult() {
    OpenResult<Event_Battle_Stage_DarkArmoryEnd>(PopupName::UIPopup_Reward_DarkArmory,
                                                 OneItem(Type_Item::Anvil, _stageCustomValue1));
}

void BattlePlayController::ShowWorldBossLootResult() {
    OpenResult<Event_Battle_Stage_WorldBossEnd>(PopupName::UIPopup_Reward_WorldBoss,
                                                OneItem(Type_Item::AwakeningStone, _stageCustomValue1));
}

// With heroDead, hero is the one who fell and must not be null: the player wins if it belongs to
// the Enemy area. On time-out the higher HP rate wins and a tie loses, so 0.4 against 0.4 is a
// defeat.
Task<> BattlePlayController::EndPvPBattle(bool heroDead, const IBattleAttacker* hero) {
    // Judged first: the end of the stage takes the pets away, and with them what they add to the maximum HP.
    const bool won = heroDead
                         ? hero->GetAreaType() == Type_Area::Enemy
                         : Ask<Get_Battle_HeroHPRate>().value_or(1) > Ask<Get_Battle_OtherHeroHPRate>().value_or(0);
    SendMessage<Event_Battle_StageOver>();
    const Msg_PvP result{UserData(), static_cast<Data_StagePvP&>(*_currentStageData).OtherUserData(), won};
    SendMessage<Call_Popup_Open>({won ? PopupName::UIPopup_PvPWin : PopupName::UIPopup_PvPLose});
    SendMessage<Event_PvPBattle_Result>(result);
    co_await Delay(VictoryMilliseconds);
    OpenResult<Event_Battle_PvPEnd>(PopupName::UIPopup_PvPResult, result);
}

// The window is recorded before it is opened, so its closing is recognised however early it comes.
// EndMessage is a template parameter because the lambda must capture nothing to become the plain
// function pointer sendEndMessage.
template <MessageID EndMessage>
void BattlePlayController::OpenResult(const char* popupName, std::any data) {
    _resultPopup = ResultPopup{popupName, EndMessage, [] { MessageManager::SendMessage<EndMessage>(); }};
    SendMessage<Call_Popup_Open>({.PopupName = popupName, .Data = std::move(data), .NoneBack = true});
}

// An end message and Event_Popup_Closed may both come for one window; the first resets
// _resultPopup and the second finds nothing to do. The reset and the clearing of _bossModeEnding
// must precede ClearStage, which may lead straight to the next entry.
void BattlePlayController::OnResultClosed(MessageID endMessage) {
    if (!_resultPopup || _resultPopup->endMessage != endMessage) return;
    _resultPopup.reset();
    _bossModeEnding = false;
    ClearStage();
}

// In both, the end of the end comes first: the entry that follows would be refused otherwise.
void BattlePlayController::ClearStage() {
    SendMessage<Event_Battle_StageOverEnd>();
    SendMessage<Event_Battle_StageClear>(_currentStageData);
}

void BattlePlayController::RetryStage(bool oneBack) {
    SendMessage<Event_Battle_StageOverEnd>();
    SendMessage<Call_Battle_StageRetry>(oneBack);
}
