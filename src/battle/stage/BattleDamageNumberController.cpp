#include "battle/stage/BattleDamageNumberController.h"

#include "engine/SceneObject.h"
#include "frame/settings/SettingManager.h"

using enum MessageID;

namespace {

constexpr float NumberHeight = 6.5f;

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
    if (_idle.empty()) _idle.push_back(&Object().AddChild("Number", false).AddComponent<FloatingText>());
    FloatingText& number = *_shown.emplace_back(_idle.front());
    _idle.pop_front();

    number.Style = style;
    number.Text = text;
    number.Object().SetPosition(damageMsg.Target->Position() + Vec3::Up() * NumberHeight);
    number.Object().SetActive(true);
}

void BattleDamageNumberController::Update() {
    while (!_shown.empty() && _shown.front()->Age() >= FloatingText::LifeSeconds) {
        _idle.emplace_back(_shown.front())->Object().SetActive(false);
        _shown.pop_front();
    }
}
