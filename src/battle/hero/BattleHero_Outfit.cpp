/*
 * Loads the pieces of a hero's outfit and hangs them on the figure. Each slot holds at most one
 * model, and Attach releases the old one when the new one is ready. Loads run side by side and may
 * finish in any order, so each change ends in UpdateVisibility, which works out from the slots
 * what is to be seen.
 */
#include "battle/hero/BattleHero.h"
#include "engine/Log.h"
#include "engine/Wait.h"
#include "frame/ResourceLoad.h"
#include "frame/define/ConstantSets.h"
#include "rules/Data_Costume.h"
#include "rules/Data_Equipment.h"
#include "rules/IPlayerRecord.h"

namespace {

// The slot is emptied before the release, so it never points to a released model.
void Release(Handle<SceneObject>& slot) { ResourceLoad::ReleaseInstance(std::exchange(slot, nullptr)); }

void Attach(Handle<SceneObject>& slot, SceneObject& model, SceneObject& point) {
    Release(slot);
    model.SetParent(point);
    slot = &model;
}

}  // namespace

Task<> BattleHero::SetRenderTextureMode() {
    while (!_hair) co_await NextFrame();
    _renderTextureMode = true;
    _hair->Layer = ID_Layer::RenderTexture;
    UpdateVisibility();
}

// The costume is taken by value, which keeps it alive while the load is awaited. If the load
// fails, the old piece stays on.
Task<> BattleHero::Equip(std::shared_ptr<const Data_Costume> costume) {
    if (!costume) co_return;
    SceneObject* model = co_await LoadModel(costume->ResourceName());
    if (!model) co_return;

    switch (costume->Type()) {
        case Type_Costume::Head:
            // Takes effect in UpdateVisibility below.
            _hairActive = !costume->IsHairOff();
            Attach(_head, *model, Head);
            break;
        case Type_Costume::Body:
            co_await ChangeBody(model);
            // The extra body part belongs to the former costume, so it goes even if the new one
            // has none.
            ReleaseSubBody();
            if (costume->Sub_ResourceName().empty()) break;
            if (SceneObject* subBody = co_await LoadModel(costume->Sub_ResourceName())) {
                Attach(_sub_body_object, *subBody, Object());
                _sub_animator = subBody->GetComponent<BattleHero_Sub>()->GetAnimator();
            }
            break;
        case Type_Costume::Etc: Attach(_back, *model, Back); break;
        case Type_Costume::Weapon: Attach(_rightHand.costume, *model, RightHand); break;
        case Type_Costume::Shield: Attach(_leftHand.costume, *model, LeftHand); break;
        // There is no slot for this value, so the loaded model has to be given back here.
        case Type_Costume::Max: ResourceLoad::ReleaseInstance(model); break;
    }
    UpdateVisibility();
}

Task<> BattleHero::Equip(std::shared_ptr<const Data_Equipment> equipment) {
    // Rings aren't shown on the figure.
    if (equipment->Type() == Type_Equipment::Ring) co_return;
    SceneObject* model = co_await LoadModel(equipment->ResourceName());
    if (!model) co_return;

    const bool sword = equipment->Type() == Type_Equipment::Sword;
    // A sword goes to the right hand, other equipment to the left. It has a slot apart from the
    // hand's costume, so both can be loaded at once.
    Attach((sword ? _rightHand : _leftHand).equipment, *model, sword ? RightHand : LeftHand);
    UpdateVisibility();
}

Task<> BattleHero::Unequip(std::shared_ptr<const Data_Costume> costume) {
    switch (costume->Type()) {
        case Type_Costume::Head:
            _hairActive = true;
            Release(_head);
            break;
        case Type_Costume::Body:
            // The bare body is loaded like a costume. If that fails, the old look stays, but the
            // extra part is still removed.
            if (SceneObject* model = co_await LoadModel(HeroAsset::BareBody)) co_await ChangeBody(model);
            Log::Info("UnequipUnequipUnequip");
            if (_sub_body_object) Log::Info("_sub_body_object");
            ReleaseSubBody();
            break;
        case Type_Costume::Etc: Release(_back); break;
        case Type_Costume::Weapon: Release(_rightHand.costume); break;
        case Type_Costume::Shield: Release(_leftHand.costume); break;
        case Type_Costume::Max: break;
    }
    UpdateVisibility();
}

// Starts a load for each worn piece and returns without waiting. It takes nothing off.
void BattleHero::Dress(const IPlayerRecord& player) {
    for (const auto& equipment : player.Equipments()) {
        if (equipment->IsEquip()) Run(Equip(equipment));
    }
    for (const auto& costume : player.Costumes()) {
        if (costume->IsEquip()) Run(Equip(costume));
    }
}

// Works at once, without a load: the bare body is set by name. The hair isn't released, only made
// visible again, since it is no part of the outfit.
void BattleHero::Undress() {
    for (auto* slot :
         {&_head, &_back, &_leftHand.equipment, &_leftHand.costume, &_rightHand.equipment, &_rightHand.costume}) {
        Release(*slot);
    }
    ReleaseSubBody();
    _body.Model = HeroAsset::BareBody;
    _hairActive = true;
    UpdateVisibility();
}

Task<> BattleHero::LoadHair() {
    if (SceneObject* hair = co_await LoadModel(HeroAsset::Hair)) Attach(_hair, *hair, Head);
    // A head costume that hides the hair may have been loaded first.
    UpdateVisibility();
}

Task<SceneObject*> BattleHero::LoadModel(std::string address) {
    SceneObject* model = co_await ResourceLoad::GetObject(std::move(address));
    // Null after a failed load is passed on, and the callers test for it.
    if (model && _renderTextureMode) model->Layer = ID_Layer::RenderTexture;
    co_return model;
}

// The loaded model only lends its look to the figure. It waits out of sight, and goes with the figure if that goes.
Task<> BattleHero::ChangeBody(Handle<SceneObject> model) {
    model->SetActive(false);
    model->SetParent(Object());
    co_await NextFrame();
    _body.Model = model->GetComponentInChildren<Visual>()->Model;
    Release(model);
}

void BattleHero::ReleaseSubBody() {
    Release(_sub_body_object);
    // The animator sits on the part just released and must not outlive it.
    _sub_animator = nullptr;
}

void BattleHero::UpdateVisibility() {
    if (_hair) _hair->SetActive(_hairActive);
    for (const Hand* hand : {&_leftHand, &_rightHand}) {
        // A costume hides the equipment in the same hand without unloading it, so a sword shows
        // again as soon as the weapon costume is gone.
        if (hand->equipment) hand->equipment->SetActive(!hand->costume);
    }
}
