#include "online/title/UIPopup_Exit.h"

#include "engine/Time.h"

void UIPopupExit_QuitButton::OnClickImpl() {
    Time::SetTimeScale(0);
    SendMessage<MessageID::Call_Playfab_Save_Quit>();
}
