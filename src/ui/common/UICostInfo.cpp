/*
 * Draws one of five readouts from a stored kind, item, id and value. Show stores these and redraws
 * through UpdateInfo, which also runs when the component is enabled and when a message reports a
 * change in the same type of item, unless the value is blocked. Each redraw works out afresh
 * whether the player falls short, which IsLack then reports.
 */
#include "ui/common/UICostInfo.h"

#include "ui/base/Screen.h"
#include "ui/common/ItemLook.h"

namespace {

std::string Tinted(Color color, const std::string& text) {
    return Format("<color=#{0}FF>{1}</color>", ToHtmlStringRGB(color), text);
}

}  // namespace

void UICostInfo::SetBlock(bool block) {
    _block = block;
    UpdateInfo();
}

void UICostInfo::UpdateInfo() {
    _isLack = false;
    _valueText->SetColor({});
    const bool priced = _type == Type::ItemValue || _type == Type::EquipmentValue;
    // Max is the type before an item has been set. Leaving here keeps LoadIcon from spending its
    // single load on it.
    if (priced && _itemType == Type_Item::Max) return;
    if (priced || _type == Type::ItemView) LoadIcon();
    if (_block && _type != Type::ItemView) return _valueText->SetText("-");

    switch (_type) {
        case Type::ItemValue:
            _isLack = _lackCheck && (_value == 0 || _value > Owned());
            _valueText->SetText(ToStringNumber(_value));
            return _valueText->SetColor(_isLack ? GameDefine::LackColor : ToTextColor(_itemType));
        // A count is lacking until it is full: 3 / 5 is, 5 / 5 is not. A use is lacking only at
        // zero, so 1 / 5 is not.
        case Type::CountValue: return ShowFraction(_value, _maxValue, _maxValue > _value);
        case Type::UseValue: return ShowFraction(_value, _maxValue, _value == 0);
        case Type::EquipmentValue: return ShowFraction(Owned(), _value, _value > Owned());
        case Type::ItemView:
            _value = Owned();
            return _valueText->SetText(Tinted(ToTextColor(_itemType), ToStringNumber(_value)));
    }
}

void UICostInfo::AwakeImpl() {
    if (_autoView) Set_TypeView(_autoViewItemType);
}

void UICostInfo::AddMessageListener() {
    AddListener<MessageID::Event_User_ItemValueUpdate>([this](const std::shared_ptr<Item>& item) {
        if (IsEnabled() && !_block && item->Type() == _itemType) UpdateInfo();
    });
}

void UICostInfo::OnEnable() {
    if (!_block) UpdateInfo();
}

void UICostInfo::Show(Type type, Type_Item item, int id, BigInt value) {
    // Showing a value lifts the block, so SetBlock(true) has to come after the setter; Count
    // leaves the block as it is.
    _block = false;
    _type = type;
    _itemType = item;
    _id = id;
    _value = std::move(value);
    UpdateInfo();
}

void UICostInfo::Count(Type type, const BigInt& value, const BigInt& max) {
    _type = type;
    _value = value;
    _maxValue = max;
}

BigInt UICostInfo::Owned() { return UserData() ? UserData()->GetItemValue(_itemType, _id) : BigInt(); }

void UICostInfo::LoadIcon() {
    // The exchange returns the old flag, so later calls leave here until Reset clears it.
    if (std::exchange(_iconLoad, true)) return;
    const ItemLook look = ItemLook::Of(_itemType, _id);
    ::SetActive(_equipmentBackground, look.gradeColor.has_value());
    if (look.gradeColor) _equipmentBackground->SetColor(*look.gradeColor);
    _equipmentSubGrade->SetText(look.subGrade);
    look.icon.empty() ? _icon->SetSprite({}) : ResourceLoad::SetSprite(_icon, look.icon);
}

void UICostInfo::ShowFraction(const BigInt& have, const BigInt& of, bool lacking) {
    _isLack = lacking;
    _valueText->SetText(Format(
        "{0} / {1}", Tinted(lacking ? GameDefine::LackColor : ToTextColor(_itemType), have.ToString()), of.ToString()));
}
