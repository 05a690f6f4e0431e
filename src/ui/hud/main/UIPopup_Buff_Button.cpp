/*
 * Lights the lamp while the player is free of adverts or the buff has seconds left.
 */
#include "ui/hud/main/UIPopup_Buff_Button.h"

#include "engine/Numbers.h"
#include "player/Data_User.h"

void UIPopup_Buff_Button::AddMessageListener() {
    // Advert removal arrives by mail.
    AddListener<MessageID::Event_User_InboxUpdate>(&UIPopup_Buff_Button::UpdateInfo);
    AddListener<MessageID::Event_AdBuff_UpdateSecond>(&UIPopup_Buff_Button::UpdateInfo);
}

void UIPopup_Buff_Button::UpdateInfo() {
    // Without a user the lamp stays dark, and nothing is read from the null pointer.
    const auto& user = UserData();
    ::SetActive(_enable, user && (user->IsAdFree() || user->AdBuffSeconds().at(ToIndex(_adBuffType)) > 0));
}
