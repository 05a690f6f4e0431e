/*
 * Opens the window that matches the kind set in the layout. The Halloween kind alone depends on an
 * outside answer: it asks whether the event's shop is open, and hides itself if not.
 */
#include "ui/hud/main/UIPopup_OpenButton.h"

#include "ui/base/Screen.h"

void UIPopup_OpenButton::OnEnable() {
    if (_type == Event_Halloween) FollowEventShop();
}

void UIPopup_OpenButton::OnClickImpl() {
    using namespace PopupName;
    // Each kind is listed and there is no default, so a compiler can warn when a new one is left
    // out.
    switch (_type) {
        case Setting: return OpenPopup(UIPopup_Setting);
        case Rank: return OpenPopup(UIPopup_Rank);
        case Pass: return OpenPopup(UIPopup_GamePass);
        case Mission: return OpenPopup(UIPopup_Mission);
        case Buff: return OpenPopup(UIPopup_Buff);
        case Dungeon: return OpenPopup(UIPopup_Dungeon);
        case Stage: return OpenPopup(UIPopup_Stage);
        case Inbox: return OpenPopup(UIPopup_Inbox);
        case Attendance: return OpenPopup(UIPopup_Attendance);
        case News: return OpenPopup(UIPopup_News);
        case Adventure: return OpenPopup(UIPopup_Adventure);
        case WorldBoss: return OpenPopup(UIPopup_WorldBoss);
        case PvP: return OpenPopup(UIPopup_PvP);
        case Event_Halloween:
            // Asked again at the press, since the event may have ended after the button was
            // enabled. The button then disappears and a toast says why.
            if (FollowEventShop()) return SendMessage<MessageID::Call_Event_Halloween_OpenPopup>();
            return ShowToast(TextManager::Text_Toast_EventEnd);
        // These two have buttons of their own.
        case UserInfo:
        case Chat: return;
    }
}

bool UIPopup_OpenButton::FollowEventShop() {
    // No answer counts as closed.
    const bool open = Ask<MessageID::Get_Event_Halloween_ShopEnable>().value_or(false);
    SetActive(open);
    return open;
}
