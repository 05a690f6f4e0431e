#pragma once

#include "ui/base/UIBase.h"
#include "ui/widgets/Widgets.h"

/// Runs the time limit of a stage, or of a normal stage's boss fight, and announces its end.
class UIBattleStageTimeProgress : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Bar, slider)
    UI_WIDGET(Label, timeLeft)
    /// How far the bar rises in the modes that show nothing above it.
    UI_SETTING(qreal, dragonNestPosY, 235)

protected:
    void AddMessageListener() override;

private:
    void OnReady(const std::shared_ptr<Data_Stage>& stage);
    void CountDown(float seconds);

    std::shared_ptr<Data_Stage> _currentStagetData;
    Tween _countdown;
};
