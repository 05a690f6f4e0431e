#pragma once

#include <string>

#include "engine/Component.h"

class UIComponent;

/// Puts a layout on the stage for as long as its scene object is active.
class UICanvas : public Component {
public:
    /// A higher `order` is drawn in front.
    explicit UICanvas(std::string layout, int order = 0) : _layout(std::move(layout)), _order(order) {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::string _layout;
    int _order;
    Handle<UIComponent> _root;
};
