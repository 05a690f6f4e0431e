#pragma once

#include "ui/base/UIBase.h"
#include "ui/base/UISpawnPool.h"
#include "ui/widgets/Label.h"

/// A short text that fades in, stays for a second, and drifts away.
class UIToast : public UIComponent {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, text)

public:
    void Set(const std::string& text, UISpawnPool& pool);
    void ForceEnd();

private:
    void Leave(float delay);

    Handle<UISpawnPool> _pool;
    bool _end = false;
};

/// Shows one toast a request; a new one pushes the last one out.
class UIToastLoader : public UIBase {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override;

private:
    Task<> Show(std::string text);

    UISpawnPool _pool{this};
    Handle<UIToast> _lastToast;
};
