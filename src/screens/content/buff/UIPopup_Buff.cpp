/*
 * Keeps one advert buff button current: its state, its remaining time and its advert count. Every
 * event leads to the same full redraw from the user data.
 */
#include "screens/content/buff/UIPopup_Buff.h"

#include "engine/Numbers.h"
#include "ui/base/Screen.h"

void UIPopup_Buff_ItemButton::AddMessageListener() {
    AddListener<MessageID::Event_AdBuff_Apply>(&UIPopup_Buff_ItemButton::UpdateBuffInfo);
    AddListener<MessageID::Event_User_DayCountReset>(&UIPopup_Buff_ItemButton::UpdateBuffInfo);
    AddListener<MessageID::Event_AdBuff_UpdateSecond>([this] {
        // Hidden buttons skip the tick every second; OnEnable redraws them when they are shown
        // again.
        if (IsEnabled()) UpdateBuffInfo();
    });
}

void UIPopup_Buff_ItemButton::UpdateBuffInfo() {
    const Data_User& user = *UserData();
    const bool adFree = user.IsAdFree();
    // Being free of adverts overrides the timer: the applied mark shows, and the time and disabled
    // mark stay hidden even at 0 seconds.
    const int seconds = user.AdBuffSeconds().at(ToIndex(_buffType));
    ::SetActive(_applied, adFree);
    ::SetActive(_adButton, !adFree);
    ::SetActive(_buffDisable, !adFree && seconds <= 0);
    _enableMinute->SetText(!adFree && seconds > 0 ? ToTimeText(seconds) : "");

    const int count = user.AdBuffCount().at(ToIndex(_buffType));
    // A count of 0 is drawn in LackColor; the FF after the RGB digits is full opacity.
    _adCount->SetText(count != 0 ? Format("{0} / {1}", count, GameDefine::AdBuffCount)
                                 : Format("<color=#{0}FF>{1}</color> / {2}", ToHtmlStringRGB(GameDefine::LackColor),
                                          count, GameDefine::AdBuffCount));
}
