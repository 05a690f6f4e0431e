/*
 * Maps a content type or a guide quest's check to the tab or popup where the player can act on it.
 * It keeps no state: each request ends in messages that other code carries out. The two tab
 * helpers send their messages in a fixed order, first showing the main tabs and then choosing
 * among them.
 */
#include "online/ContentMoveController.h"

#include "frame/define/PopupNames.h"
#include "tables/GuideQuest.h"

using enum MessageID;

void ContentMoveController::AddMessageListener() {
    AddListener<Call_Content_Move>(&ContentMoveController::MoveToContent);
    AddListener<Call_GuideQuest_Move>(&ContentMoveController::MoveToGuideQuest);
}

void ContentMoveController::MoveToContent(Type_ContentMove content) {
    // A content type other than these two does nothing.
    switch (content) {
        case Type_ContentMove::Skill: return OpenTap(Type_MainTap::Skill);
        case Type_ContentMove::Pet: return OpenTap(Type_MainTap::Pet);
    }
}

void ContentMoveController::MoveToGuideQuest(int questID) {
    const Table::GuideQuest* quest = Table::GuideQuest::TryGetEntity(questID);
    // An id that is not in the table is ignored.
    if (!quest) return;
    switch (static_cast<Type_GuideQuestCheck>(quest->check_id)) {
        using Check = Type_GuideQuestCheck;
        // These open the character tab without choosing a sub tab, while the level-up and grade-up
        // groups below choose one.
        case Check::Attack:
        case Check::HP:
        case Check::Critical:
        case Check::HPRecovery: return OpenTap(Type_MainTap::Character);
        case Check::Hit:
        case Check::Avoid:
        case Check::LevelUp: return OpenCharacterTap(Type_SubTap::Character_LevelUp);
        case Check::GradeUp: return OpenCharacterTap(Type_SubTap::Character_GradeUp);
        // The three kinds share one tab, and the message does not say which kind the quest wants.
        case Check::GachaSword:
        case Check::GachaShield:
        case Check::GachaRing: return OpenTap(Type_MainTap::Gacha);
        case Check::SkillUse: return OpenTap(Type_MainTap::Skill);
        // This one opens no tab or popup.
        case Check::StageClear: return SendMessage<Call_Battle_ShowBossAttackPoint>();
        case Check::GoldDungeonClear:
        case Check::UpgradeStoneDungeonClear:
        // The popup is named but not the dungeon, so the three quests lead to the same place.
        case Check::DiceDungeonClear: return SendMessage<Call_Popup_Open>({.PopupName = PopupName::UIPopup_Dungeon});
        case Check::DragonNest: return SendMessage<Call_Popup_Open>({.PopupName = PopupName::UIPopup_Adventure});
        default: return;
    }
}

void ContentMoveController::OpenTap(Type_MainTap tap) {
    SendMessage<Event_Battle_MainTap_Show>();
    SendMessage<Event_Battle_MainTap_Click>(tap);
}

void ContentMoveController::OpenCharacterTap(Type_SubTap subTap) {
    SendMessage<Event_Battle_MainTap_Show>();
    // The character tab is chosen before its sub tab, and with a different message from the one
    // OpenTap sends.
    SendMessage<Event_Battle_MainTap_Move_Click>(Type_MainTap::Character);
    SendMessage<Event_Battle_SubTap_Click>(subTap);
}
