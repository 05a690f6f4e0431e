#pragma once

#include "battle/skill/BattleSkillBase.h"

/// A shape that places its shots one AttackDelay apart.
class BattleSkill_Volley : public BattleSkillBase {
public:
    /// Where a shot comes from. The last two fly outward from the caster, over one turn or two.
    enum class Type_Dir { Top, DiagonalLine, Ground, AroundShot, AroundShot2 };

    Type_Dir Dir = Type_Dir::Top;

protected:
    void PlayImpl() override;
    virtual void PlaceShot(int index) = 0;

    void DropOnto(Vec3 end);
    /// A random point around the place of the cast, never on top of it.
    Vec3 GetAroundEnd() const;

    Vec3 _beginPos;

private:
    Task<> PlaceShotLater(int index);
};

/// Rains around the caster, or fans out from it.
class BattleSkill_Around : public BattleSkill_Volley {
    void PlaceShot(int index) override;
};

/// Rains around the caster.
class BattleSkill_AroundShot : public BattleSkill_Volley {
    void PlaceShot(int) override { DropOnto(GetAroundEnd()); }
};

/// Lands ahead of wherever the caster faces at each shot.
class BattleSkill_AroundFront : public BattleSkill_Volley {
    void PlaceShot(int index) override;
};

/// Strikes random enemies nearby. Only a hero in the arena knows its enemies; for others nothing is placed.
class BattleSkill_AroundTarget : public BattleSkill_Volley {
    void PlaceShot(int index) override;
};

/// Marches away from the caster, one Space a shot.
class BattleSkill_StraightLine : public BattleSkillBase {
    void PlayImpl() override { StartRoutine(March()); }
    Task<> March();
};

/// One shot that flies straight ahead.
class BattleSkill_StraightShot : public BattleSkillBase {
    void PlayImpl() override;
};

/// One shot on the caster, turned as the caster is.
class BattleSkill_Front : public BattleSkillBase {
    void PlayImpl() override;
};

/// No shot: the caster leaps at its target.
class BattleSkill_Dash : public BattleSkillBase {
    void PlayImpl() override;
};
