/*
 * Sets up and runs the opponent's hero in a duel. Reset keeps the opponent's record, dresses the
 * figure and takes the stats; BattleStart then begins the fight, and does nothing if Reset found
 * no duel. State and HP go out through messages separate from those of the player's hero.
 */
#include "battle/hero/BattleHeroController_Other.h"

#include "battle/Feedback.h"
#include "battle/Field.h"
#include "frame/define/GameDefine.h"
#include "player/Data_User.h"
#include "rules/Data_StageModes.h"

using enum MessageID;

void BattleHeroController_Other::AddMessageListener() {
    BattleArenaHero::AddMessageListener();
    AddListener<Event_Battle_Reset>(&BattleHeroController_Other::Reset);
    AddListener<Event_Battle_Ready>([this] {
        if (IsEnabled()) LineUp(Field::FarLineZ, Field::FacingHome);
    });
    AddListener<Event_Battle_Start>(&BattleHeroController_Other::BattleStart);
    AddListener<Call_PvPBattleSkill_OtherAction>(&BattleHeroController_Other::PlaySkill);
    AddListener<Get_OtherHero_State>([this](const auto& answer) {
        if (IsEnabled()) answer(_state);
    });
    AddListener<Get_Battle_OtherHeroHPRate>([this](const auto& answer) {
        if (_abilityData) answer(HpRate());
    });
}

void BattleHeroController_Other::ChangeState(Type_AttackerState state) {
    BattleArenaHero::ChangeState(state);
    // Depends on the state asked for, whether or not the base accepted it.
    if (state == Type_AttackerState::Over) _pool->Clear();
}

void BattleHeroController_Other::ShowDamage(const BigInt& attackPoint, int critical, bool pet) {
    Feedback::ShowEnemyDamage(attackPoint, Object(), critical, pet);
}

void BattleHeroController_Other::ReportHpRate(float rate) { SendMessage<Event_Battle_UpdateOtherHpRate>(rate); }

void BattleHeroController_Other::Reset(const std::shared_ptr<Data_Stage>& stage) {
    const auto* duel = dynamic_cast<const Data_StagePvP*>(stage.get());
    // Another kind of stage, or a disabled hero, leaves null here, and BattleStart checks for
    // that.
    _opponent = duel && IsEnabled() ? duel->OtherUserData() : nullptr;
    if (!_opponent) return;

    // Dress only adds pieces, so an earlier opponent's would stay in the slots that this one
    // leaves empty.
    _battleHero.Undress();
    _battleHero.Dress(*_opponent);
    // With the stats set this early, questions about the HP rate are answered before the battle
    // starts.
    TakeStats(_opponent, GameDefine::PvP_SkillGroupIndex, true);
    _enemyController = BattleEnemyHeroController;
    ResetState();
}

void BattleHeroController_Other::BattleStart() {
    if (!_opponent) return;
    // Taken again so that the fight begins with full HP.
    TakeStats(_opponent, GameDefine::PvP_SkillGroupIndex, true);
    ChangeState(Type_AttackerState::Ready);
    ReportHpRate(1);
}
