/*
 * Fills a cell from an item's look, amount and chance. The shorter Set overloads end in the
 * virtual one with four arguments, so a subclass changes them all by overriding it. Set switches
 * the effect off, and Show brings it on when the pop has ended.
 */
#include "ui/common/UIItem.h"

#include "ui/base/Screen.h"
#include "ui/common/ItemLook.h"

void UIItem::Set(const Item& item) { Set(item.Type(), item.ID(), item.Value()); }

void UIItem::Set(Vec3 itemInfo, int rate) {
    const Item item(itemInfo);
    Set(item.Type(), item.ID(), item.Value(), rate);
}

void UIItem::Set(Type_Item itemType, int id, const BigInt& value, int rate) {
    constexpr int Certain = 10000;
    // Kept before the first tint, so that a reused cell gets its own colour back for a kind
    // without a grade.
    if (!_plainColor.isValid()) _plainColor = _background->GetColor();
    const ItemLook look = ItemLook::Of(itemType, id);
    ::SetActive(_fx, false);
    _amount->SetText(ToStringNumber(value));
    _background->SetColor(look.gradeColor ? ToQColor(*look.gradeColor) : _plainColor);
    _subGrade->SetText(look.subGrade);
    _icon->setScale(itemType == Type_Item::Equipment ? 1.2 : 1);
    // Mail can name things that this version of the game does not know.
    ResourceLoad::SetSprite(_icon, look.icon.empty() ? "ui_gift" : look.icon, true);
    ::SetActive(_rate, rate > 0 && rate < Certain);
    _rate->SetText(ToRateMPrecentString(rate));
}

void UIItem::Show(float delay) {
    setScale(0);
    ScaleTo(this, 1, 0.1f).SetDelay(delay).SetEase(Ease::OutBack).OnComplete([this] {
        ::SetActive(_fx, true);
        PlaySound("SFX_Gacha");
    });
}

void UIItem::OnDisable() { KillTweens(this); }

void UIItem_DragonNest::Set(Type_Item itemType, int id, const BigInt& value, int rate) {
    // The base hides a rate of 0 or 10000, so the labels are switched after it.
    UIItem::Set(itemType, id, value, rate);
    ::SetActive(_amount, false);
    ::SetActive(_rate, true);
}
