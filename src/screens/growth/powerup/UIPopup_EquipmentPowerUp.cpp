/*
 * Leads an item through added levels, power steps and raises of the power cap. SetData keeps the
 * item for the popup, then sends it out; the panels and buttons take it up through Follow and draw
 * themselves again whenever an upgrade completes. NextStep is the decision they share: each panel
 * compares it with its own step, so at most one of the three shows. The power buttons check the
 * price and send a call, and the redraw comes with the message that the item grew.
 */
#include "screens/growth/powerup/UIPopup_EquipmentPowerUp.h"

#include "rules/Data_Equipment.h"
#include "rules/GameFormula.h"
#include "screens/growth/equipment/EquipmentKinds.h"
#include "screens/growth/shared/GrowthTexts.h"
#include "ui/base/Screen.h"

namespace {

constexpr MessageID ItemGiven = MessageID::Event_EquipmentPowerUp_Data;
constexpr MessageID ItemGrew = MessageID::Event_Inventory_EquipmentUpgradeComplete;
constexpr int LevelsPerPower = GameDefine::MaxEquipmentLevelPerPowerValue;

enum class Step { AddLevel, PowerUp, RaiseCap, None };

/// An item without power has no levels to add.
Step NextStep(const Data_Equipment& item) {
    // The order of the tests is the order of growth: open levels are used up before a power step
    // is offered, and the cap is raised only at full power.
    if (!item.IsMaxAddLevel()) return Step::AddLevel;
    if (!item.IsMaxPower()) return Step::PowerUp;
    return item.IsMaxPowerLevel() ? Step::None : Step::RaiseCap;
}

// Being at this step is not enough, as IsMaxLevel() must hold too. The panel can therefore show
// while its button stays hidden.
bool CanRaiseCap(const Data_Equipment& item) { return NextStep(item) == Step::RaiseCap && item.IsMaxLevel(); }

std::string LevelCapText(int level) { return Format("Max Lv{0}", level); }

}  // namespace

void UIPopup_EquipmentPowerUp::SetData(const std::any& data) {
    // The pointer form of any_cast gives null for data of another type instead of throwing. Take
    // then stores an empty record and draws nothing.
    const auto* item = std::any_cast<std::shared_ptr<Data_Equipment>>(&data);
    Take(item ? *item : nullptr);
    // The panels and buttons get the item only through this message, so they must be listening by
    // now.
    SendMessage<ItemGiven>(_record);
}

void UIPopup_EquipmentPowerUp::AddMessageListener() {
    AddListener<ItemGrew>([this] { UpdateInfo(); });
}

void UIPopup_EquipmentPowerUp::Draw(const Data_Equipment& item) {
    const auto preview = [&](Step step, int64_t value) {
        // At most one of the two stats gets a preview, the one whose step is next. At full power
        // neither does.
        return !item.IsMaxPower() && NextStep(item) == step ? std::optional(value) : std::nullopt;
    };
    _equipmentItem->Set(_record, true, false);
    _title->SetText(EquipmentName(item));
    _stat1->Set(item.StatType(), item.Value(), preview(Step::AddLevel, item.NextValue()));
    _stat2->Set(item.PowerUpStatType(), item.PowerValue(), preview(Step::PowerUp, item.NextPowerValue()));
}

void UIPopup_EquipmentPowerUp_LevelUpButton::AddMessageListener() { Follow<ItemGiven, ItemGrew>(*this); }

void UIPopup_EquipmentPowerUp_LevelUpButton::Draw(const Data_Equipment& item) {
    _costInfo->SetValue(item.UpgradeCost());
}

// The cap here is the end of the added levels open at the current power, which moves up with each
// power step.
bool UIPopup_EquipmentPowerUp_LevelUpButton::IsAtCap(const Data_Equipment& item) const { return item.IsMaxAddLevel(); }

void UIPopup_EquipmentPowerUp_LevelUp::AddMessageListener() { Follow<ItemGiven, ItemGrew>(*this); }

void UIPopup_EquipmentPowerUp_LevelUp::Draw(const Data_Equipment& item) {
    if (NextStep(item) != Step::AddLevel) {
        // A reveal still pending would switch the button on after the panel's turn has passed.
        _buttonDelay.Kill();
        _levelUpButton->SetActive(false);
        return SetActive(false);
    }
    // Only a change from hidden to shown starts the delay. Redraws after each level leave a
    // running hold alone.
    if (!ActiveSelf(this)) {
        // It comes up where the power-up button was, under a finger that may still be tapping.
        constexpr float ButtonDelaySeconds = 0.5f;
        _levelUpButton->StopConsecutively();
        _buttonDelay =
            Tween::DelayedCall(*this, ButtonDelaySeconds, [this] { _levelUpButton->SetActive(true); }).SetRealtime();
        SetActive(true);
    }
    // The bar covers just the levels of the current power. If a power opened 10 levels, 24 added
    // levels at power 3 would give (24 - 20) / 10 = 0.4.
    _slider->SetValue(static_cast<float>(item.AddLevel() - LevelsPerPower * (item.Power() - 1)) / LevelsPerPower);
    _level->SetText(Format("Lv{0}", item.TotalLevel()));
    // Each power adds a block to the base cap: with a base of 100 and blocks of 10, power 3 would
    // read "Max Lv130".
    _maxLevel->SetText(LevelCapText(GameDefine::MaxEquipmentLevel + item.Power() * LevelsPerPower));
}

void UIPopup_EquipmentPowerUp_PowerUp::AddMessageListener() { Follow<ItemGiven, ItemGrew>(*this); }

void UIPopup_EquipmentPowerUp_PowerUp::Draw(const Data_Equipment& item) {
    ::SetActive(_maxPowerLevel, NextStep(item) == Step::None);
    SetActive(NextStep(item) == Step::PowerUp);
    _power->SetText(Format("{0} +{1}", TextManager::GetText(TextManager::Text_Power), item.Power()));
    _nextPower->SetText(Format("{0} +{1}", TextManager::GetText(TextManager::Text_Power), item.Power() + 1));
    // The total level stands in for the current cap, which fits an item that has used up its open
    // levels, as it has when this panel shows.
    _maxLevel->SetText(LevelCapText(item.TotalLevel()));
    _nextMaxLevel->SetText(LevelCapText(item.TotalLevel() + LevelsPerPower));
    // The rate is looked up by the power being tried for, not the one held: at +2 it is the rate
    // for 3.
    _rateValue->SetText(TextManager::GetText(TextManager::Text_SuccessRate) + " " +
                        ToPrecentString(GameFormula::GetEquipmentPowerUpRate(item.Power() + 1)));
}

void UIPopup_EquipmentPowerUp_PowerUpButton::AddMessageListener() { Follow<ItemGiven, ItemGrew>(*this); }

void UIPopup_EquipmentPowerUp_PowerUpButton::Draw(const Data_Equipment& item) {
    SetActive(NextStep(item) == Step::PowerUp);
    // Comes after SetActive, so the cost is read only when a power step is next.
    if (ActiveSelf(this)) _costInfo->Set_Type(Type_Item::Anvil, item.PowerUpCost());
}

void UIPopup_EquipmentPowerUp_PowerUpButton::OnClickImpl() {
    if (!_record) return;
    if (_record->PowerUpCost() > UserData()->GetItemValue(Type_Item::Anvil)) return ShowLackToast(Type_Item::Anvil);
    SendMessage<MessageID::Call_EquipmentPowerUp_PowerUp>(_record);
}

void UIPopup_EquipmentPowerUp_PowerMaxLevelUp::AddMessageListener() { Follow<ItemGiven, ItemGrew>(*this); }

void UIPopup_EquipmentPowerUp_PowerMaxLevelUp::Draw(const Data_Equipment& item) {
    SetActive(NextStep(item) == Step::RaiseCap);
    // This step comes at full power, so the power is also its own cap: an item at +5 reads "Max
    // +5" and "Max +6".
    _maxLevel->SetText(Format("Max +{0}", item.Power()));
    _nextMaxLevel->SetText(Format("Max +{0}", item.Power() + 1));
}

void UIPopup_EquipmentPowerUp_PowerMaxLevelUpButton::AddMessageListener() { Follow<ItemGiven, ItemGrew>(*this); }

void UIPopup_EquipmentPowerUp_PowerMaxLevelUpButton::Draw(const Data_Equipment& item) {
    _slider->SetValue(item.Amount() > 0 ? 1 : 0);
    _needValue->SetText(Format("{0} / {1}", CopiesText(item.Amount()), item.PowerLevelUpCost()));
    SetActive(CanRaiseCap(item));
}

void UIPopup_EquipmentPowerUp_PowerMaxLevelUpButton::OnClickImpl() {
    // The state is tested again at the click and fails silently; only a lack of copies brings a
    // toast.
    if (!_record || !CanRaiseCap(*_record)) return;
    if (_record->PowerLevelUpCost() > _record->Amount()) return ShowLackToast(Type_Item::Equipment);
    SendMessage<MessageID::Call_EquipmentPowerUp_PowerMaxLevelUp>(_record);
}
