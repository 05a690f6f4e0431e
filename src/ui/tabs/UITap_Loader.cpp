/*
 * Swaps in the page of the chosen sub tab, making it on first use and keeping it in a map. Show
 * and Preload both go through Load, which returns the kept page or loads, places and stores a new
 * one. A failed load is not stored, so a later request tries again.
 */
#include "engine/Log.h"
#include "frame/text/Extension_Text.h"
#include "ui/base/UIResources.h"
#include "ui/tabs/UITap.h"

namespace {

/// Sub tabs that share a page share its key.
Type_SubTap PageKey(Type_SubTap tap) {
    using enum Type_SubTap;
    // Relies on the order of the enum: a value added between the two ends joins this page.
    if (tap >= Costume_Weapon && tap <= Costume_Etc) return Costume_Main;
    if (tap >= Inventory_Sword && tap <= Inventory_Ring) return Inventory_Main;
    if (tap == Skill_Active || tap == Skill_Passive) return Skill_Main;
    return tap;
}

}  // namespace

void UITap_Loader::AddMessageListener() {
    AddListener<MessageID::Event_Battle_SubTap_Click>([this](Type_SubTap tap) { Run(Show(tap)); });
    AddListener<MessageID::Call_TapUI_Preloading>([this](Type_SubTap tap) { Run(Preload(tap)); });
}

Task<> UITap_Loader::Show(Type_SubTap tap) {
    ::SetActive(_currentWindow, false);
    if (std::exchange(_loading, true)) co_return;
    _currentWindow = co_await Load(PageKey(tap));
    ::SetActive(_currentWindow, true);
    _loading = false;
}

Task<> UITap_Loader::Preload(Type_SubTap tap) {
    if (!_tapWindows.contains(tap)) {
        UIComponent* page = co_await Load(tap);
        // After a failed load no Event_TapUI_PreLoaded is sent.
        if (!page) co_return;
        page->SetActive(false);
    }
    SendMessage<MessageID::Event_TapUI_PreLoaded>(tap);
}

Task<UIComponent*> UITap_Loader::Load(Type_SubTap key) {
    if (const auto known = _tapWindows.find(key); known != _tapWindows.end()) co_return known->second;
    // A failure while loading or placing turns into null here. If it escaped, Show would end
    // before it clears _loading.
    try {
        UIComponent* page = co_await ResourceLoad::GetUIWindow(ToUIWindowName(key));
        Place(page, this);
        _tapWindows[key] = page;
        co_return page;
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
    }
    co_return nullptr;
}
