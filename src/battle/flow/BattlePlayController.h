#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "frame/bus/MessageListener.h"
#include "player/IStageFlow.h"

/// Decides which stage runs, when it starts and how it ends. It never changes the player: UserController settles each
/// stage on the messages sent from here, and answers with the next one to enter.
class BattlePlayController : public MessageListener, public IStageFlow {
public:
    // Set in the scene.
    Handle<SceneObject> NormalHeroController;
    Handle<SceneObject> EventHeroController;
    Handle<SceneObject> OtherHeroController;

    bool IsStageChangeEnable() const override { return !_gameOver && !_stageLoad && !_bossModeEnding; }
    const std::shared_ptr<Data_User>& UserData();

    // Entries are refused, silently, while a stage loads or ends. The delay is in milliseconds.
    void EnterNormalStage(int stageIndex, int showDelay);
    void EnterGradeStage(Type_Grade grade);
    void EnterDungeonStage(const std::shared_ptr<Data_Dungeon>& dungeon);
    void EnterDragonNestStage();
    void EnterDarkArmoryStage();
    void EnterWorldBossStage();
    void EnterEventStage();
    void EnterPvP(const std::shared_ptr<Data_User>& myInfo, const std::shared_ptr<Data_User>& otherInfo);

protected:
    void AddMessageListener() override;
    void OnDestroyImpl() override;
    void Start() override;

private:
    /// The time for the loading cover to close over the old stage.
    static constexpr int ShowDelay = 1000;

    /// An open window whose closing settles the stage.
    struct ResultPopup {
        std::string name;
        MessageID endMessage;
        void (*sendEndMessage)();
    };

    Type_Stage Mode() const;

    // Entering and starting.
    Task<> GameStart();
    void OnEnterGradeStage(Type_Grade grade);
    template <class Stage, class... Arguments>
    void Enter(int showDelay, const Arguments&... arguments);
    Task<> CreateStage(int showDelay);
    void StartBattle();
    void StartPvpBattle();
    void CallBossIfWanted();
    /// Lifts the limit that a fight puts on each frame's game time.
    static void EndFightStep();

    // Ending.
    void ListenForEnds();
    bool IsFighting() const { return _currentStageData && IsStageChangeEnable(); }
    void OnMonsterDead(const Handle<BattleMonster>& monster);
    void StageOver(bool heroDead, const IBattleAttacker* hero);
    Task<> WinStage();
    Task<> LoseStage(bool heroDead);
    Task<> LeaveStage();
    Task<> EndBossMode();
    void ShowDragonNestLootResult();
    void ShowDarkArmoryLootResult();
    void ShowWorldBossLootResult();
    Task<> EndPvPBattle(bool heroDead, const IBattleAttacker* hero);
    template <MessageID EndMessage>
    void OpenResult(const char* popupName, std::any data);
    void OnResultClosed(MessageID endMessage);
    void ClearStage();
    void RetryStage(bool oneBack);

    // Tallies.
    void ListenForTallies();
    void ResetTallies();
    void CountLoot(const std::shared_ptr<Item>& item);

    std::shared_ptr<Data_User> _userData;
    /// Null until the first entry.
    std::shared_ptr<Data_Stage> _currentStageData;
    bool _begin = false;
    bool _stageLoad = false;
    /// Between Event_Battle_StageOver and Event_Battle_StageOverEnd, whoever sends them.
    bool _gameOver = false;
    /// From the end of a boss mode, a second before its Event_Battle_StageOver, until its reward window closes.
    bool _bossModeEnding = false;
    bool _bossAutoFight = false;
    /// The kill target is reached and the boss has not been called.
    bool _bossFightReady = false;
    /// The boss fight of a normal stage is on.
    bool _bossSpawn = false;
    TaskScope _endSteps;
    std::optional<ResultPopup> _resultPopup;

    /// The amount gathered of the mode's own reward.
    BigInt _stageCustomValue1;
    /// The damage dealt to the world boss.
    BigInt _stageCustomValue2;
    /// One entry for each kind and id.
    SharedList<Item> _dragonNestItems;
};
