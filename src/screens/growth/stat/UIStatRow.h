#pragma once

#include "screens/growth/shared/GrowthButtons.h"
#include "ui/common/UICostInfo.h"

/// A row on which a stat is raised by a tap or a hold.
class UIStatRow : public UIGrowButton {
    Q_OBJECT
    UI_WIDGET(Label, statName)
    UI_WIDGET(Label, maxLevel)
    UI_WIDGET(QQuickItem, nextStatArrow)
    UI_WIDGET(QQuickItem, icon)
    /// The button's word, which says when the stat has reached its cap.
    UI_WIDGET(Label, buttonText)

protected:
    UI_ENUM(Type_Stat, stat)
    UI_WIDGET(Label, curLevel)
    UI_WIDGET(Label, curStat)
    UI_WIDGET(Label, nextStat)

    /// From the record.
    virtual int Level() = 0;
    virtual int MaxLevel() const = 0;
    virtual std::string ValueText(int level) const = 0;
    /// Shows the level, and the value now and after the next press.
    virtual void UpdateInfo();

    void OnEnable() override { UpdateInfo(); }
    void Start() override;

    /// As last shown.
    bool IsAtCap() const { return _currentLevel >= MaxLevel(); }
    void StopAtCap();
    void Celebrate() { PlayLevelUp("Fx_UI_LevelUp", _icon); }

    int _currentLevel = 0;
    /// Levels per press.
    int _multiple = 1;
};

/// A row whose levels are bought with a currency.
class UIPricedStatRow : public UIStatRow {
    Q_OBJECT

protected:
    UI_WIDGET(UICostInfo, costInfo)

    explicit UIPricedStatRow(Type_Item currency) : _currency(currency) {}

    /// Of one press, whose first level is `level`.
    virtual BigInt Price(int level) const = 0;
    virtual void Request(Msg_StatUp purchase) = 0;

    void AwakeImpl() override;
    void AddMessageListener() override;
    void UpdateInfo() override;
    void ActiveConsecutively() override;

    /// 0 while no press is possible.
    BigInt _nextCost;

private:
    const Type_Item _currency;
};

/// Chooses how many levels one press buys, and stores the choice. A subclass names its page's message and key:
/// `ChooseBy<MessageID::Event_...>(GameDefine::SaveKey_...)`.
class UIMultipleButton : public UIBaseButton {
    Q_OBJECT
    UI_SETTING(int, multiple, 1)
    UI_WIDGET(QQuickItem, disable)

protected:
    template <MessageID Choice>
    void ChooseBy(std::string (*saveKey)()) {
        AddListener<Choice>([this, saveKey](int chosen) { ShowChoice(chosen, saveKey()); });
        _choose = [this] { SendMessage<Choice>(_multiple); };
    }

    void OnClickImpl() override { _choose(); }

private:
    void ShowChoice(int chosen, const std::string& saveKey);

    std::function<void()> _choose;
};
