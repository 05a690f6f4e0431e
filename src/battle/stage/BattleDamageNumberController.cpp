#include "battle/stage/BattleDamageNumberController.h"

#include <algorithm>
#include <array>

#include "battle/Field.h"
#include "engine/SceneObject.h"
#include "frame/settings/SettingManager.h"

using enum MessageID;

namespace {

constexpr float NumberHeight = 6.5f;
/// A number keeps its lane until it has risen about a line. A number that finds every lane of its spot taken goes
/// into the one taken longest ago, over a number that has nearly risen out of its way.
constexpr float LaneHoldSeconds = 0.55f;
constexpr int Lanes = 6;
/// Fighters closer than this share their lanes: a hero and the monster it fights stand an attack's reach apart, and
/// under an open tab the camera is far enough away for neighbours in a crowd to cover each other's numbers.
constexpr float NearSqrDistance = 5 * 5;

}  // namespace

void BattleDamageNumberController::AddMessageListener() {
    const auto damageIn = [this](Style style) {
        return [this, style](const Msg_Damage& hit) { SetDamage(hit, style); };
    };
    AddListener<Call_Battle_BlockText>([this](const Msg_Damage& hit) { SetBlock(hit, Block); });
    AddListener<Call_Battle_PetDamageText>(damageIn(Pet));
    AddListener<Call_Battle_HeroDamageText>(damageIn(Hero));
    AddListener<Call_Battle_HeroMissDamageText>([this](const Msg_Damage& hit) { SetMissDamage(hit, Hero); });
    AddListener<Call_Battle_MonsterDamageText>(damageIn(Monster));
    AddListener<Call_Battle_MonsterSkillDamageText>(damageIn(Skill));
    AddListener<Call_Battle_MonsterCriticalDamageText>(damageIn(Critical));
    AddListener<Call_Battle_MonsterSuperCriticalDamageText>(damageIn(SuperCritical));
    AddListener<Call_Battle_MonsterHyperCriticalDamageText>(damageIn(HyperCritical));
    AddListener<Call_Battle_MonsterMissDamageText>([this](const Msg_Damage& hit) { SetMissDamage(hit, Monster); });
}

void BattleDamageNumberController::Show(const Msg_Damage& damageMsg, const std::string& text, Style style) {
    if (!SettingManager::DamageShow() || !damageMsg.Target) return;
    const Vec3 spot = damageMsg.Target->Position();
    const int lane = ChooseLane(spot);
    if (_idle.empty()) _idle.push_back(&Object().AddChild("Number", false).AddComponent<FloatingText>());
    FloatingText& number = *_idle.front();
    _idle.pop_front();

    number.Style = style;
    number.Text = text;
    number.Lane = lane;
    _shown.push_back({&number, spot});
    number.Object().SetPosition(spot + Vec3::Up() * NumberHeight);
    number.Object().SetActive(true);
}

int BattleDamageNumberController::ChooseLane(Vec3 spot) const {
    // How long ago each lane of this spot was last taken; a free lane counts as taken for ever.
    std::array<float, Lanes> since;
    since.fill(LaneHoldSeconds);
    for (const auto& [text, over] : _shown) {
        if (Field::FlatSqrDistance(over, spot) > NearSqrDistance) continue;
        float& lane = since[static_cast<size_t>(text->Lane)];
        lane = std::min(lane, text->Age());
    }
    return static_cast<int>(std::ranges::max_element(since) - since.begin());
}

void BattleDamageNumberController::Update() {
    while (!_shown.empty() && _shown.front().text->Age() >= FloatingText::LifeSeconds) {
        _idle.emplace_back(_shown.front().text)->Object().SetActive(false);
        _shown.pop_front();
    }
}
