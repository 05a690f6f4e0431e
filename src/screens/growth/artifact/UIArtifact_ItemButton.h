#pragma once

#include "screens/growth/shared/GrowthButtons.h"
#include "ui/common/UICostInfo.h"

/// The page of the artifacts.
class UIArtifact : public UIComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int artifactCount READ ArtifactCount CONSTANT)

private:
    int ArtifactCount() const;
};

/// One artifact. Each press spends a copy on a try for the next level.
class UIArtifact_ItemButton : public UIGrowButton {
    Q_OBJECT
    QML_ELEMENT
    UI_SETTING(int, artifactID, 0)
    UI_WIDGET(Icon, icon)
    UI_WIDGET(Label, name)
    UI_WIDGET(Label, maxLevel)
    UI_WIDGET(Label, level)
    UI_WIDGET(Label, value)
    UI_WIDGET(Label, nextValue)
    UI_WIDGET(Label, upgradeRate)
    UI_WIDGET(Label, buttonText)
    UI_WIDGET(QQuickItem, nextArrow)
    UI_WIDGET(QQuickItem, upgradeRateName)
    UI_WIDGET(QQuickItem, fxTarget)
    UI_WIDGET(UICostInfo, costInfo)

protected:
    void AddMessageListener() override;
    void OnEnable() override { UpdateInfo(); }
    void ActiveConsecutively() override;

private:
    /// False when the player has no record of this id.
    bool FindArtifact();
    void UpdateInfo();

    std::shared_ptr<Data_Artifact> _artifactData;
};
