#pragma once

#include "ui/base/UIBaseButton.h"
#include "ui/widgets/Widgets.h"

/// Shows the first `count` stars of a PetStars row.
void ShowPetStars(QQuickItem* stars, int count);
/// The copies that the pet has against those of its next star; at the top star, the copies alone.
std::string PetCopiesText(const Data_Pet& pet);
/// The share of the next star's copies that the pet has; full at the top star.
float PetCopiesRate(const Data_Pet& pet);

/// The picture of one pet, with its grade, stars, level and copies. The skin is PetCell.
class UIPetItem : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Panel, background)
    UI_WIDGET(Icon, icon)
    UI_WIDGET(Label, level)
    UI_WIDGET(Label, gradeText)
    UI_WIDGET(Label, amount)
    UI_WIDGET(Bar, amountSlider)
    UI_WIDGET(QQuickItem, stars)
    UI_WIDGET(QQuickItem, lock)
    UI_WIDGET(QQuickItem, equipped)
    /// The buttons that the selected cell offers. A cell that is only for display needs none.
    UI_OPTIONAL(QQuickItem, optionButton)

public:
    void Set(std::shared_ptr<Data_Pet> petData, bool onlyView);
    void UpdateInfo();

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_Pet> _petData;
    bool _onlyView = false;
    int _currentGroupIndex = 1;
};
