/*
 * Decides where and when a skill's shots are placed. Volleys start one delayed routine per shot
 * and leave the point to PlaceShot, while the other shapes shoot directly, or only make the caster
 * dash. Each ends with Stop, which cancels shots still waiting, so it has to come after the last
 * one.
 */
#include "battle/skill/SkillShapes.h"

#include "battle/Feedback.h"
#include "battle/Field.h"
#include "battle/hero/BattleArenaHero.h"
#include "engine/Wait.h"
#include "frame/define/GameDefine.h"
#include "rules/Data_Skill.h"

namespace {

constexpr float Reach = GameDefine::Battle_AttackRange;
/// Shots keep this far from the caster on each axis.
constexpr float Clearance = Reach / 2;

float OffsetAround(float space) {
    const float offset = Random::Range(0.0f, space) - space / 2;
    // Small offsets are pushed out to Clearance and keep their sign. With a Clearance of 1 and a
    // space of 6, a draw of 3.4 gives 0.4 and becomes 1, while a draw of 1 gives -2 and stays.
    return offset < 0 ? std::min(offset, -Clearance) : std::max(offset, Clearance);
}

}  // namespace

void BattleSkill_Volley::PlayImpl() {
    _beginPos = CasterModel().Position();
    const int count = _skillData->AttackCount();
    for (int index = 0; index < count; ++index) StartRoutine(PlaceShotLater(index));
    // One delay after the last shot: three shots 0.5 s apart fall at 0, 0.5 and 1, and the stop at
    // 1.5.
    StartRoutine(Stop(static_cast<float>(count) * _skillData->AttackDelay()));
}

Task<> BattleSkill_Volley::PlaceShotLater(int index) {
    co_await WaitSeconds(static_cast<float>(index) * _skillData->AttackDelay());
    PlaceShot(index);
}

void BattleSkill_Volley::DropOnto(Vec3 end) {
    constexpr float Height = GameDefine::Battle_FxStartMinY;
    switch (Dir) {
        case Type_Dir::Top: return Shoot(end + Vec3{0, Height, 0}, end);
        case Type_Dir::DiagonalLine: return Shoot(end + Vec3{-2 * Reach, Height, -2 * Reach}, end);
        default: return Shoot(end, end);
    }
}

Vec3 BattleSkill_Volley::GetAroundEnd() const {
    const float space = _skillData->Space();
    return _beginPos + Vec3{OffsetAround(space), 0, OffsetAround(space)};
}

void BattleSkill_Around::PlaceShot(int index) {
    if (Dir != Type_Dir::AroundShot && Dir != Type_Dir::AroundShot2) return DropOnto(GetAroundEnd());
    const float sweep = Dir == Type_Dir::AroundShot ? 360 : 720;
    // Eight shots in one turn are 45 degrees apart, so index 3 flies at 135. In two turns they are
    // 90 apart, and index 4 repeats the direction of index 0.
    const float degrees = sweep / static_cast<float>(_skillData->AttackCount()) * static_cast<float>(index);
    const Vec3 start = _beginPos + Vec3::Right() * Clearance;
    Shoot(start, start + Quat::AngleAxis(degrees, Vec3::Up()) * Vec3::Forward() * _skillData->Space());
}

void BattleSkill_AroundFront::PlaceShot(int) {
    // Read at each shot, unlike _beginPos, which stays where the cast began.
    DropOnto(_battleAttacker->GetTransform().Position() + CasterModel().Forward() * (2 * Reach));
}

void BattleSkill_AroundTarget::PlaceShot(int) {
    const auto* hero = dynamic_cast<BattleArenaHero*>(_battleAttacker.Get());
    if (!hero || !hero->EnemyController()) return;
    const float space = _skillData->Space();
    // The range is passed squared, so a Space of 6 goes in as 36. With no enemy inside, this shot
    // is skipped and the later ones still come.
    if (const IBattleTarget* enemy = hero->EnemyController()->GetEnemy(hero->Object().Position(), space * space)) {
        DropOnto(Field::PositionOf(*enemy));
    }
}

Task<> BattleSkill_StraightLine::March() {
    // Fixed at the start, so a caster that turns does not bend the line. With a Space of 2, three
    // shots land 2, 4 and 6 ahead.
    const Vec3 stride = CasterModel().Forward() * _skillData->Space();
    Vec3 point = CasterModel().Position();
    for (int left = std::max(_skillData->AttackCount(), 1); left > 0; --left) {
        point += stride;
        Shoot(point, point);
        co_await WaitSeconds(_skillData->AttackDelay());
    }
    Stop();
}

void BattleSkill_StraightShot::PlayImpl() {
    const Vec3 start = CasterModel().Position();
    Shoot(start, start + CasterModel().Forward() * _skillData->Space());
    Stop();
}

void BattleSkill_Front::PlayImpl() {
    Shoot(CasterModel().Position(), CasterModel().Position(), CasterModel().Rotation());
    Stop();
}

void BattleSkill_Dash::PlayImpl() {
    _battleAttacker->DashAttack();
    Feedback::PlayFxOn(Feedback::Fx_Dash, CasterModel());
    Stop();
}
