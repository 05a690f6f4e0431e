/*
 * Ties a stage index to the notice that opens with it and, where there is one, to the ticket given
 * out each day afterwards.
 */
#pragma once

#include <array>
#include <optional>

#include "frame/define/Enums.h"
#include "frame/define/GameDefine.h"
#include "frame/text/TextManager.h"
#include "tables/StageDarkArmory.h"
#include "tables/StageDragonNest.h"
#include "tables/StageWorldBoss.h"

/// Something that the first clear of a stage opens.
struct ModeUnlock {
    int stageIndex;
    int noticeTextID;
    /// Handed out every day from then on.
    std::optional<Type_Item> ticket;
};

// Three of the stage indexes are read from row 0 of their tables, so those tables must be readable
// before the first call, and the array is built anew on each one. The ring entry has no ticket, so
// test the optional before reading it.
inline std::array<ModeUnlock, 5> ModeUnlocks() {
    return {{
        {Table::StageDragonNest::GetEntity(0).lock_stage_index, TextManager::Text_Msg_OpenADDragonNest,
         Type_Item::Ticket_DungeonNest},
        {Table::StageDarkArmory::GetEntity(0).lock_stage_index, TextManager::Text_Msg_OpenADDarkArmory,
         Type_Item::Ticket_DarkArmory},
        {Table::StageWorldBoss::GetEntity(0).lock_stage_index, TextManager::Text_Msg_OpenWorldBoss,
         Type_Item::Ticket_WorldBoss},
        {GameDefine::Lock_EquipmentRing_NeedStage, TextManager::Text_Msg_OpenEquipmentRing, std::nullopt},
        {GameDefine::Lock_Pet_NeedStage, TextManager::Text_Msg_OpenPet, Type_Item::Ticket_Meat},
    }};
}
