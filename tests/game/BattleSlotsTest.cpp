/*
 * Checks when skill and pet slots act in a running battle. Both fixtures alter a late-game save,
 * enter a battle with it and only then add a MessageListener, so the counters hold what the game
 * sends after the start. SkillSlotTest also answers Get_Hero_State itself, so a test steers
 * automatic use by assigning heroState and advancing the clock. PetSlotTest kills a pet directly
 * and counts the requests to create one.
 */
#include "battle/BattleWorld.h"
#include "battle/pet/BattlePet.h"
#include "fixtures/FixtureSave.h"
#include "frame/bus/MessageListener.h"
#include "frame/define/ConstantSets.h"
#include "game/GameTest.h"
#include "player/Data_User.h"
#include "rules/Data_Skill.h"

namespace {

using enum MessageID;
using State = Type_AttackerState;

/// A hero who reports `heroState`, with `skill` alone in the first slot and automatic use off.
class SkillSlotTest : public GameTest {
protected:
    void Begin(int skill) {
        const auto save = FixtureSave(Fixture::LateGame);
        save->SkillAutoPlay = false;
        for (auto& group : save->SkillSlots) {
            std::ranges::fill(group, Data_Save::None);
            group[0] = skill;
        }
        EnterBattle(save);
        auto& spy = Add<MessageListener>();
        // Captures this and reads heroState at each question, so a later assignment changes the
        // answer without a new listener.
        spy.AddListener<Get_Hero_State>([this](const auto& answer) { answer(heroState); });
        spy.AddListener<Call_BattleSkill_Action>([this] { ++casts; });
        // One test calls Begin three times on the same fixture, so the count of the case before
        // has to go.
        casts = 0;
    }

    /// Switches automatic use on, which casts at once, and waits until the skill is ready again.
    void CastAndCoolDown(State then) {
        heroState = State::Stand;
        Play("tap SkillAutoButton");
        // A fatal assertion here leaves only this helper; the calling test runs on.
        ASSERT_EQ(casts, 1);
        // Set before the clock moves, so the attempt made when the cool time ends already meets
        // this state.
        heroState = then;
        Advance(User().GetSkill(1, 1)->GetCoolTime() + 1);
    }

    State heroState = State::Stand;
    int casts = 0;
};

TEST_F(SkillSlotTest, AutomaticUseWaitsForTheStateThatSuitsTheSkill) {
    struct Case {
        int skill;
        State unsuited, suited;
        int castsInTheEnd;
    };
    // The heal waits for nothing, so a dead hero refuses it, and a refused cast is not tried again.
    for (const Case& test :
         {Case{ID_Skill::A_FireSword, State::Move, State::Attack, 2},
          Case{ID_Skill::A_Dash, State::Attack, State::Move, 2}, Case{ID_Skill::A_Heal, State::Dead, State::Move, 1}}) {
        SCOPED_TRACE(test.skill);
        Begin(test.skill);
        CastAndCoolDown(test.unsuited);
        EXPECT_EQ(casts, 1);
        heroState = test.suited;
        // Far shorter than waiting out another cool time: a second cast here can only be the
        // attempt left pending. For A_FireSword the count goes from 1 to 2 once Attack is
        // reported.
        Advance(0.25);
        EXPECT_EQ(casts, test.castsInTheEnd);
    }
}

TEST_F(SkillSlotTest, SwitchingAutomaticUseOffCancelsThePendingAttempt) {
    Begin(ID_Skill::A_FireSword);
    CastAndCoolDown(State::Move);
    Play("tap SkillAutoButton");
    // The state that releases this skill in the test above, so an attempt still pending would
    // raise casts to 2.
    heroState = State::Attack;
    Advance(1);
    EXPECT_EQ(casts, 1);
}

TEST_F(SkillSlotTest, APressCastsOnlyAReadySkillAndAnEmptySlotLeadsToTheSkills) {
    Begin(ID_Skill::A_Heal);
    // Begin put the skill in every group, so Skill1 still holds it after the change of group. The
    // sweep marks it as not ready, and the tap is refused.
    Play("tap GroupButton\n expect shown Skill1/sweep\n tap Skill1");
    EXPECT_EQ(casts, 0);
    // Two taps give one cast, because the first starts the cool time that refuses the second.
    Play("until 60 hidden Skill1/sweep\n tap Skill1\n tap Skill1");
    EXPECT_EQ(casts, 1);
    Play("tap Skill2\n expect shown UITap_Main");
}

class PetSlotTest : public GameTest {
protected:
    /// Every group holds the same pets.
    PetSlotTest() {
        const auto save = FixtureSave(Fixture::LateGame);
        std::ranges::fill(save->PetSlots, save->PetSlots.front());
        EnterBattle(save);
        Add<MessageListener>().AddListener<Call_Pet_CreatePet>([this] { ++created; });
    }

    void KillPet(const char* side) {
        auto* pet = BattleWorld::Current().hero->Parent()->Find(side)->GetComponentInChildren<BattlePet>();
        pet->SetDamage(pet->MaxHP() * 2, 0, false, 0);
        ASSERT_TRUE(pet->IsDead());
    }

    int created = 0;
};

TEST_F(PetSlotTest, PetsComeTenSecondsAfterADeathOrAChangeOfGroup) {
    KillPet("Pets");
    // 9.8 and then 0.3 seconds bracket the ten: nothing at 9.8, the pet at 10.1.
    Play("expect count PetSlotFace/fallen = 1\n wait 9.8");
    EXPECT_EQ(created, 0);
    Play("wait 0.3\n expect hidden PetSlotFace/fallen");
    EXPECT_EQ(created, 1);

    Play("tap GroupButton\n wait 9.5\n expect hidden UIBattlePetHpBar");
    EXPECT_EQ(created, 1);
    // 9.5 + 0.6 = 10.1 seconds after the change. All three pets come anew, which takes created
    // from 1 to 4.
    Play("wait 0.6\n expect count UIBattlePetHpBar = 3");
    EXPECT_EQ(created, 4);
}

TEST_F(PetSlotTest, InADuelBothSidesCastAndAFallenPetStaysDead) {
    const auto me = MessageManager::Ask<Get_UserData>().value();
    const auto rival = std::make_shared<Data_User>();
    rival->Load(FixtureSave(Fixture::LateGame));
    MessageManager::SendMessage<Call_Battle_EnterPvPCheck>({.MyData = me, .OtherData = rival});
    Play("until 3 shown UIPvPBattleInfo\n expect hidden CharacterTab");

    // A set ignores how often each side casts, while the comparison below still fails if the
    // ordinary Call_BattleSkill_Action is sent even once.
    std::set<MessageID> casters;
    auto& spy = Add<MessageListener>();
    spy.AddListener<Call_BattleSkill_Action>([&] { casters.insert(Call_BattleSkill_Action); });
    spy.AddListener<Call_PvPBattleSkill_MyAction>([&] { casters.insert(Call_PvPBattleSkill_MyAction); });
    spy.AddListener<Call_PvPBattleSkill_OtherAction>([&] { casters.insert(Call_PvPBattleSkill_OtherAction); });
    Advance(1.2);
    KillPet("Pets");
    Play("expect shown MyTeam/fallen\n wait 11\n expect shown MyTeam/fallen");
    EXPECT_EQ(created, 0);
    EXPECT_EQ(casters, (std::set{Call_PvPBattleSkill_MyAction, Call_PvPBattleSkill_OtherAction}));
    // The listeners refer to the local casters, so the game has to end before that goes out of
    // scope.
    Stop();
}

}  // namespace
