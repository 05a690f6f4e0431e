#pragma once

#include "ui/common/UICostInfo.h"
#include "ui/popup/UIPopup_Common.h"

// The parts of the window of the resource dungeons. Each belongs to one dungeon and hears only of that one.

/// A dungeon's chosen level, best result and tickets.
class UIDungeon_Info : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_ENUM(Type_Dungeon, dungeonType)
    UI_WIDGET(Label, level)
    UI_WIDGET(Label, bestLevel)
    UI_WIDGET(Label, bestValue)
    UI_WIDGET(UICostInfo, costInfo)

protected:
    void AddMessageListener() override;
    void OnEnable() override { UpdateInfo(); }
    void Start() override;

private:
    void UpdateInfo();

    std::shared_ptr<Data_Dungeon> _dungeonData;
};

/// A button that follows the level chosen for its dungeon.
class UIDungeon_Button : public UIBaseButton {
    Q_OBJECT
    UI_ENUM(Type_Dungeon, dungeonType)

protected:
    void AddMessageListener() override;
    virtual void UpdateButton() {}
    const std::shared_ptr<Data_Dungeon>& DungeonData();

    int _currentLevel = 1;
};

class UIDungeon_LevelChangeButton : public UIDungeon_Button {
    Q_OBJECT
    QML_ELEMENT
    UI_SETTING(bool, next, false)

protected:
    void UpdateButton() override;
    void OnClickImpl() override;
};

class UIDungeon_PlayButton : public UIDungeon_Button {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};

class UIDungeon_FastPlayButton : public UIDungeon_Button {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnable() override;
    void OnClickImpl() override;
};

/// Keeps the meat dungeon out of sight until there are pets to feed.
class UIDungeon_LockInfo : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(QQuickItem, meatDungeon)

protected:
    void OnEnable() override;
};

class UIDungeon_CloseButton : public UIPopup_CloseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override { CloseOn<MessageID::Call_Battle_EnterDungeonStage>(); }
};

/// The monster on the left of a dungeon's card, which only dips and clicks when it is poked.
class UIDungeon_LeftButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
};
