/*
 * Takes requests to enter a stage and carries an accepted one through loading to the start of the
 * fight. Enter stores the new stage data, then CreateStage waits, announces the reset and asks for
 * the ground; Event_Battle_CreatedGround leads to StartBattle, which opens the controller to new
 * entries again. The flags _stageLoad, _gameOver and _bossModeEnding decide together whether an
 * entry is accepted, and are shared with the code that ends stages. The limit on a frame's game
 * time is global, so the end of a stage and the controller's destruction both lift it.
 */
#include "battle/flow/BattlePlayController.h"

#include <limits>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Wait.h"
#include "frame/bus/Requests.h"
#include "frame/text/TextManager.h"
#include "player/Data_User.h"
#include "rules/Data_StageModes.h"

using enum MessageID;

namespace {

constexpr int FirstStageMilliseconds = 1000;
// The most game time that one frame of a fight may take: a device that cannot keep up sees the fight slowed down, not
// jump to its end. The loading before it and the pauses after it keep their whole time.
constexpr float LongestFightStep = 1.0f / 3;

}  // namespace

void BattlePlayController::AddMessageListener() {
    ListenForTallies();
    ListenForEnds();
    AddListener<Event_Battle_Reset>([this] {
        _bossSpawn = false;
        ResetTallies();
    });

    AddListener<Call_Battle_NextStage>([this](int index) { EnterNormalStage(index, ShowDelay); });
    AddListener<Call_Battle_EnterGradeStage>(&BattlePlayController::OnEnterGradeStage);
    AddListener<Call_Battle_EnterDungeonStage>([this](const auto& dungeon) {
        SendMessage<Event_Battle_DungeonStageReady>();
        EnterDungeonStage(dungeon);
    });
    AddListener<Call_Battle_EnterDragonNest>(&BattlePlayController::EnterDragonNestStage);
    AddListener<Call_Battle_EnterDarkArmory>(&BattlePlayController::EnterDarkArmoryStage);
    AddListener<Call_Battle_EnterWorldBoss>(&BattlePlayController::EnterWorldBossStage);
    AddListener<Call_Battle_EnterEvent>(&BattlePlayController::EnterEventStage);
    AddListener<Call_Battle_EnterPvP>([this](const Msg_PvP& duel) { EnterPvP(duel.MyData, duel.OtherData); });
    AddListener<Event_Battle_CreatedGround>(&BattlePlayController::StartBattle);
    AddListener<Call_StageLoading_Hide_End>(&BattlePlayController::StartPvpBattle);

    AddListener<Event_Battle_BossAutoFight>([this](bool on) {
        _bossAutoFight = on;
        CallBossIfWanted();
    });
    AddListener<Event_Battle_BossFightReady>([this] {
        _bossFightReady = true;
        CallBossIfWanted();
    });
    AddListener<Call_Battle_StageBossSpawn>([this] { _bossSpawn = !_gameOver; });
    // Reads the field and not UserData(), so it answers nothing until the player's data was first
    // fetched.
    AddListener<Get_BattleSkill_ChangeAuto>([this](const auto& answer) {
        if (_userData) answer(_userData->SkillAutoPlay());
    });
}

void BattlePlayController::OnDestroyImpl() { EndFightStep(); }

void BattlePlayController::EndFightStep() { Time::SetGameStepLimit(std::numeric_limits<float>::infinity()); }

void BattlePlayController::Start() {
    SendMessage<Event_PlayController>(this);
    SendMessage<Call_TopLoading_Show>();
    SendMessage<Call_Game_FirstReady>();
    Run(GameStart());
    if (UserData()) SendMessage<Event_BattleSkill_ChangeAuto>(UserData()->SkillAutoPlay());
}

// A missing answer leaves the cache null, so the next call asks again; once found, the data is
// kept. Callers must allow for null early on.
const std::shared_ptr<Data_User>& BattlePlayController::UserData() {
    if (!_userData) _userData = Ask<Get_UserData>().value_or(nullptr);
    return _userData;
}

Type_Stage BattlePlayController::Mode() const {
    return _currentStageData ? _currentStageData->StageType() : Type_Stage::None;
}

// No old stage has to be covered, so showDelay is 0. Without player data after the wait, no stage
// is entered.
Task<> BattlePlayController::GameStart() {
    co_await Delay(FirstStageMilliseconds);
    if (UserData()) EnterNormalStage(UserData()->LastPlayedStageIndex(), 0);
}

// Checks before it changes anything, so a refused entry leaves the running stage untouched.
// Waiting steps of an earlier ending are cancelled, as they would otherwise clear or retry the new
// stage.
template <class Stage, class... Arguments>
void BattlePlayController::Enter(int showDelay, const Arguments&... arguments) {
    if (!IsStageChangeEnable()) return;
    _currentStageData = std::make_shared<Stage>(arguments...);
    _endSteps.CancelAll();
    _resultPopup.reset();

    // The normal hero also fights in a duel: PvP activates NormalHeroController and
    // OtherHeroController, Event only EventHeroController, and the other modes only the normal
    // one.
    NormalHeroController->SetActive(Mode() != Type_Stage::Event);
    EventHeroController->SetActive(Mode() == Type_Stage::Event);
    OtherHeroController->SetActive(Mode() == Type_Stage::PvP);
    if (Mode() != Type_Stage::Normal && Mode() != Type_Stage::Grade) _stageCustomValue1 = _stageCustomValue2 = 0;
    Run(CreateStage(showDelay));
}

void BattlePlayController::EnterNormalStage(int stageIndex, int showDelay) { Enter<Data_Stage>(showDelay, stageIndex); }

void BattlePlayController::EnterGradeStage(Type_Grade grade) { Enter<Data_StageGrade>(ShowDelay, grade); }

void BattlePlayController::EnterDungeonStage(const std::shared_ptr<Data_Dungeon>& dungeon) {
    Enter<Data_StageDungeon>(ShowDelay, dungeon, *UserData());
}

void BattlePlayController::EnterDragonNestStage() { Enter<Data_StageDragonNest>(ShowDelay, *UserData()); }

void BattlePlayController::EnterDarkArmoryStage() { Enter<Data_StageDarkArmory>(ShowDelay); }

void BattlePlayController::EnterWorldBossStage() { Enter<Data_StageWorldBoss>(ShowDelay); }

void BattlePlayController::EnterEventStage() { Enter<Data_StageEvent>(ShowDelay); }

void BattlePlayController::EnterPvP(const std::shared_ptr<Data_User>& myInfo,
                                    const std::shared_ptr<Data_User>& otherInfo) {
    Enter<Data_StagePvP>(ShowDelay, myInfo, otherInfo);
}

void BattlePlayController::OnEnterGradeStage(Type_Grade grade) {
    switch (Mode()) {
        case Type_Stage::Normal: SendMessage<Event_Battle_GradeStageReady>(); return EnterGradeStage(grade);
        case Type_Stage::Grade: return ShowToast(TextManager::Text_Toast_GradeUpPlay);
        case Type_Stage::DragonNest: return ShowToast(TextManager::Text_Toast_DragonNestPlay);
        case Type_Stage::DarkArmory: return ShowToast(TextManager::Text_Toast_DarkArmoryPlay);
        case Type_Stage::WorldBoss: return ShowToast(TextManager::Text_Toast_WorldBossPlay);
        default: return;
    }
}

// _stageLoad is set before the wait, so that a second entry cannot replace _currentStageData while
// this one is pending. Reset must come first of the three battle messages, since it zeroes the
// tallies that the new stage fills.
Task<> BattlePlayController::CreateStage(int showDelay) {
    _stageLoad = true;
    SendMessage<Call_StageLoading_Show>();
    co_await Delay(showDelay);
    Time::SetGameStepLimit(LongestFightStep);
    SendMessage<Event_Battle_Reset>(_currentStageData);
    SendMessage<Event_Battle_Ready>(_currentStageData);
    SendMessage<Call_Battle_CreateGround>(_currentStageData);
}

// Entries stay refused while the listeners of Event_Battle_Start run, as _stageLoad falls only
// afterwards. std::exchange returns the old _begin: false at the first battle, which goes on to
// the last two messages, true at every later one.
void BattlePlayController::StartBattle() {
    SendMessage<Event_Battle_Start>();
    SendMessage<Call_StageLoading_Hide>();
    _stageLoad = _bossFightReady = false;
    SendMessage<Call_Audio_BGM>();
    if (std::exchange(_begin, true)) return;
    SendMessage<Event_BattleSkill_ChangeGroup>(UserData()->CurrentSkillGroup());
    SendMessage<Call_TopLoading_Hide>(false);
}

void BattlePlayController::StartPvpBattle() {
    if (Mode() == Type_Stage::PvP && IsFighting()) SendMessageDelay<Event_PvPBattle_Start>();
}

// Works in whichever order the two conditions arrive. With auto off, && stops before the exchange
// and the readiness is kept, so switching auto on later calls the boss; the exchange then uses it
// up, so one readiness gives one call.
void BattlePlayController::CallBossIfWanted() {
    if (_bossAutoFight && std::exchange(_bossFightReady, false)) SendMessage<Call_Battle_Boss>();
}
