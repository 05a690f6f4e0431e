#include "ui/base/UIComponent.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/LifeCycle.h"

namespace {

// Qt reports a change of visibility to children first, from inside its own walk. SetActive lets that walk finish, and
// only then tells the components, parents first.
bool deferring = false;
std::vector<Handle<UIComponent>> changed;

std::vector<Handle<UIComponent>> ComponentsOf(QQuickItem& root) {
    std::vector<Handle<UIComponent>> components;
    if (auto* self = qobject_cast<UIComponent*>(&root)) components.emplace_back(self);
    for (UIComponent* below : FindAll<UIComponent>(&root)) components.emplace_back(below);
    return components;
}

}  // namespace

void SetActive(QQuickItem* item, bool active) {
    if (!item) return;
    if (const auto* component = qobject_cast<UIComponent*>(item); component && component->_destroyed) active = false;
    if (deferring) return item->setVisible(active);

    deferring = true;
    item->setVisible(active);
    deferring = false;
    if (changed.empty()) return;
    auto reported = std::exchange(changed, {});
    UIComponent::SyncTree(*item);
    // A binding to the item's visibility can reach components elsewhere in the layout.
    std::ranges::reverse(reported);
    for (UIComponent* component : reported) {
        if (component && component->_shown != component->isVisible()) UIComponent::SyncTree(*component);
    }
}

void UIComponent::Destroy() {
    if (std::exchange(_destroyed, true)) return;
    SetActive(false);
    Engine::Service<LifeCycle>().DestroyLater([self = Handle<UIComponent>(this)] {
        UIComponent* root = self;
        if (!root) return;
        for (UIComponent* component : ComponentsOf(*root)) {
            if (!component) continue;
            component->_alive = false;
            component->SyncDestroyed();
        }
        delete root;
    });
}

bool UIComponent::IsDestroyed() const {
    const auto* above = FindAbove<UIComponent>(this);
    return _destroyed || (above && above->IsDestroyed());
}

void UIComponent::Wake(QQuickItem& root) {
    for (UIComponent* component : ComponentsOf(root)) component->_alive = component->isComponentComplete();
    SyncTree(root);
}

void UIComponent::componentComplete() {
    QQuickItem::componentComplete();
    // Made by a Repeater inside a layout that is already running.
    if (const auto* above = FindAbove<UIComponent>(this); above && above->_alive) Wake(*this);
}

void UIComponent::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change != ItemVisibleHasChanged || !_alive) return;
    if (deferring) {
        changed.emplace_back(this);
        return;
    }
    // A binding or a change of parent did this. An ancestor that changes too will be told next, and walks down to here.
    const auto* above = FindAbove<UIComponent>(this);
    if (!above || above->_shown == above->isVisible()) SyncTree(*this);
}

void UIComponent::SyncTree(QQuickItem& root) {
    for (UIComponent* component : ComponentsOf(root)) {
        if (!component || !component->_alive) continue;
        component->_shown = component->isVisible();
        component->SyncActive(component->_shown);
    }
}
