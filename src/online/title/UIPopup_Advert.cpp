#include "online/title/UIPopup_Advert.h"

#include "engine/Numbers.h"
#include "online/advert/CardAdClient.h"
#include "ui/base/Screen.h"

void UIPopup_Advert::SetData(const std::any& data) {
    _card = std::any_cast<std::shared_ptr<const AdvertCard>>(data);
    Update();
}

void UIPopup_Advert::Update() {
    constexpr int Text_AdvertWait = 23020;
    constexpr int Text_AdvertDone = 23021;
    if (!_card) return;
    Write_watched(_card->IsWatched());
    _progress->SetValue(1 - _card->SecondsLeft / AdvertCard::Seconds);
    _timeLeft->SetText(
        Format(TextManager::GetText(_watched ? Text_AdvertDone : Text_AdvertWait), CeilToInt(_card->SecondsLeft)));
}
