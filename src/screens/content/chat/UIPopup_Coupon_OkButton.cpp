/*
 * Checks the typed coupon code, sends it on in lower case, and empties the field when the
 * answering message arrives.
 */
#include "screens/content/chat/UIPopup_Coupon_OkButton.h"

#include "frame/text/TextManager.h"
#include "screens/content/chat/ChatText.h"
#include "ui/base/Requests.h"

void UIPopup_Coupon_OkButton::AddMessageListener() {
    AddListener<MessageID::Event_PlayFab_Coupon>([this] { _inputField->SetText(""); });
}

void UIPopup_Coupon_OkButton::OnClickImpl() {
    const std::string code = _inputField->Text();
    // The empty code needs its own test, since CheckCoupon accepts it.
    if (code.empty() || !CheckCoupon(code)) return ShowToast(TextManager::Text_Toast_WrongCoupon);
    _inputField->SetFocused(false);
    SendMessage<MessageID::Call_PlayFab_Coupon>(QString::fromStdString(code).toLower().toStdString());
}
