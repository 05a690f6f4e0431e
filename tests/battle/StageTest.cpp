/*
 * Plays short stretches of a battle in the headless rig and checks what is drawn, credited or
 * logged afterwards. The asset and skill tests walk the tables and compare them with one built
 * copy of each registered prefab. The other tests set up a stage through the fixture, send
 * messages or hurt fighters directly, let a set time pass and then look at the scene. Results
 * therefore depend on elapsed time, and the waits within one test add up.
 */
#include <fmt/format.h>

#include <functional>
#include <set>

#include "battle/BattleTest.h"
#include "battle/loot/BattleLootController.h"
#include "battle/skill/HitVolumes.h"
#include "battle/skill/SkillActions.h"
#include "battle/skill/SkillShapes.h"
#include "engine/Assets.h"
#include "engine/Numbers.h"
#include "engine/Trigger.h"
#include "frame/define/GameDefine.h"
#include "frame/settings/SettingManager.h"
#include "rules/Item.h"
#include "tables/PetSkill.h"
#include "tables/Skill.h"

namespace {

/// The kind of pet skill that casts a skill of the skill table.
constexpr int PetAttackSkill = 1;

}  // namespace

/// The hero idles, so that only the test makes things happen.
class StageTest : public BattleTest {
protected:
    // Rewrites the training stage's loot table before Start, so that the stage begins with exactly
    // these rows; an empty list leaves it without loot rows. The rows differ only in kind and id,
    // which the table holds as floats. Credits are recorded from the listener's registration
    // onwards, so call this before the first kill.
    void StartWithLoot(std::initializer_list<std::pair<Type_Item, int>> items) {
        stages[TrainingStage].loots.clear();
        for (const auto& [kind, id] : items) {
            stages[TrainingStage].loots.push_back({static_cast<float>(kind), static_cast<float>(id), 1, 10000});
        }
        Start();
        Hero().ChangeStateSkill(Type_AttackerState::Ready);
        Isolate({1000, 0, 1000});
        On<Event_Battle_LootItemGet>([this](const auto& item) { credited.push_back(item->Type()); });
    }

    // Item types in the order their credit messages arrived. Tests compare the whole list, so a
    // second credit or a swapped order fails them.
    std::vector<Type_Item> credited;
};

TEST_F(StageTest, EveryAssetBuildsAndEverySkillHasItsAssets) {
    Start();
    Assets& assets = Assets::Instance();
    for (const auto& skill : Table::Skill::Entities()) {
        // Either name may be empty, which counts as having no prefab; any other name must be a
        // registered address.
        for (const std::string& name : {skill.skill_prefab_name, skill.action_prefab_name}) {
            EXPECT_TRUE(name.empty() || assets.Contains(name)) << name;
        }
    }
    auto& pool = Add<AddressablesObjectSpawnPool>();
    // One copy per address makes the child count comparable with the address count, so a prefab
    // that fails to build shows up as a missing child.
    for (const std::string& address : assets.Addresses()) pool.PreSpawn(address, 1);
    Step();
    EXPECT_EQ(pool.Object().ChildCount(), std::ssize(assets.Addresses()));
}

TEST_F(StageTest, HealsAndSelfBuffsTouchNobodyAndPetsCastOnlyWhatAPetCan) {
    // A pet plays the rows of its own kind and those its attack skill names.
    std::set<int> petSkills;
    // Both sources go into one set, so a skill that is a pet row and is also named by an attack
    // skill counts once.
    for (const auto& skill : Table::Skill::Entities()) {
        if (skill.type == ToIndex(Type_Skill::Pet)) petSkills.insert(skill.Index);
    }
    for (const auto& petSkill : Table::PetSkill::Entities()) {
        if (petSkill.type == PetAttackSkill) petSkills.insert(petSkill.skill_id);
    }
    Start();
    auto& pool = Add<AddressablesObjectSpawnPool>();
    for (const std::string& address : Assets::Instance().Addresses()) pool.PreSpawn(address, 1);
    Step();
    // Finds the pooled copy by its object name. It gives null when no child bears that name, so
    // callers must check before they use the result.
    const auto built = [&](const std::string& address) -> const SceneObject* {
        for (const SceneObject* object : pool.Object().Children()) {
            if (object->Name == address) return object;
        }
        return nullptr;
    };

    int selfOnly = 0;
    for (const auto& skill : Table::Skill::Entities()) {
        SCOPED_TRACE(fmt::format("skill {}", skill.Index));
        const SceneObject* shape = built(skill.skill_prefab_name);
        const SceneObject* action = built(skill.action_prefab_name);
        // Stays null without an action prefab. The casts below then give null too, so such a skill
        // skips the sphere check without being dereferenced.
        const auto* hit = action ? action->GetComponentInChildren<BattleSkill_ActionHit_Base>() : nullptr;
        // A sphere would make them hurt the enemies they touch.
        if (dynamic_cast<const BattleSkill_ActionHit_Heal*>(hit) ||
            dynamic_cast<const BattleSkill_ActionHit_SelfBuff*>(hit)) {
            ++selfOnly;
            EXPECT_EQ(hit->Object().GetComponent<SphereTrigger>(), nullptr);
        }
        if (!petSkills.contains(skill.Index)) continue;
        // Ends the whole test at the first pet skill that lacks a part, because the checks below
        // dereference all three.
        ASSERT_TRUE(shape && action && hit);
        EXPECT_FALSE(shape->GetComponent<BattleSkill_Dash>());
        EXPECT_FALSE(shape->GetComponent<BattleSkill_AroundTarget>());
        EXPECT_FALSE(action->GetComponent<BattleSkill_Action_Whirlwind>());
        EXPECT_FALSE(dynamic_cast<const BattleSkill_ActionHit_SelfBuff*>(hit));
    }
    // Guards against a loop that passes because it met no such skill: if the casts stopped
    // matching, the sphere check would never run.
    EXPECT_GE(selfOnly, 6) << "Heal and the five buffs";
    EXPECT_GE(petSkills.size(), 3u);
}

TEST_F(StageTest, LootLandsWhereTheMonsterFellAndIsCreditedOnce) {
    constexpr int UniqueRing = 72;
    // The ticket row is there to leave no trace: neither the drawn names nor the credits below
    // contain it.
    StartWithLoot({{Type_Item::Equipment, UniqueRing}, {Type_Item::Ticket_Exp, 0}, {Type_Item::Gold, 0}});
    BattleMonster& monster = Isolate({8, 0, 8});
    Kill(monster);
    // Moves the body after the kill. Loot that followed it would lie about 22.6 units from the
    // place of death and miss the limit of 3 below.
    monster.Object().SetPosition({-8, 0, -8});
    Play(0.6);
    EXPECT_EQ(Drawn("Loot_"), (Names{"Loot_Beam1", "Loot_Equipment", "Loot_Gold", "Loot_Shadow", "Loot_Shadow"}));
    const BattleLoot& ring = Find<BattleLoot>();
    EXPECT_LT(Distance(ring.Root.Position(), {8, 0, 8}), 3);
    EXPECT_EQ(ring.ItemRoot.Child(0).LocalScale.x, 20);

    // Returns at the first credit. The stage then ends, and after three more seconds the list must
    // still hold one entry for each of the two items, with nothing left on screen.
    ASSERT_TRUE(Await(Event_Battle_LootItemGet, 1.2));
    Send<Event_Battle_StageOver>();
    Play(3);
    EXPECT_EQ(credited, (std::vector{Type_Item::Gold, Type_Item::Equipment}));
    EXPECT_EQ(Drawn("Loot_"), Names{});
}

TEST_F(StageTest, APausedGameTakesLandedLootOffTheGroundOnTimeButFliesItOnlyOnceItRunsAgain) {
    constexpr int UniqueRing = 72;
    StartWithLoot({{Type_Item::Equipment, UniqueRing}, {Type_Item::Gold, 0}});
    Kill(Isolate({8, 0, 8}));
    Play(0.6);
    ASSERT_EQ(Drawn("Loot_"), (Names{"Loot_Beam1", "Loot_Equipment", "Loot_Gold", "Loot_Shadow", "Loot_Shadow"}));
    // Game time stops here, while Play goes on passing real time. The changes below therefore show
    // that resting on the ground is measured in real time.
    Time::SetTimeScale(0);
    // Gold rests 1 s, equipment 1.5 s, from their landings within 0.5 s of the kill.
    const struct {
        double seconds;
        Names drawn;
    } pauses[] = {
        {0.3, {"Loot_Beam1", "Loot_Equipment", "Loot_Gold", "Loot_Shadow", "Loot_Shadow"}},
        {0.7, {"Loot_Beam1", "Loot_Equipment", "Loot_Gold", "Loot_Shadow"}},
        {1.0, {"Loot_Equipment", "Loot_Gold"}},
    };
    // The waits add up to checks about 0.9, 1.6 and 2.6 s after the kill. Gold is due off the
    // ground by 1.5 s and loses its shadow; the ring is due by 2.0 s and loses its shadow and the
    // beam.
    for (const auto& [seconds, drawn] : pauses) {
        Play(seconds);
        EXPECT_EQ(Drawn("Loot_"), drawn) << seconds;
    }
    // Both items have left the ground but are still drawn and not credited, since their flight
    // needs game time.
    EXPECT_EQ(credited, std::vector<Type_Item>{});
    Time::SetTimeScale(1);
    Play(0.3);
    EXPECT_EQ(credited, (std::vector{Type_Item::Gold, Type_Item::Equipment}));
}

TEST_F(StageTest, PumpkinsDropDuringTheEventUpToTheDaysCap) {
    // One below the cap leaves room for a single pumpkin, so the second kill during the event must
    // yield none.
    save->Event_DayPunkinCount = GameDefine::MaxEvent_PumpkinCount - 1;
    StartWithLoot({{Type_Item::Gold, 0}});
    const auto pumpkinsOfAKill = [this] {
        // Emptied first, so that the count belongs to this kill alone.
        credited.clear();
        Kill(*Monsters().at(0));
        Play(2);
        return std::ranges::count(credited, Type_Item::Event_Pumpkin);
    };
    // Has to come before the listener below, which stays registered and answers yes from then on.
    EXPECT_EQ(pumpkinsOfAKill(), 0);
    On<Get_Event_Halloween_Enable>([](const auto& answer) { answer(true); });
    EXPECT_EQ(pumpkinsOfAKill(), 1);
    EXPECT_EQ(pumpkinsOfAKill(), 0);
}

TEST_F(StageTest, TheCameraFollowsTheHeroTheModeAndThePlayersSettings) {
    StartWithLoot({});
    const Camera& camera = *BattleWorld::Current().camera;
    SceneObject& rig = *camera.Object().Parent();
    // Starting from the origin makes the step measurable: with the hero at (15, 0, -30), one step
    // brings the rig a fifteenth of the way, to (1, 0, -2).
    rig.SetPosition({});
    Hero().Object().SetPosition({15, 0, -30});
    Step();
    EXPECT_LT(Distance(rig.Position(), {1, 0, -2}), 1e-4);

    const Vec3 rest = camera.Object().LocalPosition;
    // Off comes first: a shake already under way would move the camera from its rest position and
    // spoil that check.
    for (const bool shake : {false, true}) {
        SettingManager::SetCameraShake(shake);
        Send<Call_Effect_ShakeCamera_Power2>();
        Step();
        EXPECT_EQ(camera.Object().LocalPosition != rest, shake);
    }

    Send<Event_Battle_CameraFovChange>(1);
    Play(0.2);
    EXPECT_EQ(camera.FieldOfView, 55);
    // The shake sent above has run out within these 0.2 s and left no offset behind.
    EXPECT_EQ(camera.Object().LocalPosition, rest);
    Send<Event_Battle_MainTap_Show>();
    Enter(Type_Stage::DragonNest);
    EXPECT_EQ(camera.FieldOfView, 30);
    EXPECT_EQ(camera.Rect.y, 0.6f);
    // Hiding the tab must undo both the view angle and the raised viewport, back to the default
    // rectangle.
    Send<Event_Battle_MainTap_Hide>();
    EXPECT_EQ(camera.FieldOfView, 60);
    EXPECT_EQ(camera.Rect, Viewport{});
}

TEST_F(StageTest, EffectsLastAsLongAsAskedAndAMissingOneIsLogged) {
    StartWithLoot({});
    // The checks fall at 0.4, 2.9 and 3.1 s. The heal ends at its own 0.5 s, the effect without a
    // duration between the last two checks, and the one with AutoDestory off is still there at the
    // end.
    Send<Call_Battle_Fx>({.FxName = "Fx_Heal", .Duration = 0.5f});
    Send<Call_Battle_Fx>({.FxName = "Fx_Dead"});
    Send<Call_Battle_Fx>({.FxName = "Fx_Dash", .Parent = &Hero().Object(), .AutoDestory = false});
    Send<Call_Battle_Fx>({.FxName = "Fx_Nothing"});
    Play(0.4);
    EXPECT_EQ(Drawn("Fx_"), (Names{"Fx_Dash", "Fx_Dead", "Fx_Heal"}));
    Play(2.5);
    EXPECT_EQ(Drawn("Fx_"), (Names{"Fx_Dash", "Fx_Dead"}));
    Play(0.2);
    EXPECT_EQ(Drawn("Fx_"), Names{"Fx_Dash"});
    EXPECT_EQ(TakeErrors().back(), "PlayFx:Fx_Nothing");
}

TEST_F(StageTest, NumbersTakeTheStyleOfTheHitAndStackOverTheirSpotUnlessSwitchedOff) {
    StartWithLoot({});
    BattleMonster& monster = *Monsters()[0];
    // Makes eight numbers within one frame, so none has risen before the next appears, and lists
    // them as style:text@lane. The closing second clears the screen for the next call.
    const auto shown = [&] {
        for (int critical = 0; critical <= 3; ++critical) monster.SetDamage(7, critical, false, 0);
        monster.SetDamage(8, 2, true, 0);
        monster.SetSkillDamage(9, false, 0);
        monster.SetDamageMiss();
        Hero().SetDamageMiss();
        std::string texts;
        for (const FloatingText* text : FloatingText::AllEnabled()) {
            texts += fmt::format("{}:{}@{} ", text->Style, text->Text, text->Lane);
        }
        Play(1);
        return texts;
    };
    // Six lanes over the monster, and what comes on top of them goes into the first again; the hero, far away, has a
    // stack of its own.
    EXPECT_EQ(shown(), "1:7@0 3:7@1 4:7@2 5:7@3 6:8@4 2:9@5 1:Miss@0 0:Miss@0 ");
    // Lists text and lane after the given hits, which may play time between them, then clears the
    // screen as above.
    const auto lanes = [&](const std::function<void()>& hits) {
        hits();
        std::string shown;
        for (const FloatingText* text : FloatingText::AllEnabled())
            shown += fmt::format("{}@{} ", text->Text, text->Lane);
        Play(1);
        return shown;
    };
    // A number gives up its lane once it has risen a line.
    EXPECT_EQ(lanes([&] {
                  monster.SetDamage(1, 0, false, 0);
                  Play(0.3);
                  monster.SetDamage(2, 0, false, 0);
                  // After 0.3 s the first number still holds lane 0, so the second takes lane 1.
                  // At 0.6 s lane 0 is free again for the third.
                  Play(0.3);
                  monster.SetDamage(3, 0, false, 0);
              }),
              "1@0 2@1 3@0 ");
    // With every lane taken, a number goes into the one taken longest ago.
    EXPECT_EQ(lanes([&] {
                  for (int hit = 1; hit <= 6; ++hit) {
                      monster.SetDamage(hit, 0, false, 0);
                      Play(0.1);
                  }
                  // This hit takes lane 0, which leaves lane 1 as the one taken longest ago, so
                  // the eighth goes there.
                  monster.SetDamage(7, 0, false, 0);
                  monster.SetDamage(8, 0, false, 0);
              }),
              "1@0 2@1 3@2 4@3 5@4 6@5 7@0 8@1 ");
    // Fighters that stand close share their lanes.
    monster.Object().SetPosition(Hero().Object().Position() + Vec3{2, 0, 0});
    EXPECT_EQ(lanes([&] {
                  monster.SetDamage(1, 0, false, 0);
                  Hero().SetDamageMiss();
              }),
              "1@0 Miss@1 ");
    // Away again, so that it does not strike the hero while nothing is to be shown.
    monster.Object().SetPosition({1000, 0, 1000});
    Play(1);
    SettingManager::SetDamageShow(false);
    // Repeats the same eight hits, misses included, and expects no number at all.
    EXPECT_EQ(shown(), "");
}
