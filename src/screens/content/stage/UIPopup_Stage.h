#pragma once

#include "ui/common/DeferredRows.h"
#include "ui/common/UISelectionTab.h"
#include "ui/popup/UIPopup_Common.h"

/// One stage of the world shown, with its loot.
class UIPopup_Stage_Button : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, number)
    UI_WIDGET(QQuickItem, currentMark)

public:
    void Set(int stageID);
    /// It is the first stage that has not been cleared.
    bool IsCurrent() const { return ActiveSelf(_currentMark); }

protected:
    void OnClickImpl() override { SendMessage<MessageID::Call_Battle_StageMove>(_stageID); }

private:
    int _stageID = 0;
};

/// The window in which the player picks a stage, one world at a time.
class UIPopup_Stage : public UIBasePopup {
    Q_OBJECT
    QML_ELEMENT
    /// For the layout: the entries of the longest loot list, and a row for each stage of the longest world.
    Q_PROPERTY(int lootCount READ LootCount CONSTANT)
    Q_PROPERTY(DeferredRows* rows READ Rows CONSTANT)
    UI_WIDGET(Label, worldName)
    UI_WIDGET(Icon, worldImage)
    UI_WIDGET(ScrollView, scrollView)
    /// The room left above the next stage as it is brought into view, and how far the list scrolls.
    UI_SETTING(float, slotHeight, 100)
    UI_SETTING(float, checkHeight, 2000)

public:
    void SetData(const std::any& data) override;
    void MakeAhead() override;

protected:
    void AddMessageListener() override;
    void Update() override;

private:
    static int StageCount();
    static int LootCount();
    DeferredRows* Rows() { return &_rows; }
    /// The land of the stage played last, which the window opens on.
    const Table::World* PlayedWorld();
    void ChooseWorld(const Table::World* world);
    void UpdateInfo(int worldID);

    int _currentWorldID = 0;
    DeferredRows _rows{StageCount()};
};

/// Jumps to the first world of a difficulty; `tap` is its Type_WorldLevel.
class UIPopup_Stage_LevelButton : public UISelectionTab {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override;
};

class UIPopup_Stage_NextButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override;
    void OnClickImpl() override { SendMessage<MessageID::Event_Stage_NextInfo>(); }
};

class UIPopup_Stage_PrevButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override;
    void OnClickImpl() override { SendMessage<MessageID::Event_Stage_PrevInfo>(); }
};

class UIPopup_Stage_CloseButton : public UIPopup_CloseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override { CloseOn<MessageID::Call_Battle_StageMove>(); }
};
