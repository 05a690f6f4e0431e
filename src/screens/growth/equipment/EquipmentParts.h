#pragma once

#include "ui/base/UIBaseButton.h"
#include "ui/common/UICostInfo.h"

// What the equipment screens have in common.

/// The sword, shield or ring that a sub tab lists; `otherwise` for every other sub tab.
Type_Equipment EquipmentTypeOf(Type_SubTap tap, Type_Equipment otherwise);
/// The number of items of the kind that has the most.
int LargestEquipmentKind();
/// "+12.5%"
std::string BonusText(Type_Stat stat, int64_t value);
std::string ToText(Type_EquipmentGrade grade);
/// "Epic Sword 3★"
std::string EquipmentName(const Data_Equipment& item);

/// One stat of an item, and perhaps its next value. The skin is EquipmentStatLine.
class EquipmentStat : public UIComponent {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, statName)
    UI_WIDGET(Label, statValue)
    UI_WIDGET(Label, nextValue)
    UI_WIDGET(QQuickItem, arrow)

public:
    void Set(Type_Stat stat, int64_t value, std::optional<int64_t> next = {});
    void Clear();
};

/// For a component that keeps its own copy of the item that its screen is about.
class EquipmentFollower {
protected:
    ~EquipmentFollower() = default;

    /// Takes the item from `Given`, and redraws on it and on each of `Changes`.
    template <MessageID Given, MessageID... Changes>
    void Follow(BusClient& client) {
        client.AddListener<Given>([this](const std::shared_ptr<Data_Equipment>& item) { Take(item); });
        (client.AddListener<Changes>([this] { UpdateInfo(); }), ...);
    }
    void Take(std::shared_ptr<Data_Equipment> item) {
        _equipmentData = std::move(item);
        UpdateInfo();
    }
    void UpdateInfo() {
        if (_equipmentData) Draw(*_equipmentData);
    }
    virtual void Draw(const Data_Equipment& item) = 0;

    std::shared_ptr<Data_Equipment> _equipmentData;
};

/// Buys an item's levels with upgrade stones, one a step.
class EquipmentLevelUpButton : public UIBaseConsecutivelyButton, protected EquipmentFollower {
    Q_OBJECT
    QML_ANONYMOUS
    UI_WIDGET(QQuickItem, fxTarget)

protected:
    UI_WIDGET(UICostInfo, costInfo)

    virtual bool IsAtCap(const Data_Equipment& item) const = 0;

    void AwakeImpl() override;
    void OnEnable() override { UpdateInfo(); }
    void ActiveConsecutively() override;
};
