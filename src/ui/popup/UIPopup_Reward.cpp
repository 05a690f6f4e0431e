/*
 * Fills a popup with one pooled cell for each received item, and empties it again when it is
 * disabled.
 */
#include "ui/popup/UIPopup_Reward.h"

#include "engine/Log.h"
#include "ui/base/Tweens.h"
#include "ui/common/UIItem.h"

void UIPopup_Reward::SetData(const std::any& data) {
    // Stopped before the pool is cleared, or an earlier Build could go on adding its cells.
    StopAllRoutines();
    _pool.Clear();
    const auto* items = std::any_cast<SharedList<Item>>(&data);
    if (items) {
        StartRoutine(Build(*items));
    } else {
        Log::Error(Name() + " was opened without a list of items");
    }
    Write_count(items ? static_cast<int>(items->size()) : 0);
    _popupWindow->setScale(0);
    ScaleTo(_popupWindow, 1, 0.1f);
}

void UIPopup_Reward::OnDisable() {
    KillTweens(_popupWindow);
    _pool.Clear();
}

// Takes the list by value, as it runs on after SetData has returned.
Task<> UIPopup_Reward::Build(SharedList<Item> items) {
    for (const auto& item : items) {
        UIItem* cell = co_await _pool.SpawnInto<UIItem>("UIItem", _contents);
        if (!cell) co_return;
        cell->Set(*item);
        cell->Show(0);
    }
}
