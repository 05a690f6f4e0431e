/*
 * Shows one world's stages and lets the player move between worlds. Tabs, arrows and SetData all
 * end in ChooseWorld, which records the world and sends Event_Stage_WorldIndexUpdate; the window
 * fills itself on that message, and the tabs and arrows adjust to it as well. Rows may be made in
 * portions, so UpdateInfo can run several times for the same world.
 */
#include "screens/content/stage/UIPopup_Stage.h"

#include "engine/Numbers.h"
#include "tables/Stage.h"
#include "tables/World.h"
#include "ui/base/Screen.h"
#include "ui/common/UIItem.h"

using enum MessageID;
using Table::World;

void UIPopup_Stage_Button::Set(int stageID) {
    _stageID = stageID;
    // If the last cleared stage is 4, then next is 5: stages 0 to 5 can be clicked, and stage 5 is
    // marked and numbered "6".
    const int next = UserData()->LastClearStageIndex() + 1;
    _number->SetText(std::to_string(stageID + 1));
    SetButtonInteractable(stageID <= next);
    ::SetActive(_currentMark, stageID == next);

    const auto& loots = Table::Stage::GetEntity(stageID).loots;
    const auto rewards = FindAll<UIItem>(this);
    for (size_t i = 0; i < rewards.size(); ++i) {
        rewards[i]->SetActive(i < loots.size());
        if (i < loots.size()) rewards[i]->Set(Vec3{loots[i].x, loots[i].y, loots[i].z}, TruncToInt(loots[i].w));
    }
}

void UIPopup_Stage::SetData(const std::any&) { ChooseWorld(PlayedWorld()); }

void UIPopup_Stage::MakeAhead() {
    // Its rows are painted while it waits. The player's record may not be read yet.
    if (!UserData()) return;
    // Fills the window directly, without the message, so tabs and arrows are not told yet. The ID
    // is kept because Update fills by it.
    if (const World* world = PlayedWorld()) UpdateInfo(_currentWorldID = world->Index);
}

const World* UIPopup_Stage::PlayedWorld() {
    const int played = UserData()->LastPlayedStageIndex();
    // Null when no world holds that stage; both callers allow for it.
    return World::FindEntity([played](const World& world) { return std::ranges::count(world.stages, played) > 0; });
}

void UIPopup_Stage::AddMessageListener() {
    AddListener<Event_Stage_SelectionLevel>([this](Type_WorldLevel level) {
        ChooseWorld(World::FindEntity([level](const World& world) { return world.level == static_cast<int>(level); }));
    });
    // The neighbour may not exist; ChooseWorld ignores a null and the present world stays.
    AddListener<Event_Stage_NextInfo>([this] { ChooseWorld(World::TryGetEntity(_currentWorldID + 1)); });
    AddListener<Event_Stage_PrevInfo>([this] { ChooseWorld(World::TryGetEntity(_currentWorldID - 1)); });
    AddListener<Event_Stage_WorldIndexUpdate>(&UIPopup_Stage::UpdateInfo);
}

// Sizes _rows for the longest world, so that any world fits the same set of rows.
int UIPopup_Stage::StageCount() {
    size_t most = 0;
    for (const World& world : World::Entities()) most = std::max(most, world.stages.size());
    return static_cast<int>(most);
}

int UIPopup_Stage::LootCount() {
    size_t most = 0;
    for (const Table::Stage& stage : Table::Stage::Entities()) most = std::max(most, stage.loots.size());
    return static_cast<int>(most);
}

void UIPopup_Stage::ChooseWorld(const World* world) {
    if (!world) return;
    _currentWorldID = world->Index;
    // UpdateInfo is not called here, as this window listens to the message too.
    SendMessage<Event_Stage_WorldIndexUpdate>(_currentWorldID);
}

void UIPopup_Stage::Update() {
    // A full refill, because UpdateInfo looks the buttons up afresh and gives each its stage.
    if (_rows.MakeLater()) UpdateInfo(_currentWorldID);
}

void UIPopup_Stage::UpdateInfo(int worldID) {
    const World& world = World::GetEntity(worldID);
    _worldName->SetTextId(world.name_key);
    ResourceLoad::SetSprite(_worldImage, world.icon_name);

    const int next = UserData()->LastClearStageIndex() + 1;
    // The position within this world, not the stage ID: for stages 10 to 13 and next 12 it is 2. A
    // world without the next stage asks for row 0.
    const auto shown = std::ranges::find(world.stages, next);
    // Comes before the buttons are looked up, so that the row to scroll to can be among them.
    _rows.NeedUpTo(shown == world.stages.end() ? 0 : static_cast<int>(shown - world.stages.begin()),
                   _scrollView->height());
    const auto buttons = FindAll<UIPopup_Stage_Button>(this);
    size_t current = 0;
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->SetActive(i < world.stages.size());
        if (i >= world.stages.size()) continue;
        buttons[i]->Set(world.stages[i]);
        // IsCurrent reads the mark that Set has just placed. Without a marked stage, current stays
        // 0 and the list goes to its first button.
        if (buttons[i]->IsCurrent()) current = i;
    }
    _scrollView->MoveToPosY(buttons.at(current), _slotHeight, [this] { return _checkHeight; });
}

void UIPopup_Stage_LevelButton::AddMessageListener() {
    SelectBy<Event_Stage_SelectionLevel>();
    AddListener<Event_Stage_WorldIndexUpdate>(
        [this](int worldID) { ShowSelected(World::GetEntity(worldID).level == _tap); });
}

void UIPopup_Stage_NextButton::AddMessageListener() {
    // With five worlds, the arrow is hidden at index 4.
    AddListener<Event_Stage_WorldIndexUpdate>([this](int worldID) { SetActive(worldID < World::CountEntities() - 1); });
}

void UIPopup_Stage_PrevButton::AddMessageListener() {
    AddListener<Event_Stage_WorldIndexUpdate>([this](int worldID) { SetActive(worldID > 0); });
}
