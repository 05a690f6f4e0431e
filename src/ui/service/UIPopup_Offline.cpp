/*
 * Fills the offline reward window from the data it is given.
 */
#include "ui/service/UIPopup_Offline.h"

#include "ui/base/Screen.h"
#include "ui/common/UIItem.h"

void UIPopup_Offline::SetData(const std::any& data) {
    // The data must hold exactly this type; with another type, or empty, the cast throws
    // std::bad_any_cast.
    const auto& reward = std::any_cast<const Msg_OfflienReward&>(data);
    const std::string perMinute = TextManager::GetText(TextManager::Text_PerMin);
    _goldPerMin->SetText(Format(perMinute, ToStringNumber(reward.GoldPerMin)));
    _expPerMin->SetText(Format(perMinute, ToStringNumber(reward.ExpPerMin)));
    _autoTime->SetText(Format("{0} {1}", reward.AutoMin, TextManager::GetText(TextManager::Text_Min)));

    // Cells are reused, not made: of 8 cells and 3 items, the first 3 cells are filled and 5 are
    // hidden.
    const auto cells = FindAll<UIItem>(_rewards);
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i]->SetActive(i < reward.Items.size());
        if (i < reward.Items.size()) cells[i]->Set(*reward.Items[i]);
    }
}
