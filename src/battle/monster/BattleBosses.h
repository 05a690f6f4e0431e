#pragma once

#include "battle/monster/BattleMonster.h"
#include "rules/Data_Loot.h"

/// The boss of a boss mode. It stands where it was placed and loses no HP: hits make it drop loot instead, and the
/// more digits a hit has, the better the drop.
class BattleMonster_GreatBoss : public BattleMonster {
protected:
    bool IsRooted() const override { return true; }
    void SetDamageImpl(const BigInt& attackPoint, int critical, bool pet, float distance) override;
    void SetSkillDamageImpl(const BigInt& attackPoint, bool pet, float backwardDistance) override;

    virtual void DropLoot(int checkRateValue) = 0;
    void DropLootBy(std::shared_ptr<Data_Loot::ILootDropInfo> strategy);

private:
    void RollLoot(const BigInt& attackPoint, bool pet);
};

class BattleMonster_BossDragon : public BattleMonster_GreatBoss {
    void DropLoot(int checkRateValue) override;

    std::shared_ptr<Data_Loot::LootInfo_DragonNest> _lootInfo_DragonNest =
        std::make_shared<Data_Loot::LootInfo_DragonNest>();
};

class BattleMonster_BossRockGolem : public BattleMonster_GreatBoss {
    void DropLoot(int checkRateValue) override;

    std::shared_ptr<Data_Loot::LootInfo_DarkArmory> _lootInfo_DarkArmory =
        std::make_shared<Data_Loot::LootInfo_DarkArmory>();
};

/// Reports every hit for the board. It bites or claws, and summons minions after each claw.
class BattleMonster_WorldBoss : public BattleMonster_GreatBoss {
    void UpdateImpl() override;
    void ChangeState(State state) override;
    void StartAttack() override;
    void LandAttack() override;
    void SetDamageImpl(const BigInt& attackPoint, int critical, bool pet, float distance) override;
    void SetSkillDamageImpl(const BigInt& attackPoint, bool pet, float backwardDistance) override;
    void DropLoot(int checkRateValue) override;

    void Ani_Attack_01();
    void Ani_Attack_02();
    void Ani_Summon();

    std::shared_ptr<Data_Loot::LootInfo_WorldBoss> _lootInfo_WorldBoss =
        std::make_shared<Data_Loot::LootInfo_WorldBoss>();
    float _summonDuration = 0;
    /// The running attack is the claw.
    bool _forceCritical = false;
};
