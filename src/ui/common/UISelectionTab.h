#pragma once

#include "ui/base/UIBaseButton.h"
#include "ui/widgets/Label.h"

/// One tab of a window. All the window's tabs follow one selection message, which a subclass names:
/// `void AddMessageListener() override { SelectBy<MessageID::Event_...>(); }`.
class UISelectionTab : public UIBaseButton {
    Q_OBJECT
    /// The value of the message's enumeration that chooses this tab.
    UI_SETTING(int, tap, 0)
    UI_SETTING(QColor, selectedColor, Qt::white)
    UI_SETTING(QColor, unselectedColor, QColor(170, 181, 209))
    UI_WIDGET(Label, name)
    UI_WIDGET(QQuickItem, tapFocus)
    UI_OPTIONAL(QQuickItem, linkWindow)

protected:
    template <MessageID Selection>
    void SelectBy() {
        AddListener<Selection>([this](DataOf<Selection> chosen) { ShowSelected(static_cast<int>(chosen) == _tap); });
        _select = [this] { SendMessage<Selection>(static_cast<DataOf<Selection>>(_tap)); };
    }

    void OnClickImpl() override { _select(); }

    void ShowSelected(bool selected) {
        _name->setProperty("color", selected ? _selectedColor : _unselectedColor);
        ::SetActive(_tapFocus, selected);
        ::SetActive(_linkWindow, selected);
    }

private:
    std::function<void()> _select;
};
