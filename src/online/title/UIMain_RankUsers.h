#pragma once

#include <map>

#include "ui/base/UIBase.h"
#include "ui/widgets/Label.h"

/// The plate that names one of the title's heroes.
class UITitleNamePanel : public UIComponent {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, playerName)

public:
    void SetName(const std::string& name) { _playerName->SetText(name); }
};

/// Fetches the three best players, names their heroes, and shows the prompt to start.
class UIMain_RankUsers : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(QQuickItem, loading)
    UI_WIDGET(QQuickItem, touchToStart)

protected:
    void AddMessageListener() override;

private:
    /// From display name to rank.
    std::map<std::string, int> _rankInfo;
};
