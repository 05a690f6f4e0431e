#pragma once

#include "screens/growth/petdetail/UIPopup_PetDetail_Buttons.h"
#include "screens/growth/petdetail/UIPopup_PetStat.h"
#include "ui/profile/UICommonRenderTexture.h"

/// One pet in full, and the buttons that make it grow.
class UIPopup_PetDetail : public UIBasePopup {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UICommonRenderTexture, commonRenderTexture)
    UI_WIDGET(Panel, gradeBack)
    UI_WIDGET(Label, gradeName)
    UI_WIDGET(Label, petName)
    UI_WIDGET(Label, petLevel)
    UI_WIDGET(Label, amount)
    UI_WIDGET(Bar, amountSlider)
    UI_WIDGET(QQuickItem, stars)
    UI_WIDGET(UIPopup_PetTotalStat, petTotalStat)
    UI_WIDGET(UIPopup_PetDetail_Skill, skill)
    UI_WIDGET(UIPopup_PetDetail_LevelUpButton, levelUpButton)
    UI_WIDGET(UIPopup_PetDetail_StarUpButton, starUpButton)
    UI_WIDGET(UIPopup_PetDetail_ChangeButton, changeButton)

public:
    void SetData(const std::any& data) override { SetPet(std::any_cast<std::shared_ptr<Data_Pet>>(data)); }
    void SetPet(std::shared_ptr<Data_Pet> pet);
    void UpdateInfo();
    bool IsMax() const;

protected:
    void AddMessageListener() override;
    void OnDisable() override { ReleasePreview(); }

private:
    /// Goes to the nearest owned pet in that direction, round the ends of the list.
    void Browse(int step);
    /// Also cancels a model that is still loading.
    void ReleasePreview();
    Task<> LoadPreview();

    std::shared_ptr<Data_Pet> _petData;
    Handle<SceneObject> _renderTextureObject;
};
