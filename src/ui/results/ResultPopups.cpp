/*
 * Places a verdict above whatever tab panel is open, and lets the win and defeat notices close
 * themselves after a delay. Both notices first run the base class's OnEnable, which measures the
 * field, and then start a realtime timer. The reward windows' buttons announce the end of their
 * stage before they close.
 */
#include "ui/results/ResultPopups.h"

#include <algorithm>
#include <limits>

#include <QQuickWindow>

#include "ui/base/Items.h"
#include "ui/base/Requests.h"
#include "ui/tabs/UITap.h"

namespace {

constexpr float WinSeconds = 1.5f;
constexpr float DeadSeconds = 1;

Tween CloseAfter(UIBasePopup& popup, float seconds) {
    return Tween::DelayedCall(popup, seconds, [&popup] { ClosePopup(popup.Name()); }).SetRealtime();
}

}  // namespace

void UIPopup_Result::OnEnable() {
    // Stays the largest qreal when no panel is shown or there is no window to map in. With panels
    // at y 900 and 700, 700 wins.
    qreal bottom = std::numeric_limits<qreal>::max();
    if (window()) {
        for (const UITap_Main* tab : UITap_Main::AllShown()) bottom = std::min(bottom, mapFromItem(tab, QPointF()).y());
    }
    Write_fieldBottom(bottom);
}

void UIPopup_Win::OnEnable() {
    UIPopup_Result::OnEnable();
    // Kept so that OnDisable can kill it. The timer closes by name, so one that outlived an early
    // close could shut a later popup.
    _tween = CloseAfter(*this, WinSeconds);
}

void UIPopup_Dead::OnEnable() {
    UIPopup_Result::OnEnable();
    // The pool wakes a new window once before it is shown.
    Tween::KillAll(*this);
    CloseAfter(*this, DeadSeconds);
}

void UIPopup_RewardDragonNest_CloseButton::OnClickImpl() {
    SendMessage<MessageID::Event_Battle_Stage_DragonNestEnd>();
    UIPopup_CloseButton::OnClickImpl();
}

void UIPopup_RewardDarkArmory_CloseButton::OnClickImpl() {
    SendMessage<MessageID::Event_Battle_Stage_DarkArmoryEnd>();
    UIPopup_CloseButton::OnClickImpl();
}

void UIPopup_RewardWorldBoss_CloseButton::OnClickImpl() {
    SendMessage<MessageID::Event_Battle_Stage_WorldBossEnd>();
    UIPopup_CloseButton::OnClickImpl();
}
