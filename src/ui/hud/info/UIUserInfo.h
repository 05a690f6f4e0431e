/*
 * Declares two panels that copy the player's data into widgets, most of them optional, so the
 * methods that fill those test each for null first.
 */
#pragma once

#include "ui/profile/UIUserCard.h"
#include "ui/widgets/Gauges.h"

/// The player's card, name, experience and unspent level points.
class UIUserInfo : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UIUserCard, userCard)
    UI_OPTIONAL(Bar, expBar)
    UI_OPTIONAL(Label, expValue)
    UI_OPTIONAL(Label, statPoint)
    UI_OPTIONAL(Label, name)

protected:
    void AddMessageListener() override;
    void OnEnable() override;

private:
    // The card is not optional, hence no test here. It is handed the whole user, while
    // UpdateExpInfo writes the experience figures and the points.
    void UpdateInfo() { _userCard->SetUserData(UserData()); }
    void UpdateExpInfo();
};

/// The four main currencies.
class UIBattleCurrency : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_OPTIONAL(Label, gold)
    UI_OPTIONAL(Label, diamond)
    UI_OPTIONAL(Label, upgradeStone)
    UI_OPTIONAL(Label, dice)

protected:
    void AddMessageListener() override;
    void OnEnable() override;

private:
    void Show(Type_Item kind, const BigInt& amount);
};
