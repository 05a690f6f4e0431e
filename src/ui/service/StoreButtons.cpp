/*
 * Turns taps in the review and update windows into messages and popup closes; only the review
 * button calls the store directly.
 */
#include "ui/service/StoreButtons.h"

#include "engine/Time.h"
#include "frame/GameUtil.h"
#include "frame/define/PopupNames.h"
#include "ui/base/Requests.h"

void UIPopupReview_Button::OnClickImpl() {
    SendMessage<MessageID::Event_GameReview>();
    GameUtil::GotoStore();
    ClosePopup(PopupName::UIPopup_Review);
}

void UIPopupUpdate_NextUpdate::OnClickImpl() { ClosePopup(PopupName::UIPopup_Update); }

void UIPopupUpdate_SaveAndUpdate::OnClickImpl() {
    // The time scale is still 0 when this handler returns, and the window is still open.
    Time::SetTimeScale(0);
    SendMessage<MessageID::Call_Playfab_Save_Update>();
}
