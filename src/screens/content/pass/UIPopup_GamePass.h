#pragma once

#include "ui/base/UIBaseButton.h"
#include "ui/common/DeferredRows.h"
#include "ui/common/UIItem.h"

/// One step of a pass, with its free and its paid reward.
class UIPopup_GamePass_ItemButton : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UIItem, normalItem)
    UI_WIDGET(UIItem, passItem)
    UI_WIDGET(Label, number)
    UI_WIDGET(QQuickItem, normalItemDisable)
    UI_WIDGET(QQuickItem, normalItemCheck)
    UI_WIDGET(QQuickItem, passItemLock)
    UI_WIDGET(QQuickItem, passItemDisable)
    UI_WIDGET(QQuickItem, passItemCheck)
    UI_WIDGET(Button, normalButton)
    UI_WIDGET(Button, passButton)

public:
    void Set(Type_GamePass passType, int index);
    /// Hides a row that the shown pass has no step for.
    void Unbind();

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void UpdateInfo();
    void Claim(bool normal);

    std::shared_ptr<Data_GamePass> _gamePassData;
    int _index = 0;
};

class UIPopup_GamePass : public UIBasePopup {
    Q_OBJECT
    QML_ELEMENT
    /// A row for each step of the longest pass.
    Q_PROPERTY(DeferredRows* rows READ Rows CONSTANT)
    UI_WIDGET(Label, title)
    UI_WIDGET(Label, description)
    UI_WIDGET(Label, targetName)
    UI_WIDGET(Label, currentValue)
    UI_WIDGET(Label, mileageValue)
    UI_WIDGET(Icon, icon)
    UI_WIDGET(ScrollView, scrollRect)
    /// The room left above the reached step as it is brought into view, and how far the list scrolls.
    UI_SETTING(float, slotHeight, 200)
    UI_SETTING(float, checkHeight, 6465)

public:
    void MakeAhead() override;

protected:
    void AddMessageListener() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    static int MostSteps();
    DeferredRows* Rows() { return &_rows; }
    void Choose(Type_GamePass type);
    void UpdateList();

    /// Null until a pass has been chosen.
    std::shared_ptr<Data_GamePass> _gameData;
    bool _started = false;
    DeferredRows _rows{MostSteps()};
};
