/*
 * Shows one pet in detail, with its stats, skill and a model preview, and steps to neighbouring
 * pets. SetPet is the point where the pet changes: it passes the pet to the buttons and the skill,
 * redraws the texts and restarts the preview. Level, star and soul messages go to UpdateInfo
 * alone, so the loaded model stays. Browse picks the next owned pet, calls SetPet and announces
 * the selection.
 */
#include "screens/growth/petdetail/UIPopup_PetDetail.h"

#include "engine/SceneObject.h"
#include "frame/ResourceLoad.h"
#include "rules/Data_Pet.h"
#include "rules/GameFormula.h"
#include "screens/growth/pet/UIPetItem.h"
#include "screens/growth/shared/GrowthTexts.h"
#include "ui/base/Screen.h"

void UIPopup_PetDetail::SetPet(std::shared_ptr<Data_Pet> pet) {
    _petData = std::move(pet);
    _levelUpButton->Set(_petData);
    _starUpButton->Set(_petData);
    _changeButton->Set(_petData);
    _skill->Set(_petData);
    UpdateInfo();
    // Must precede the new load: it stops a load still under way, which could otherwise store the
    // former pet's model, and releases the model already held.
    ReleasePreview();
    StartRoutine(LoadPreview());
}

void UIPopup_PetDetail::UpdateInfo() {
    if (!_petData) return;
    const Data_Pet& pet = *_petData;

    _petName->SetText(pet.Name());
    _gradeBack->SetColor(ToGradeColor(pet.Grade()));
    _gradeName->SetText(ToGradeString(pet.Grade()));
    ShowPetStars(_stars, pet.Star());
    const int levelCap = GameFormula::GetPetMaxLevelByStar(pet.Star());
    // The level cap of the present stars is added only below the top star.
    _petLevel->SetText(LevelText(pet.Level()) + (pet.IsMaxStar() ? "" : Format(" / {0}", levelCap)));
    _amount->SetText(PetCopiesText(pet));
    _amountSlider->SetValue(PetCopiesRate(pet));

    const auto rows = FindAll<UIPopup_PetStat>(this);
    for (size_t i = 0; i < PetStats.size(); ++i) {
        // at() throws if the window has fewer rows than PetStats has entries. Each row is told its
        // stat, so rows need no stat of their own.
        rows.at(i)->Set(PetStats[i], pet.GetStatRateValue(PetStats[i]), pet.GetStatRateNextValue(PetStats[i]), IsMax());
    }
    _petTotalStat->Set(_petData);
    _skill->UpdateInfo();
}

// Compares with the overall top level, not with the cap of the present stars. It reads _petData
// unchecked, so a pet must be set first.
bool UIPopup_PetDetail::IsMax() const { return _petData->Level() >= GameDefine::MaxPetLevel; }

void UIPopup_PetDetail::AddMessageListener() {
    AddListener<MessageID::Event_Pet_LevelUp>(&UIPopup_PetDetail::UpdateInfo);
    AddListener<MessageID::Event_Pet_StarUp>(&UIPopup_PetDetail::UpdateInfo);
    AddListener<MessageID::Event_Pet_ChangeSoul>(&UIPopup_PetDetail::UpdateInfo);
    AddListener<MessageID::Event_Pet_LeftInfo>([this] { Browse(-1); });
    AddListener<MessageID::Event_Pet_RightInfo>([this] { Browse(1); });
}

void UIPopup_PetDetail::Browse(int step) {
    const auto& pets = UserData()->Pets();
    const auto count = std::ssize(pets);
    auto index = std::ranges::find(pets, _petData->ID(), &Data_Pet::ID) - pets.begin();
    // Makes at most one full round, ending at the pet itself. If it is the only one owned, it is
    // set again.
    for (int tried = 0; tried < count; ++tried) {
        // Adding count keeps the remainder from going negative: from index 0 of 5, a step of -1
        // gives (0 - 1 + 5) % 5 = 4.
        index = (index + step + count) % count;
        if (pets[index]->Level() == 0) continue;
        SetPet(pets[index]);
        // Announced so that the views behind the window, such as the pet cells, follow the change.
        return SendMessage<MessageID::Event_Pet_Selection>(_petData);
    }
}

void UIPopup_PetDetail::ReleasePreview() {
    StopAllRoutines();
    // The member is cleared as its object is handed over, so a second call cannot release the same
    // object again.
    ResourceLoad::ReleaseInstance(std::exchange(_renderTextureObject, nullptr));
    _commonRenderTexture->SetVisibleImage(false);
}

Task<> UIPopup_PetDetail::LoadPreview() {
    constexpr int PreviewIndex = 2;
    constexpr float Height = -300;
    constexpr float Turn = 190;
    constexpr float Scale = 120;

    _renderTextureObject = co_await ResourceLoad::GetObject(_petData->ResourceName());
    // If no object was loaded, the image stays hidden, as ReleasePreview left it.
    if (!_renderTextureObject) co_return;
    _commonRenderTexture->Set(PreviewIndex, *_renderTextureObject, Height, 0, Turn, _petData->Scale() * Scale);
    _commonRenderTexture->SetVisibleImage(true);
}
