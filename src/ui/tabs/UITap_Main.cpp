/*
 * Opens, closes and marks the main tabs through messages: a button sends them, and the panel and
 * the buttons react. The panel also enters itself in a shared list while it is enabled, which is
 * what AllShown returns.
 */
#include "engine/Engine.h"
#include "engine/Numbers.h"
#include "frame/Analytics.h"
#include "ui/tabs/UITap.h"

namespace {

/// Indexed by Type_MainTap.
constexpr const char* TapEvents[] = {nullptr,         "Main:Character", "Main:Costume", "Main:Inventory", "Main:Skill",
                                     "Main:Artifact", "Main:Gacha",     "Main:Shop",    "Main:Pet"};

struct ShownPanels {
    std::vector<UITap_Main*> panels;
};

}  // namespace

void UITap_MainButton::AddMessageListener() {
    // Each button compares the chosen tab with its own, so choosing one unmarks the others.
    const auto mark = [this](Type_MainTap tap) { ::SetActive(_selection, tap == _mainTap); };
    AddListener<MessageID::Event_Battle_MainTap_Click>(mark);
    AddListener<MessageID::Event_Battle_MainTap_Move_Click>(mark);
    AddListener<MessageID::Event_Battle_GradeStageReady>(&UITap_MainButton::ClosePanel);
}

void UITap_MainButton::OnClickImpl() {
    // The selection mark doubles as the open state, so tapping a marked button closes the panel.
    if (ActiveSelf(_selection)) return ClosePanel();
    // Sent ahead of Click, so the panel is told to open before its sub tabs are told to lay
    // themselves out.
    SendMessage<MessageID::Event_Battle_MainTap_Show>();
    SendMessage<MessageID::Event_Battle_MainTap_Click>(_mainTap);
    // A null entry reports nothing. A new Type_MainTap value needs its own entry, or the index
    // runs past the table.
    if (const char* event = TapEvents[ToIndex(_mainTap)]) Analytics::DesignEvent(event);
}

void UITap_MainButton::ClosePanel() {
    ::SetActive(_selection, false);
    SendMessage<MessageID::Event_Battle_MainTap_Hide>();
}

const std::vector<UITap_Main*>& UITap_Main::AllShown() { return Engine::Service<ShownPanels>().panels; }

void UITap_Main::OnEnable() { Engine::Service<ShownPanels>().panels.push_back(this); }

// Erases by value, so the order in which panels are hidden doesn't matter.
void UITap_Main::OnDisable() { std::erase(Engine::Service<ShownPanels>().panels, this); }

void UITap_Main::AddMessageListener() {
    AddListener<MessageID::Event_Battle_MainTap_Show>([this] { SetActive(true); });
    AddListener<MessageID::Event_Battle_MainTap_Hide>([this] { SetActive(false); });
}
