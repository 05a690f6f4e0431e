#pragma once

#include "ui/base/UIBaseButton.h"
#include "ui/widgets/Widgets.h"

/// Steps through the groups that a page edits. The group that fights is chosen on the battle screen.
class UIGroupButton : public UIBaseButton {
    Q_OBJECT
    UI_WIDGET(Label, number)

protected:
    /// Shows the next group's number, and returns it.
    int NextGroup(int groupCount) {
        _currentGroupIndex = _currentGroupIndex % groupCount + 1;
        _number->SetText(std::to_string(_currentGroupIndex));
        return _currentGroupIndex;
    }

private:
    int _currentGroupIndex = 1;
};
