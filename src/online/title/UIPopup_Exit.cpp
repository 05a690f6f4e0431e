/*
 * Stops game time before asking for the saving quit, and shows the review button only where there
 * is a store.
 */
#include "online/title/UIPopup_Exit.h"

#include "engine/Time.h"
#include "frame/GameUtil.h"

void UIPopupExit_ReviewButton::Start() { SetActive(GameUtil::HasStore()); }

void UIPopupExit_QuitButton::OnClickImpl() {
    Time::SetTimeScale(0);
    SendMessage<MessageID::Call_Playfab_Save_Quit>();
}
