/*
 * Fades the side menus by two separate conditions: _show keeps what the stage wants, and
 * _mainTapShow tells whether the tab panel covers them.
 */
#include "ui/hud/main/UIBattleStageInfos.h"

#include "ui/base/Tweens.h"

using enum MessageID;

void UIBattleStageInfos::Show(bool showCheck) {
    if (showCheck) _show = true;
    // A stage that starts under an open panel only records its wish, which is granted when the
    // panel closes.
    if (!_mainTapShow) Switch(true);
}

void UIBattleStageInfos::Hide(bool showCheck) {
    if (showCheck) _show = false;
    Switch(false);
}

void UIBattleStageInfos::AddMessageListener() {
    const auto hide = [this] { Hide(true); };
    AddListener<Event_Battle_Start>([this] { Show(true); });
    AddListener<Event_Battle_BossMonsterDead>(hide);
    AddListener<Event_Battle_GradeStageReady>(hide);
    AddListener<Event_Battle_DungeonStageReady>(hide);
    AddListener<Event_Battle_MainTap_Show>([this] {
        _mainTapShow = true;
        Hide(false);
    });
    AddListener<Event_Battle_MainTap_Hide>([this] {
        _mainTapShow = false;
        if (_show) Show(true);
    });
}

void UIBattleStageInfos::Switch(bool on) {
    // A fade still running would go on pulling the opacity the other way.
    KillTweens(this);
    Fade(this, on ? 1 : 0, 0.2f);
    for (QQuickItem* button : _buttons) ::SetActive(button, on);
}
