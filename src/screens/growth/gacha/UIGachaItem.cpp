/*
 * Fills one gacha cell from a table row and plays its entrance. Each Set goes through ShowPlain,
 * which wipes what the last row left, and the equipment Set then adds the sub-grade and the
 * effects. Play uses the effect that Set picked, so a cell has to be filled before it is played.
 */
#include "screens/growth/gacha/UIGachaItem.h"

#include "tables/Artifact.h"
#include "tables/Equipment.h"
#include "tables/Pet.h"
#include "tables/Skill.h"
#include "ui/base/Screen.h"
#include "ui/common/ItemLook.h"

namespace {

constexpr Color Gradeless{0.4156863f, 0.4941177f, 0.6f};
constexpr qreal EquipmentIconSize = 270;
constexpr qreal IconSize = 250;

}  // namespace

void UIGachaItem::Set(const Table::Equipment& row) {
    const auto grade = static_cast<Type_EquipmentGrade>(row.grade);
    // Has to come first: ShowPlain clears _showFx, the lights and the sub-grade that the lines
    // below fill in.
    ShowPlain(row.icon_name, ToGradeColor(grade), EquipmentIconSize);
    _subGrade->SetText(ItemLook::Of(Type_Item::Equipment, row.Index).subGrade);
    ::SetActive(_shine, grade > Type_EquipmentGrade::Unique);
    // Only noted here. Play turns the effect on when the cell lands, so it can't give the grade
    // away early.
    if (grade == Type_EquipmentGrade::Epic) _showFx = _fx1;
    if (grade == Type_EquipmentGrade::Legend) _showFx = _fx2;
}

void UIGachaItem::Set(const Table::Artifact& row) { ShowPlain(row.icon_name, Gradeless, IconSize); }

void UIGachaItem::Set(const Table::Skill& row) { ShowPlain(row.icon_name, Gradeless, IconSize); }

void UIGachaItem::Set(const Table::Pet& row) {
    ShowPlain(row.icon, ToGradeColor(static_cast<Type_BattlePetGrade>(row.grade)), IconSize);
}

void UIGachaItem::Play(float delay) {
    constexpr float FirstScale = 1.6f;
    constexpr float RestScale = 0.62f;
    constexpr float FlashSeconds = 0.3f;
    constexpr float LandSeconds = 0.2f;
    // Also drops an earlier Play, so a reused cell isn't stamped twice.
    Hide();
    setScale(FirstScale);
    Tween::DelayedCall(*this, delay, [this] {
        SetActive(true);
        ::SetActive(_showFx, true);
        ::SetActive(_frontFx, true);
        _frontFx->setOpacity(1);
        Fade(_frontFx, 0, FlashSeconds).SetRealtime();
        ScaleTo(this, RestScale, LandSeconds).SetEase(Ease::OutBack).SetRealtime();
        PlaySound("SFX_Gacha");
    }).SetRealtime();
}

void UIGachaItem::Hide() {
    KillTweens(this);
    // The flash fades as a tween of its own item, so it is stopped separately from the cell's.
    KillTweens(_frontFx);
    SetActive(false);
}

void UIGachaItem::ShowPlain(const std::string& icon, Color background, qreal iconSize) {
    _showFx = nullptr;
    for (QQuickItem* effect : {_shine, _fx1, _fx2}) ::SetActive(effect, false);
    ResourceLoad::SetSprite(_icon, icon, true);
    _icon->setSize({iconSize, iconSize});
    _background->SetColor(background);
    _subGrade->SetText("");
}
