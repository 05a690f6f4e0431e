/*
 * Lays out the bar of sub tabs for the chosen main tab. PositionsOf maps the main tab to its sub
 * tabs and their notices, and LayOut hands these to the buttons it finds below the bar. A choice,
 * whether tapped or made by LayOut, goes through Choose, and the buttons mark themselves from the
 * first message it sends.
 */
#include "frame/text/Extension_Text.h"
#include "ui/tabs/UITap.h"

namespace {

// One slot of the bar: a sub tab, and the notices that feed its mark.
struct Position {
    Type_SubTap tap;
    std::vector<Type_Notice> notices;
};

// The order of the entries is the order in which buttons are filled, and the first entry is the
// one chosen on a main tab click. A tab that isn't listed gives an empty list, on which LayOut
// hides the buttons and stops.
std::vector<Position> PositionsOf(Type_MainTap tap) {
    using Sub = Type_SubTap;
    using Dot = Type_Notice;
    switch (tap) {
        case Type_MainTap::Character:
            return {{Sub::Character_Stat, {Dot::Character_Stat}},
                    {Sub::Character_LevelUp, {Dot::Character_LevelUp}},
                    {Sub::Character_GradeUp, {Dot::Character_Grade_Option}},
                    {Sub::Character_AwakeningUp, {Dot::Character_Awakening}},
                    {Sub::Character_DicePower, {Dot::Character_DicePower}}};
        case Type_MainTap::Costume:
            return {{Sub::Costume_Weapon, {Dot::Costume_Weapon}},
                    {Sub::Costume_Shield, {Dot::Costume_Shield}},
                    {Sub::Costume_Head, {Dot::Costume_Head}},
                    {Sub::Costume_Body, {Dot::Costume_Body}},
                    {Sub::Costume_Etc, {Dot::Costume_Etc}}};
        case Type_MainTap::Inventory:
            return {{Sub::Inventory_Sword, {Dot::Inventory_Sword}},
                    {Sub::Inventory_Shield, {Dot::Inventory_Shield}},
                    {Sub::Inventory_Ring, {Dot::Inventory_Ring}},
                    {Sub::Inventory_Inbox, {Dot::Inventory_Inbox}}};
        case Type_MainTap::Skill:
            return {{Sub::Skill_Active, {Dot::Skill_Active}}, {Sub::Skill_Passive, {Dot::Skill_Passive}}};
        case Type_MainTap::Artifact: return {{Sub::Artifact_Main, {Dot::Artifact}}};
        case Type_MainTap::Gacha:
            // Several notices can share one mark: four of them feed the mark of Gacha_Main.
            return {{Sub::Gacha_Main,
                     {Dot::Gacha_Free_Sword, Dot::Gacha_Free_Shield, Dot::Gacha_Free_Skill, Dot::Gacha_Free_Artifact}},
                    {Sub::Gacha_Pet, {Dot::Gacha_Free_Pet}}};
        case Type_MainTap::Shop:
            // Empty braces mean no notices, and LayOut then leaves the mark hidden.
            return {
                {Sub::Shop_Package, {}},
                {Sub::Shop_Daily, {}},
                {Sub::Shop_Resource, {Dot::Shop_Free_Resource01, Dot::Shop_Free_Resource02, Dot::Shop_Free_Resource03}},
                {Sub::Shop_Mileage, {}},
                {Sub::Shop_Trade, {}}};
        case Type_MainTap::Pet: return {{Sub::Pet_Main, {}}};
        default: return {};
    }
}

// Click goes out before Clicked. The sub tab buttons and the page loader listen to Click.
void Choose(Type_SubTap tap) {
    MessageManager::SendMessage<MessageID::Event_Battle_SubTap_Click>(tap);
    MessageManager::SendMessage<MessageID::Event_Battle_SubTap_Clicked>(tap);
}

}  // namespace

void UITap_SubButton::SetType(Type_SubTap subtap) {
    _subTap = subtap;
    _text->SetText(ToText(subtap));
}

void UITap_SubButton::AddMessageListener() {
    // Compares with the type that SetType gave last, so LayOut has to assign the types before it
    // calls Choose.
    AddListener<MessageID::Event_Battle_SubTap_Click>(
        [this](Type_SubTap tap) { ::SetActive(_selection, tap == _subTap); });
}

void UITap_SubButton::OnClickImpl() { Choose(_subTap); }

void UITap_Sub::AddMessageListener() {
    // A click on a main tab also chooses its first sub tab; a Move_Click only lays out the bar and
    // chooses nothing.
    AddListener<MessageID::Event_Battle_MainTap_Click>([this](Type_MainTap tap) { LayOut(tap, true); });
    AddListener<MessageID::Event_Battle_MainTap_Move_Click>([this](Type_MainTap tap) { LayOut(tap, false); });
}

void UITap_Sub::LayOut(Type_MainTap tap, bool chooseFirst) {
    const auto buttons = FindAll<UITap_SubButton>(this);
    const auto positions = PositionsOf(tap);
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->SetActive(i < positions.size());
        // Done for unused buttons too: a button serves different tabs in turn, and would otherwise
        // carry the notices of an earlier one.
        buttons[i]->NoticeMark().ResetNoticeTypes();
        buttons[i]->NoticeMark().SetActive(false);
        if (i < positions.size()) buttons[i]->SetType(positions[i].tap);
    }
    const QList<QQuickItem*> divisions = _divisions->childItems();
    // There is one separator fewer than there are buttons. With 4 positions, separators 0 to 2
    // show, since 2 + 1 < 4, and the one at 3 is hidden.
    for (qsizetype i = 0; i < divisions.size(); ++i) ::SetActive(divisions[i], i + 1 < std::ssize(positions));
    // Choose needs a first entry, and count keeps its last value instead of becoming 0, by which
    // no width can be shared.
    if (positions.empty()) return;
    Write_count(static_cast<int>(positions.size()));

    if (chooseFirst) Choose(positions.front().tap);
    for (size_t i = 0; i < positions.size(); ++i) {
        // The bar must hold at least as many buttons as the longest list, which has five entries;
        // beyond its buttons, at() throws std::out_of_range.
        UINoticeMark& mark = buttons.at(i)->NoticeMark();
        for (Type_Notice notice : positions[i].notices) mark.AddNotice(notice);
        mark.SetActive(!positions[i].notices.empty());
    }
}
