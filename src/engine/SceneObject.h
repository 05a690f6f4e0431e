#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Geometry.h"

/// A node of the object tree: a name, a placement, components and children. Its parent owns it.
class SceneObject : public virtual Trackable {
public:
    explicit SceneObject(std::string name) : Name(std::move(name)) {}

    std::string Name;
    std::string Tag;
    int Layer = 0;

    Vec3 LocalPosition;
    Quat LocalRotation;
    Vec3 LocalScale = Vec3::One();

    // Placement in the world.
    Vec3 Position() const { return _parent ? _parent->TransformPoint(LocalPosition) : LocalPosition; }
    Quat Rotation() const { return _parent ? _parent->Rotation() * LocalRotation : LocalRotation; }
    Vec3 Scale() const { return _parent ? _parent->Scale() * LocalScale : LocalScale; }
    Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// Does nothing when `target` is the object's own position.
    void LookAt(Vec3 target);
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    SceneObject* Parent() const { return _parent; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(index); }
    /// A copy, so the caller may move or destroy them.
    std::vector<SceneObject*> Children() const;
    /// The first descendant of that name, depth first, or null.
    SceneObject* Find(std::string_view name) const;
    SceneObject& AddChild(std::string name, bool active = true);
    /// Keeps the local placement.
    void SetParent(SceneObject& parent);
    void SetLayerRecursively(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Deactivates the object for good. It and its children are deleted at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return _destroyed || (_parent && _parent->IsDestroyed()); }

    /// On an active object the component wakes inside this call.
    template <class T, class... Arguments>
    T& AddComponent(Arguments&&... arguments) {
        T* component = new T(std::forward<Arguments>(arguments)...);
        Attach(std::unique_ptr<Component>(component));
        return *component;
    }

    /// T may be an interface. Null when there is none.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Searches this object first, then its descendants, inactive ones included.
    template <class T>
    T* GetComponentInChildren() const {
        T* found = GetComponent<T>();
        for (size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->GetComponentInChildren<T>();
        return found;
    }

    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }

private:
    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> Detach();
    bool MarkActivity();
    void SyncComponents();
    void EndLives();

    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyed = false;
};
