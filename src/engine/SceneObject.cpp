/*
 * Keeps a tree in which parents own their children and placement is stored relative to the parent,
 * so world values are worked out through the chain of parents. Activity is inherited too: a change
 * first settles the flags in MarkActivity, then SyncComponents tells the components. Destroy
 * deactivates at once but hands the rest to LifeCycle, so the object keeps its place in the tree
 * until that work runs.
 */
#include "engine/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/LifeCycle.h"

void SceneObject::SetPosition(Vec3 position) {
    LocalPosition = _parent ? _parent->InverseTransformPoint(position) : position;
}

void SceneObject::SetRotation(Quat rotation) {
    LocalRotation = _parent ? _parent->Rotation().Inverse() * rotation : rotation;
}

void SceneObject::LookAt(Vec3 target) {
    const Vec3 direction = (target - Position()).Normalized();
    if (direction != Vec3{}) SetRotation(Quat::LookRotation(direction));
}

Vec3 SceneObject::TransformPoint(Vec3 local) const {
    for (const SceneObject* node = this; node; node = node->_parent) {
        local = local * node->LocalScale;
        // A unit rotation whose w is 1 turns nothing, so the multiplication is skipped.
        if (node->LocalRotation.w != 1) local = node->LocalRotation * local;
        local += node->LocalPosition;
    }
    return local;
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    const Vec3 scaled = LocalRotation.Inverse() * (inParent - LocalPosition);
    // An axis scaled to 0 has lost its coordinate, so 0 is given instead of dividing by zero.
    const auto unscale = [](float value, float scale) { return scale != 0 ? value / scale : 0; };
    return {unscale(scaled.x, LocalScale.x), unscale(scaled.y, LocalScale.y), unscale(scaled.z, LocalScale.z)};
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

SceneObject* SceneObject::Find(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_destroyed) continue;
        if (child->Name == name) return child.get();
        if (SceneObject* found = child->Find(name)) return found;
    }
    return nullptr;
}

SceneObject& SceneObject::AddChild(std::string name, bool active) {
    SceneObject& child = *_children.emplace_back(std::make_unique<SceneObject>(std::move(name)));
    child._parent = this;
    child._activeSelf = active;
    child._activeInHierarchy = active && _activeInHierarchy;
    return child;
}

void SceneObject::SetParent(SceneObject& parent) {
    if (_parent == &parent) return;
    for (const SceneObject* above = &parent; above; above = above->_parent) {
        if (above == this) throw std::logic_error(Name + " cannot be placed below itself");
    }
    // The object must have a parent already, because Detach takes it out of that parent's list.
    // Ownership passes straight on to the new list.
    parent._children.push_back(Detach());
    _parent = &parent;
    if (MarkActivity()) SyncComponents();
}

void SceneObject::SetLayerRecursively(int layer) {
    Layer = layer;
    for (const auto& child : _children) child->SetLayerRecursively(layer);
}

void SceneObject::SetActive(bool active) {
    _activeSelf = active && !_destroyed;
    if (MarkActivity()) SyncComponents();
}

void SceneObject::Destroy() {
    if (std::exchange(_destroyed, true)) return;
    SetActive(false);
    // The handle covers an object that was deleted in the meantime, for instance along with its
    // parent. Components end their lives before Detach, while the object still has its place in
    // the tree; dropping the pointer that Detach returns deletes the subtree.
    Engine::Service<LifeCycle>().DestroyLater([self = Handle<SceneObject>(this)] {
        SceneObject* object = self;
        if (!object) return;
        object->EndLives();
        object->Detach();
    });
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    _components.emplace_back(std::move(component))->SyncActive(_activeInHierarchy);
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = _parent->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    // Taken out before the erase, which would otherwise delete the object.
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

// The flags of the whole subtree are settled before any component hears of the change.
bool SceneObject::MarkActivity() {
    const bool active = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    // An unchanged flag means that nothing below changes either, so the walk stops here: a child
    // that is itself switched off stays off when its parent wakes.
    if (active == _activeInHierarchy) return false;
    _activeInHierarchy = active;
    for (const auto& child : _children) child->MarkActivity();
    return true;
}

void SceneObject::SyncComponents() {
    // By index, with the flag read afresh each time, so the loop holds if a component adds others
    // or switches the object again.
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->SyncActive(_activeInHierarchy);
    for (SceneObject* child : Children()) child->SyncComponents();
}

void SceneObject::EndLives() {
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->SyncDestroyed();
    for (SceneObject* child : Children()) {
        // Passes over a child that has been moved to another parent since the list was copied.
        if (child->_parent == this) child->EndLives();
    }
    EndLife();
}
