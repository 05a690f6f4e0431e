#pragma once

#include "engine/BigInt.h"
#include "ui/base/UIBase.h"
#include "ui/widgets/Widgets.h"

/// A price, a count or an owned amount, red when the player lacks it. It follows the player's amount by itself. The
/// skin is Cost.
class UICostInfo : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    /// Shows the owned amount of `autoViewItemType` from the start.
    UI_SETTING(bool, autoView, false)
    UI_ENUM(Type_Item, autoViewItemType)
    UI_WIDGET(Icon, icon)
    UI_WIDGET(Panel, equipmentBackground)
    UI_WIDGET(Label, equipmentSubGrade)
    UI_WIDGET(Label, valueText)

public:
    enum class Type { ItemValue, CountValue, UseValue, ItemView, EquipmentValue };

    bool IsLack() const { return _isLack; }

    void Set_Type(Type_Item item, const BigInt& value) { Show(Type::ItemValue, item, _id, value); }
    void Set_TypeID(Type_Item item, int id, const BigInt& value) { Show(Type::ItemValue, item, id, value); }
    void Set_TypeEquipment(Type_Item item, int id, const BigInt& value) { Show(Type::EquipmentValue, item, id, value); }
    void Set_TypeView(Type_Item item) { Show(Type::ItemView, item, _id, _value); }
    void SetValue(const BigInt& value) { Show(_type, _itemType, _id, value); }
    /// Shows "-" in place of the value.
    void SetBlock(bool block);
    void SetValueShow(bool show) { ::SetActive(_valueText, show); }

    // These do not redraw.
    void Set_NeedMax(const BigInt& value, const BigInt& max) { Count(Type::CountValue, value, max); }
    void Set_UseMax(const BigInt& value, const BigInt& max) { Count(Type::UseValue, value, max); }
    void SetLackCheck(bool check) { _lackCheck = check; }
    /// Call it before showing another kind of item: the icon is loaded only once.
    void Reset() { _iconLoad = false; }

    void UpdateInfo();

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnEnable() override;

private:
    void Show(Type type, Type_Item item, int id, BigInt value);
    void Count(Type type, const BigInt& value, const BigInt& max);
    BigInt Owned();
    void LoadIcon();
    void ShowFraction(const BigInt& have, const BigInt& of, bool lacking);

    Type _type = Type::ItemValue;
    Type_Item _itemType = Type_Item::Max;
    int _id = 0;
    BigInt _value;
    BigInt _maxValue;
    bool _iconLoad = false;
    bool _block = false;
    bool _lackCheck = true;
    bool _isLack = false;
};
