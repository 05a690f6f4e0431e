#pragma once

#include "tables/Forward.h"
#include "ui/base/UIComponent.h"
#include "ui/widgets/Widgets.h"

/// One drawn item. The skin is GachaCell.
class UIGachaItem : public UIComponent {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Icon, icon)
    UI_WIDGET(Panel, background)
    UI_WIDGET(Label, subGrade)
    /// The flash over a cell that has just appeared.
    UI_WIDGET(QQuickItem, frontFx)
    /// The light that sweeps over the grades above Unique.
    UI_WIDGET(QQuickItem, shine)
    /// For Epic and for Legend.
    UI_WIDGET(QQuickItem, fx1)
    UI_WIDGET(QQuickItem, fx2)

public:
    void Set(const Table::Equipment& row);
    void Set(const Table::Artifact& row);
    void Set(const Table::Skill& row);
    void Set(const Table::Pet& row);

    /// Stamps the cell onto the screen after `delay` seconds of real time.
    void Play(float delay);
    /// Hides it, and calls off a Play that is still waiting.
    void Hide();

protected:
    void Awake() override { ::SetActive(_frontFx, false); }

private:
    void ShowPlain(const std::string& icon, Color background, qreal iconSize);

    QQuickItem* _showFx = nullptr;
};
