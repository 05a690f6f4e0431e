#pragma once

#include <deque>

#include "ui/base/UIBase.h"
#include "ui/base/UISpawnPool.h"
#include "ui/widgets/Widgets.h"

/// One row of the log of gained items. It starts at its parent's origin and steps upward.
class UIBattleLog : public UIComponent {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Icon, icon)
    UI_WIDGET(Label, log)

public:
    void Set(const Item& item, UISpawnPool& logManager);
    void Show();
    void Move();
    /// Fades out, and returns to its pool.
    void Remove();
    /// Returns to its pool at once if it is still fading out, so that rows pushed out together do not pile up.
    void Drop();

private:
    Handle<UISpawnPool> _logManager;
    bool _leaving = false;
    /// How often it has moved up.
    int _index = 0;
    Tween _fade;
    Tween _move;
};

/// The last few items gained, the newest at the bottom.
class BattleLogManager : public UIBase {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override;

private:
    /// The row that makes this many pushes the oldest out.
    static constexpr size_t MaxLog = 6;

    Task<> ShowLog(std::shared_ptr<Item> item);

    UISpawnPool _pool{this};
    /// Oldest first.
    std::deque<Handle<UIBattleLog>> _logs;
    /// The row that was pushed out last, while it fades.
    Handle<UIBattleLog> _leaving;
    bool _logReady = false;
};
