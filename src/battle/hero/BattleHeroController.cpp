/*
 * Fits the player's hero to the coming stage. Reset decides between duel and monsters, BattleReady
 * places the hero, and BattleStart takes the stats and enters the first state. Reset has to come
 * first, since BattleStart relies on the duel data it stored.
 */
#include "battle/hero/BattleHeroController.h"

#include "battle/Field.h"
#include "battle/StageKinds.h"
#include "frame/define/GameDefine.h"
#include "player/Data_User.h"
#include "rules/Data_StageModes.h"

using enum MessageID;

void BattleHeroController::AddMessageListener() {
    BattleArenaHero::AddMessageListener();
    ListenAsPlayer();
    AddListener<Event_Battle_Reset>(&BattleHeroController::Reset);
    AddListener<Event_Battle_Ready>(&BattleHeroController::BattleReady);
    AddListener<Event_Battle_Start>(&BattleHeroController::BattleStart);
    AddListener<Event_Battle_StageBossReady>(&BattleHeroController::LineUpAtHome);
    AddListener<Call_PvPBattleSkill_MyAction>(&BattleHeroController::PlaySkill);
    AddListener<Event_BattleSkill_ChangeGroup>([this](int group) { _passiveSkillController->SetSkillGroup(group); });
    AddListener<Event_Skill_Equipped>([this] { _passiveSkillController->UpdatePassiveSkill(); });
    AddListener<Get_Battle_HeroHPRate>([this](const auto& answer) {
        if (_abilityData) answer(HpRate());
    });
}

void BattleHeroController::Reset(const std::shared_ptr<Data_Stage>& stage) {
    // The cast gives null for a stage that is no duel, which also drops the data of an earlier
    // duel.
    _pvpStageData = std::dynamic_pointer_cast<Data_StagePvP>(stage);
    _pvpPlay = _pvpStageData != nullptr;
    _enemyController = _pvpPlay ? OtherHeroController : MonstersController;
    ResetState();
}

void BattleHeroController::BattleReady(const std::shared_ptr<Data_Stage>& stage) {
    // Boss stages and duels begin face to face from the home line, the others at the origin.
    if (StartsWithBoss(stage->StageType()) || stage->StageType() == Type_Stage::PvP) return LineUpAtHome();
    if (IsEnabled()) Object().SetPosition({});
}

void BattleHeroController::BattleStart() {
    if (_pvpPlay) {
        // A duel uses the stage's own record of the player and a fixed skill group, not the group
        // chosen for normal play.
        TakeStats(_pvpStageData->MyUserData(), GameDefine::PvP_SkillGroupIndex, true);
        ChangeState(Type_AttackerState::Ready);
    } else {
        SendMessage<Get_UserData>([this](const auto& user) {
            TakeStats(user, user->CurrentSkillGroup(), false);
            ChangeState(Type_AttackerState::Stand);
        });
    }
    // TakeStats has just filled the HP, so the bar starts full.
    ReportHpRate(1);
}

void BattleHeroController::LineUpAtHome() {
    if (IsEnabled()) LineUp(Field::HomeLineZ, {});
}
