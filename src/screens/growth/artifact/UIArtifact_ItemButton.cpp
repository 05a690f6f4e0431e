/*
 * Shows one artifact and asks for its level-ups. UpdateInfo finds the artifact by ID the first
 * time and keeps the pointer, so later runs rewrite just what can change. ActiveConsecutively
 * checks and sends one request per call, and the level-up event refreshes the button and decides
 * whether the repeating goes on.
 */
#include "screens/growth/artifact/UIArtifact_ItemButton.h"

#include "rules/Data_Artifact.h"
#include "screens/growth/shared/GrowthTexts.h"
#include "tables/Artifact.h"
#include "ui/base/Screen.h"

int UIArtifact::ArtifactCount() const { return Table::Artifact::CountEntities(); }

void UIArtifact_ItemButton::AddMessageListener() {
    AddListener<MessageID::Event_Artifact_LevelUp>([this](const std::shared_ptr<Data_Artifact>& tried) {
        // Every button hears every attempt; the shared pointer tells whose it was.
        if (tried != _artifactData) return;
        UpdateInfo();
        // Ends the repeat here, before another round would run into a refusal.
        if (tried->IsMaxLevel() || tried->Amount() <= 0) StopConsecutively();
    });
}

void UIArtifact_ItemButton::ActiveConsecutively() {
    if (!_artifactData) return;
    // The cap comes first, so a maxed artifact with none in stock is refused for its level, not
    // for the lack.
    if (_artifactData->IsMaxLevel()) return RefuseAtCap();
    if (_artifactData->Amount() <= 0) return Refuse(TextManager::Text_Toast_ArtifactLack);
    PlayLevelUp("Fx_UI_LevelUp2", _fxTarget);
    SendMessage<MessageID::Call_Artifact_LevelUp>(_artifactData);
}

bool UIArtifact_ItemButton::FindArtifact() {
    const auto& artifacts = UserData()->Artifacts();
    const auto found = std::ranges::find(artifacts, _artifactID, &Data_Artifact::ID);
    if (found == artifacts.end()) return false;

    _artifactData = *found;
    _name->SetText(_artifactData->Name());
    _maxLevel->SetText(Format("Max Lv {0}", GameDefine::MaxArticleLevel));
    ResourceLoad::SetSprite(_icon, _artifactData->IconName(), true);
    _costInfo->Set_NeedMax(_artifactData->Amount(), 1);
    return true;
}

void UIArtifact_ItemButton::UpdateInfo() {
    // If the artifact isn't in the player's list yet, nothing is written and the next call
    // searches again.
    if (!_artifactData && !FindArtifact()) return;
    const Data_Artifact& artifact = *_artifactData;
    _level->SetText(LevelText(artifact.Level()));
    _value->SetText(ToRateCPrecentString(artifact.Value()));
    _costInfo->SetValue(artifact.Amount());

    const bool canRise = !artifact.IsMaxLevel();
    SetButtonInteractable(canRise);
    _buttonText->SetTextId(canRise ? TextManager::Text_Upgrade : TextManager::Text_Max);
    // At the cap these texts are still written, but the loop below hides them.
    _nextValue->SetText(ToRateCPrecentString(artifact.NextValue()));
    _upgradeRate->SetText(ToRateCPrecentString(artifact.UpgradeRate()));
    for (auto* item : std::initializer_list<QQuickItem*>{_nextArrow, _nextValue, _upgradeRate, _upgradeRateName}) {
        ::SetActive(item, canRise);
    }
}
