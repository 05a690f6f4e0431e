/*
 * Mirrors the player's data in two panels, one for card and experience and one for currencies.
 * Messages keep the figures current, and OnEnable reads them all afresh, which makes up for
 * changes a panel did not draw while it was disabled.
 */
#include "ui/hud/info/UIUserInfo.h"

#include "ui/base/Screen.h"

using enum MessageID;

void UIUserInfo::AddMessageListener() {
    AddListener<Event_User_NickNameChanged>([this](const std::string& name) {
        if (_name) _name->SetText(name);
    });
    AddListener<Event_Battle_CharacterLevelUp>([this] {
        _userCard->SetLevel(UserData()->Level());
        UpdateExpInfo();
    });
    AddListener<Event_Battle_LootItemGet>([this](const auto& item) {
        // Experience gained while disabled can be skipped, because OnEnable redraws the figures.
        // The test also spares the work when the layout has neither bar nor text.
        if (IsEnabled() && (_expBar || _expValue) && item->Type() == Type_Item::Exp) UpdateExpInfo();
    });
    AddListener<Event_Battle_Reset>(&UIUserInfo::UpdateInfo);
    AddListener<Event_Battle_LevelStatReset>(&UIUserInfo::UpdateExpInfo);
    AddListener<Event_Battle_LevelStatLevelUp>(&UIUserInfo::UpdateExpInfo);
}

void UIUserInfo::OnEnable() {
    if (_name) _name->SetText(UserData()->Name());
    UpdateInfo();
    UpdateExpInfo();
}

void UIUserInfo::UpdateExpInfo() {
    const Data_User& user = *UserData();
    // At the top level the bar is simply full, and ExpRate is not consulted.
    const float rate = user.IsMaxLevel() ? 1 : user.ExpRate();
    if (_expBar) _expBar->SetValue(rate);
    // The figures count from the start of the level, as the bar and the percentage do.
    if (_expValue && !user.IsMaxLevel()) {
        // With a level that runs from 100 to 300, 150 experience reads 50/200.
        const BigInt start = user.LevelExp();
        _expValue->SetText(Format("{0}/{1} ({2})", ToStringNumber(user.Exp() - start),
                                  ToStringNumber(user.NextExp() - start), ToPrecentString(rate)));
    }
    if (_statPoint) _statPoint->SetText(ToStringNumber(user.GetItemValue(Type_Item::LevelUpPoint)));
}

void UIBattleCurrency::AddMessageListener() {
    AddListener<Event_User_ItemValueUpdate>([this](const auto& item) { Show(item->Type(), item->Value()); });
}

void UIBattleCurrency::OnEnable() {
    for (const Type_Item kind : {Type_Item::Gold, Type_Item::Diamond, Type_Item::UpgradeStone, Type_Item::Dice}) {
        Show(kind, UserData()->GetItemValue(kind));
    }
}

// The amount is written as it stands, not added to what is shown. A kind outside the four, or one
// whose label the layout omits, ends in a null label and is ignored, so the listener can pass on
// every update unfiltered.
void UIBattleCurrency::Show(Type_Item kind, const BigInt& amount) {
    Label* label = kind == Type_Item::Gold           ? _gold
                   : kind == Type_Item::Diamond      ? _diamond
                   : kind == Type_Item::UpgradeStone ? _upgradeStone
                   : kind == Type_Item::Dice         ? _dice
                                                     : nullptr;
    if (label) label->SetText(ToStringNumber(amount));
}
