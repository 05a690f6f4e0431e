/*
 * Turns a press into a draw request and shows what the draw costs or how many free ones are left.
 * Set stores the request that every later step reads, so it comes before any click. A repeating
 * button works as a switch: the first press starts the draws and the next one asks for a stop.
 */
#include "screens/growth/gacha/UIGacha_Button.h"

#include "engine/Numbers.h"
#include "tables/GachaGroup.h"
#include "ui/base/Screen.h"

void UIGacha_Button::Set(Type_Gacha gacha, int count, bool ad, bool continuously) {
    _request = {.GachaType = gacha, .Count = count, .Ad = ad, .Continuously = continuously};
    // The maximum is set here once; ShowFreeDraws, reached through UpdateInfo, then replaces the 0
    // with the draws left.
    if (ad) _costInfo->Set_UseMax(0, GameDefine::FreeGachaMaxCount);
    UpdateInfo();
}

void UIGacha_Button::UpdateInfo() {
    if (_request.Ad) return ShowFreeDraws();
    // Also covers a button that is enabled before Set, whose count may still be zero.
    if (_request.Continuously || !_costInfo || _request.Count <= 0) return;
    const auto* group = Table::GachaGroup::FindEntity(
        [this](const auto& row) { return std::ranges::count(row.gacha_types, ToIndex(_request.GachaType)) > 0; });
    // Always in diamonds, although tickets pay first.
    if (group) _costInfo->Set_Type(Type_Item::Diamond, BigInt(group->cost_per_dia) * _request.Count);
}

void UIGacha_Button::AddMessageListener() {
    AddListener<MessageID::Event_Gacha_Play>(&UIGacha_Button::UpdateInfo);
    AddListener<MessageID::Event_Time_UpdateSecond>([this] {
        if (IsEnabled() && _updateFreeGacha) ShowFreeDraws();
    });
    AddListener<MessageID::Event_Gacha_Cancel>([this] {
        if (!_request.Continuously) return;
        SetRepeating(false);
        SetButtonInteractable(false);
    });
}

void UIGacha_Button::OnClickImpl() {
    if (_request.Continuously) {
        // Starting keeps the button pressable and goes on to send the request. Stopping disables
        // it until SetEnable is called and sends only the stop.
        SetRepeating(!_continuouslyEnable);
        SetButtonInteractable(_continuouslyEnable);
        if (!_continuouslyEnable) return SendMessage<MessageID::Call_Gacha_ContinuouslyPlayStop>();
    }
    if (!_request.Ad || UserData()->IsFreeGachaPlay(_request.GachaType))
        SendMessage<MessageID::Call_Gacha_Play>(_request);
}

void UIGacha_Button::ShowFreeDraws() {
    const int left = UserData()->FreeGachaCount().at(ToIndex(_request.GachaType));
    const RemaningTimeChecker& timer = UserData()->FreeGachaDelaySeconds().at(ToIndex(_request.GachaType));
    // With no draws left there is no countdown, and the count of 0 is shown instead.
    _updateFreeGacha = left != 0 && timer.Value() != 1;
    _remainTime->SetText(_updateFreeGacha ? ToTimeText(timer.RemainingTime()) : "");
    _costInfo->SetValueShow(!_updateFreeGacha);
    _costInfo->SetValue(left);
}

void UIGacha_Button::SetRepeating(bool repeating) {
    _continuouslyEnable = repeating;
    ::SetActive(_checkMark, repeating);
}
