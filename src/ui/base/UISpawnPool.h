#pragma once

#include "frame/pool/SpawnPool.h"
#include "ui/base/UIComponent.h"

/// A pool of layouts, kept as a member: `UISpawnPool _pool{this};`. Idle instances are hidden children of the owner.
class UISpawnPool : public SpawnPool<UIComponent> {
public:
    explicit UISpawnPool(QQuickItem* owner) : _owner(owner) {}

    /// Spawns the layout as the last child of `parent`. Null when it cannot be loaded or its root is no T; such an
    /// instance is logged and goes back to the pool.
    template <class T>
    Task<T*> SpawnInto(std::string address, QQuickItem* parent) {
        UIComponent* spawned = co_await Spawn(address);
        T* instance = qobject_cast<T*>(spawned);
        if (instance) {
            Place(instance, parent);
        } else if (spawned) {
            Log::Error(address + " is no " + T::staticMetaObject.className());
            Despawn(spawned);
        }
        co_return instance;
    }

protected:
    Task<UIComponent*> Instantiate(std::string address) override;
    void Adopt(UIComponent& instance) override { Place(&instance, _owner); }

private:
    QQuickItem* _owner;
};
