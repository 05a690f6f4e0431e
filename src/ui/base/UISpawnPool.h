#pragma once

#include "frame/pool/SpawnPool.h"
#include "ui/base/UIComponent.h"

/// A pool of layouts, kept as a member: `UISpawnPool _pool{this};`. Idle instances are hidden children of the owner.
class UISpawnPool : public SpawnPool<UIComponent> {
public:
    explicit UISpawnPool(QQuickItem* owner) : _owner(owner) {}

    /// Spawns the layout as the last child of `parent`. Null when it cannot be loaded or its root is no T.
    template <class T>
    Task<T*> SpawnInto(std::string address, QQuickItem* parent) {
        T* instance = qobject_cast<T*>(co_await Spawn(std::move(address)));
        if (instance) Place(instance, parent);
        co_return instance;
    }

protected:
    Task<UIComponent*> Instantiate(std::string address) override;
    void Adopt(UIComponent& instance) override { Place(&instance, _owner); }

private:
    QQuickItem* _owner;
};
