/*
 * Gives the growth buttons a shared sound and effect and a common way to refuse, and puts help
 * texts into the Ok dialog.
 */
#include "screens/growth/shared/GrowthButtons.h"

#include "ui/base/Screen.h"

void PlayLevelUp(std::string fxName, const QQuickItem* at) {
    PlaySound("SFX_LevelUp");
    PlayFx(std::move(fxName), at);
}

void UIGrowButton::Refuse(int toastId) {
    // The hold ends first, as a button still held would try again and repeat the toast.
    StopConsecutively();
    ShowToast(toastId);
}

void UIGrowButton::RefuseAtCap() { Refuse(TextManager::Text_Toast_MaxLevel); }

void UIGrowButton::RefuseForLack(Type_Item item) {
    StopConsecutively();
    ShowLackToast(item);
}

void UIHelpButton::ShowHelp(int textId) {
    SendMessage<MessageID::Call_Popup_Ok>({.Title = TextManager::GetText(TextManager::Text_Help),
                                           .Content = TextManager::GetText(textId),
                                           .TextAlignmentOptions = TextAlignment::Left});
}
