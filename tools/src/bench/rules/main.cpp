/*
 * Builds a hero from a capped save with pets, passives and buffs, then times a full stat update
 * and a single attack roll on it.
 */
#include <benchmark/benchmark.h>

#include "bench/Figure.h"
#include "fixtures/FixtureSave.h"
#include "player/Data_User.h"
#include "rules/Data_Ability.h"
#include "rules/Data_Buff.h"
#include "rules/Data_Skill.h"
#include "rules/IPassiveSkills.h"
#include "support/Sandbox.h"

namespace {

// Answers every index with the same skill, so whichever passive is asked for, the boss damage one
// comes back.
struct BossBonus : IPassiveSkills {
    std::shared_ptr<Data_Skill> skill;
    std::shared_ptr<Data_Skill> GetPassive(int) const override { return skill; }
};

}  // namespace

// The dearest case: a hero at every cap with all pets and two buffs, whose every hit on a boss is hyper critical.
int main() {
    Sandbox sandbox;
    const auto user = std::make_shared<Data_User>();
    user->Load(FixtureSave(Fixture::Capped));
    Data_Ability& hero = *user->AbilityData();
    const auto pets = std::make_shared<RecordList<Data_Pet>>(user->Pets());
    const auto passives = std::make_shared<BossBonus>();
    passives->skill = user->Skills().at(IPassiveSkills::Passive_BossAddDamage);
    hero.SetPetSkill(pets);
    hero.UpdatePassiveSkill(user->Skills());
    hero.SetAllAdBuff();
    hero.Reset(passives, true);
    hero.AddBuff(std::make_shared<Data_Buff>(Type_Stat::AddAttack2, 500, 10));
    hero.AddBuff(std::make_shared<Data_Buff>(Type_Stat::AddMoveSpeed, 300, 10));

    // The whole set-up comes first, so each call works on the same pets, passives and buffs. A
    // call of 0.000002 s prints as 2 us.
    PrintFigure("stat_recompute_us", SecondsPerCall(20'000, [&] { hero.UpdateStat(); }) * 1e6, "us");
    const auto roll = [&] {
        // Starts at zero for each roll, so nothing carries over from the one before.
        int critical = 0;
        benchmark::DoNotOptimize(hero.GetResultAttackPoint(true, critical));
    };
    PrintFigure("attack_roll_ns", SecondsPerCall(100'000, roll) * 1e9, "ns");
}
