/*
 * Fills the dragon nest page with its ticket type and one cell per loot, and supplies the stage
 * that unlocks its enter button. Both come from row 0 of the dragon nest table.
 */
#include "screens/content/adventure/UIPopup_Adventure.h"

#include "engine/Numbers.h"
#include "tables/StageDragonNest.h"
#include "ui/base/UIResources.h"
#include "ui/common/UIItem.h"

void UIPopup_Adventure_DN::AwakeImpl() {
    _costInfo->Set_TypeView(Type_Item::Ticket_DungeonNest);
    Run(CreateDropList());
}

Task<> UIPopup_Adventure_DN::CreateDropList() {
    // The coroutine keeps its own copy of the list, since it may suspend at each cell it loads.
    const std::vector<Vec4> loots = Table::StageDragonNest::GetEntity(0).loots;
    for (const Vec4& loot : loots) {
        auto* cell = static_cast<UIItem_DragonNest*>(co_await ResourceLoad::GetUIWindow("UIItem_DragonNest"));
        cell->Set(Vec3{loot.x, loot.y, loot.z}, TruncToInt(loot.w));
        Place(cell, _contents);
    }
}

int UIPopup_Adventure_DN_EnterButton::LockStageIndex() const {
    return Table::StageDragonNest::GetEntity(0).lock_stage_index;
}
