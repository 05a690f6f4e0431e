/*
 * Shows the resource dungeons and lets the player choose a level, play or sweep.
 * Event_Dungeon_ChangeLevel carries the choice to the info panel and the buttons, which ignore
 * other dungeon types. The panel's Start sends the saved level, and the arrows send later ones.
 * The play button writes its own copy back to the dungeon data before it asks to enter.
 */
#include "screens/content/dungeon/UIDungeon.h"

#include "rules/Data_Dungeon.h"
#include "ui/base/Screen.h"

using enum MessageID;

void UIDungeon_Info::AddMessageListener() {
    AddListener<Event_Dungeon_ChangeLevel>([this](const Msg_DungeonLevel& chosen) {
        if (chosen.DungeonType == _dungeonType) _level->SetText(Format("Lv {0}", chosen.Level));
    });
    AddListener<Event_User_ItemValueUpdate>([this](const std::shared_ptr<Item>& item) {
        if (_dungeonData && item->Type() == _dungeonData->NeedItem) _costInfo->SetValue(item->Value());
    });
}

void UIDungeon_Info::Start() {
    _dungeonData = UserData()->Dungeons().at(static_cast<size_t>(_dungeonType));
    // The buttons begin at level 1 and learn the saved level from this message, so they must be
    // listening by now.
    SendMessage<Event_Dungeon_ChangeLevel>({_dungeonType, _dungeonData->CurrentLevel()});
    UpdateInfo();
}

void UIDungeon_Info::UpdateInfo() {
    // OnEnable can come before Start has set the data; Start calls this again.
    if (!_dungeonData) return;
    // A best run is kept only when it brought something, so before the first one there is nothing to show.
    const bool played = _dungeonData->BestValue() > 0;
    _bestLevel->SetText(played ? Format("Lv{0}", _dungeonData->BestLevel()) : "-");
    _bestValue->SetText(played ? ToStringNumber(_dungeonData->BestValue()) : "-");
    _costInfo->Set_Type(_dungeonData->NeedItem, UserData()->GetItemValue(_dungeonData->NeedItem));
}

void UIDungeon_Button::AddMessageListener() {
    AddListener<Event_Dungeon_ChangeLevel>([this](const Msg_DungeonLevel& chosen) {
        if (chosen.DungeonType != _dungeonType) return;
        _currentLevel = chosen.Level;
        UpdateButton();
    });
}

const std::shared_ptr<Data_Dungeon>& UIDungeon_Button::DungeonData() {
    return UserData()->Dungeons().at(static_cast<size_t>(_dungeonType));
}

void UIDungeon_LevelChangeButton::UpdateButton() {
    // The arrow back hides at level 1, the arrow forward at MaxDungeonLevel. A hidden arrow must
    // go on hearing level changes to return.
    SetActive(_next ? _currentLevel < GameDefine::MaxDungeonLevel : _currentLevel > 1);
}

void UIDungeon_LevelChangeButton::OnClickImpl() {
    const int level = std::clamp(_currentLevel + (_next ? 1 : -1), 1, GameDefine::MaxDungeonLevel);
    SendMessage<Event_Dungeon_ChangeLevel>({_dungeonType, level});
}

void UIDungeon_PlayButton::OnClickImpl() {
    // Must come before the message, which carries the dungeon data and no level.
    DungeonData()->SetLevel(_currentLevel);
    SendMessage<Call_Battle_EnterCheckDungeonStage>(DungeonData());
}

// A sweep pays out the best result, so it needs one above zero.
void UIDungeon_FastPlayButton::OnEnable() { SetButtonInteractable(DungeonData()->BestValue() > 0); }

void UIDungeon_FastPlayButton::OnClickImpl() { OpenPopup(PopupName::UIPopup_FastBattle, _dungeonType); }

void UIDungeon_LockInfo::OnEnable() {
    ::SetActive(_meatDungeon, UserData()->LastClearStageIndex() >= GameDefine::Lock_Pet_NeedStage);
}
