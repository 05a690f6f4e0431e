/*
 * Declares a picker window for a line-up slot together with its rows, detail panels and buttons.
 * The window makes and fills the rows directly, while the rest of the traffic runs through
 * messages. A clicked row announces its item, which the window stores and the panels describe. The
 * selection button then asks the window to check that item, and the close button reacts to the
 * equip call that follows a passed check.
 */
#pragma once

#include <QQmlComponent>

#include "screens/growth/pet/UIPetItem.h"
#include "screens/growth/skill/UISkillItem_Button.h"
#include "ui/popup/UIPopup_Common.h"

class UIPopupPvPReadyItem_PetButton;
class UIPopupPvPReadyItem_SkillButton;

/// Picks a skill or a pet for one slot of the arena line-up. Its data is a Msg_PvPBattleItem that names the slot.
class UIPopupPvPReadyItem : public UIBasePopup {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, title)
    UI_WIDGET(QQuickItem, petSelection)
    UI_WIDGET(QQuickItem, skillSelection)
    /// The templates of the rows, and their parent.
    UI_WIDGET(QQmlComponent, petItemObj)
    UI_WIDGET(QQmlComponent, skillItemObj)
    UI_WIDGET(ScrollView, list)

public:
    void SetData(const std::any& data) override;
    // Makes hidden rows for the longer of the two skill lists and for the pets. Without user data
    // it does nothing, and the rows are made when a list is shown.
    void MakeAhead() override;

protected:
    void AddMessageListener() override;

private:
    // Adds rows until there are at least this many, and never removes one.
    template <class Row>
    void MakeRows(std::vector<Row*>& rows, QQmlComponent& rowTemplate, size_t count);
    /// A row for each item, in their order. Rows are kept for the next time, and those left over are hidden.
    template <class Row, class Item>
    void ShowRows(std::vector<Row*>& rows, QQmlComponent& rowTemplate, const std::vector<std::shared_ptr<Item>>& items);
    // True gives the passive skills alone, false the others. Pet skills are in neither list.
    std::vector<std::shared_ptr<Data_Skill>> Skills(bool passives);
    std::vector<std::shared_ptr<Data_Pet>> Pets();
    void ListSkills();
    void ListPets();
    // The two overloads let ShowRows ask the same question for either kind of item.
    bool IsInLineUp(const Data_Skill& skill);
    bool IsInLineUp(const Data_Pet& pet);
    void EquipSelection();

    // The slot comes from SetData, the item from the selection messages. At most one of its skill
    // and pet is set.
    Msg_PvPBattleItem _msgData;
    // Kept between openings in list order: the first rows carry the current items and the rest are
    // hidden.
    std::vector<UIPopupPvPReadyItem_SkillButton*> _skillRows;
    std::vector<UIPopupPvPReadyItem_PetButton*> _petRows;
};

// A pet's row in the list. Its click only announces the pet, and the selection mark is set by the
// listener that all pet rows share, so the former row loses its mark by the same message.
class UIPopupPvPReadyItem_PetButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UIPetItem, petItem)
    UI_WIDGET(QQuickItem, equipMark)
    UI_WIDGET(QQuickItem, selectionMark)

public:
    void Set(std::shared_ptr<Data_Pet> pet, bool inLineUp);

protected:
    void AddMessageListener() override;
    void OnClickImpl() override { SendMessage<MessageID::Event_PvPReadyUI_SelectionPet>(_petData); }

private:
    // Null until the first Set, as in rows made ahead.
    std::shared_ptr<Data_Pet> _petData;
};

// The skill counterpart of the pet row, reused for active and passive skills alike.
class UIPopupPvPReadyItem_SkillButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UISkillItem_Button, skillItem)
    UI_WIDGET(QQuickItem, equipMark)
    UI_WIDGET(QQuickItem, selectionMark)

public:
    void Set(std::shared_ptr<Data_Skill> skill, bool inLineUp);

protected:
    void AddMessageListener() override;
    void OnClickImpl() override { SendMessage<MessageID::Event_PvPReadyUI_SelectionSkill>(_skillData); }

private:
    std::shared_ptr<Data_Skill> _skillData;
};

/// The details of the selected pet.
class UIPopupPvPReadyItem_PetSelectionInfo : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UIPetItem, petItem)
    UI_WIDGET(Label, petName)
    UI_WIDGET(Label, description)
    UI_WIDGET(Icon, iconImage)

protected:
    void AddMessageListener() override;
};

/// The details of the selected skill.
class UIPopupPvPReadyItem_SkillSelectionInfo : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UISkillItem_Button, skillItem)
    UI_WIDGET(Label, skillName)
    UI_WIDGET(Label, skillExplain)

protected:
    void AddMessageListener() override;
};

// Sends no item along, because the window already holds the current selection and decides whether
// it may be equipped.
class UIPopupPvPReadyItem_SelectionButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override { SendMessage<MessageID::Event_PvPReadyUI_EquipCheck>(); }
};

// Listens for the equip call and not for the check, so a refused choice shows its toast and leaves
// the window open for another.
class UIPopupPvPReadyItem_CloseButton : public UIPopup_CloseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override { CloseOn<MessageID::Call_PvPReadyUI_EquipBattleItem>(); }
};
