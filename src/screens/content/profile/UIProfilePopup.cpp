/*
 * Holds what the profile windows share: the lists of gear cells and the dressed hero in the
 * preview. The hero is built by a routine over several frames, and replacing, disabling and
 * destroying all go through ReleaseCharacter.
 */
#include "screens/content/profile/UIProfilePopup.h"

#include "battle/hero/BattleHero.h"
#include "engine/Wait.h"
#include "rules/Data_Costume.h"
#include "rules/Data_Equipment.h"
#include "ui/base/Screen.h"

void UIProfilePopup::componentComplete() {
    _inventoryItems = FindAll<UIInventoryItem_Button>(this);
    _costumeItems = FindAll<UICostumeItem_Button>(this);
    UIBasePopup::componentComplete();
}

void UIProfilePopup::HideCells() {
    for (auto* cell : _inventoryItems) cell->SetActive(false);
    for (auto* cell : _costumeItems) cell->SetActive(false);
}

void UIProfilePopup::ShowCharacter(Outfit outfit) {
    ReleaseCharacter();
    StartRoutine(CreateCharacter(std::move(outfit)));
}

void UIProfilePopup::ReleaseCharacter() {
    // Stopped first, so that a routine halfway through cannot go on dressing a figure that has
    // been released.
    StopAllRoutines();
    ResourceLoad::ReleaseInstance(std::exchange(_character, nullptr));
    _commonRenderTexture->SetVisibleImage(false);
}

// The outfit is taken by value because the routine outlives the call that started it.
Task<> UIProfilePopup::CreateCharacter(Outfit outfit) {
    constexpr int PreviewIndex = 1;
    // Stored in the member at once, so that ReleaseCharacter can let the figure go even if
    // dressing is cut short.
    _character = co_await ResourceLoad::GetObject(HeroAsset::Figure);
    if (!_character) co_return;
    _character->SetActive(false);
    BattleHero& hero = *_character->GetComponent<BattleHero>();
    co_await hero.SetRenderTextureMode();
    for (const auto& equipment : outfit.equipments) co_await hero.Equip(equipment);
    for (const auto& costume : outfit.costumes) co_await hero.Equip(costume);
    co_await NextFrame();
    _commonRenderTexture->Set(PreviewIndex, *_character, /*posY=*/-300, /*rotX=*/0, /*rotY=*/200, /*scale=*/180);
    _commonRenderTexture->SetVisibleImage(true);
}
