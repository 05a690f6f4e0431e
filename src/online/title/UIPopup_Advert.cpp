/*
 * Shows an advert card's countdown, reading the shared card afresh on each Update.
 */
#include "online/title/UIPopup_Advert.h"

#include "engine/Numbers.h"
#include "online/advert/CardAdClient.h"
#include "ui/base/Screen.h"

void UIPopup_Advert::SetData(const std::any& data) {
    _card = std::any_cast<std::shared_ptr<const AdvertCard>>(data);
    Update();
}

void UIPopup_Advert::Update() {
    if (!_card) return;
    Write_watched(_card->IsWatched());
    // The bar fills as time runs out: with a quarter of the seconds left it stands at 0.75.
    _progress->SetValue(1 - _card->SecondsLeft / AdvertCard::Seconds);
    _timeLeft->SetText(
        Format(TextManager::GetText(_watched ? TextManager::Text_AdvertDone : TextManager::Text_AdvertWait),
               CeilToInt(_card->SecondsLeft)));
}
