/*
 * Runs the costume page by messages. A sub tab click picks the kind and refills the list, which
 * then announces a selected costume. That selection marks the matching cell and gives the stats
 * panel and both buttons their record. A later info update redraws them all without changing the
 * selection.
 */
#include "screens/growth/costume/UICostumeList.h"

#include "frame/define/ConstantSets.h"
#include "rules/Data_Costume.h"
#include "screens/growth/shared/GrowthTexts.h"
#include "screens/growth/shared/LargestKind.h"
#include "tables/Costume.h"
#include "ui/base/Screen.h"

using enum MessageID;

namespace {

// Empty for a sub tab that isn't about costumes, which lets the caller keep its present kind.
std::optional<Type_Costume> KindOf(Type_SubTap tap) {
    switch (tap) {
        case Type_SubTap::Costume_Weapon: return Type_Costume::Weapon;
        case Type_SubTap::Costume_Shield: return Type_Costume::Shield;
        case Type_SubTap::Costume_Head: return Type_Costume::Head;
        case Type_SubTap::Costume_Body: return Type_Costume::Body;
        case Type_SubTap::Costume_Etc: return Type_Costume::Etc;
        default: return std::nullopt;
    }
}

struct StatLine {
    std::string name;
    std::string value;
};

// The transparent shield gets one line of fixed text in place of stats. Other costumes list their
// stats above zero, in enum order.
std::vector<StatLine> StatLinesOf(const Data_Costume& costume) {
    if (costume.ID() == ID_Costume::TransparentShield) {
        return {{TextManager::GetText(TextManager::Text_TransparentShield),
                 TextManager::GetText(TextManager::Text_TransparentShield_Description)}};
    }
    std::vector<StatLine> lines;
    for (int index = 0; index < Data_Stat::Count; ++index) {
        const auto stat = static_cast<Type_Stat>(index);
        const int64_t value = costume.Stat().GetStat(stat);
        if (value > 0) lines.push_back({ToText(stat), BonusText(stat, value)});
    }
    return lines;
}

}  // namespace

void UICostumeList::AddMessageListener() {
    AddListener<Event_Battle_SubTap_Click>([this](Type_SubTap tap) {
        _currentCostumeType = KindOf(tap).value_or(_currentCostumeType);
        UpdateList();
    });
    AddListener<Event_Costume_Select>([this](const std::shared_ptr<Data_Costume>& costume) {
        // Cells are matched by record pointer, not by id, so the message must carry the same
        // shared object that the list was filled from.
        for (auto* cell : _items) cell->SetSelect(cell->CostumeData() == costume);
    });
    AddListener<Event_Costume_InfoUpdate>([this] {
        // A hidden cell catches up when it is shown.
        if (!IsEnabled()) return;
        for (auto* cell : _items) cell->UpdateInfo();
    });
}

int UICostumeList::CellCount() const { return LargestKind<Table::Costume>(); }

void UICostumeList::UpdateList() {
    const auto cells = FindAll<UICostumeItem_Button>(_content);
    _items.clear();
    std::shared_ptr<Data_Costume> selected;
    for (const auto& costume : UserData()->Costumes()) {
        // The layout makes a fixed number of cells, so filling stops when they run out rather than
        // indexing past the end.
        if (_items.size() == cells.size()) break;
        if (!costume->IsShow() || costume->Type() != _currentCostumeType) continue;
        // The count of cells in use is also the index of the next free one: with two in use, the
        // next costume takes cells[2].
        _items.push_back(cells[_items.size()]);
        _items.back()->Set(costume, false);
        // The first costume shown is the fallback, and an equipped one replaces it wherever it
        // stands in the list.
        if (!selected || costume->IsEquip()) selected = costume;
    }
    for (size_t index = 0; index < cells.size(); ++index) cells[index]->SetActive(index < _items.size());
    // Sent after the cells are filled, since the listener above walks _items. With no costume to
    // show, nothing is sent and the followers keep their last record.
    if (selected) SendMessage<Event_Costume_Select>(selected);
}

void UICostumeSelectionInfo::AddMessageListener() { Follow<Event_Costume_Select, Event_Costume_InfoUpdate>(*this); }

void UICostumeSelectionInfo::Draw(const Data_Costume& costume) {
    _costumeItem->Set(_record, true);
    ShowStats(costume);
    ShowPrice(costume);
}

void UICostumeSelectionInfo::ShowStats(const Data_Costume& costume) {
    auto lines = StatLinesOf(costume);
    // Pads with empty lines or cuts to the two pairs of labels. A costume with one stat blanks the
    // second pair, which would otherwise keep the previous costume's text; a third stat isn't
    // shown.
    lines.resize(2);
    _stat1Name->SetText(lines[0].name);
    _stat1Value->SetText(lines[0].value);
    _stat2Name->SetText(lines[1].name);
    _stat2Value->SetText(lines[1].value);
}

void UICostumeSelectionInfo::ShowPrice(const Data_Costume& costume) {
    const auto widgets = FindAll<UICostInfo>(_costInfos);
    const auto& price = costume.PurchaseInfos();
    for (size_t index = 0; index < widgets.size(); ++index) {
        UICostInfo& widget = *widgets[index];
        // An owned costume hides every cost widget. Otherwise a price of two entries fills the
        // first two widgets and hides the rest.
        const bool shown = !costume.IsOwn() && index < price.size();
        widget.SetActive(shown);
        if (!shown) continue;

        const Item& entry = *price[index];
        widget.Reset();
        // Equipment is priced in a particular item, so its id is passed along; other types need
        // just the amount.
        if (entry.Type() == Type_Item::Equipment) {
            widget.Set_TypeEquipment(entry.Type(), entry.ID(), entry.Value());
        } else {
            widget.Set_Type(entry.Type(), entry.Value());
        }
    }
}

void UICostume_EquipButton::AddMessageListener() { Follow<Event_Costume_Select, Event_Costume_InfoUpdate>(*this); }

void UICostume_EquipButton::Draw(const Data_Costume& costume) {
    // The opposite of the purchase button's condition, so a costume offers one of the two buttons
    // and not both.
    SetActive(costume.IsOwn());
    Write_worn(costume.IsEquip());
}

void UICostume_PurchaseButton::AddMessageListener() { Follow<Event_Costume_Select, Event_Costume_InfoUpdate>(*this); }

void UICostume_PurchaseButton::Draw(const Data_Costume& costume) { SetActive(!costume.IsOwn()); }
