#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"
#include "engine/Task.h"

/// The bookkeeping of a pool keyed by asset address, shared by the pools of scene objects and of interface objects.
template <class Node>
class SpawnPool : public virtual Trackable {
public:
    /// An active instance, or null when the asset cannot be loaded. With an idle instance at hand it ends without
    /// waiting.
    Task<Node*> Spawn(std::string objName) {
        if (Node* idle = TakeIdle(objName)) co_return idle;
        co_await LoadObject(objName, 1);
        co_return TakeIdle(objName);
    }

    void PreSpawn(std::string objName, int count) { _loads.Run(LoadObject(std::move(objName), count)); }

    /// False for an object that this pool has not handed out.
    bool Despawn(Node* spawnObj) {
        const auto record = _spawnObjects.find(spawnObj);
        if (record == _spawnObjects.end() || !record->second.instance) return false;
        const std::string key = std::move(record->second.key);
        _spawnObjects.erase(record);
        AddObject(key, *spawnObj);
        return true;
    }

    /// Takes back every handed-out instance, oldest first, to be handed out again.
    void DespawnAll() {
        std::map<uint64_t, Handle<Node>> handedOut;
        for (const auto& [node, record] : _spawnObjects) handedOut[record.order] = record.instance;
        for (const auto& [order, node] : handedOut) {
            if (node) Despawn(node);
        }
        std::erase_if(_spawnObjects, [](const auto& entry) { return !entry.second.instance; });
    }

    /// Destroys every instance, idle or handed out.
    void Clear() {
        std::map<uint64_t, Handle<Node>> handedOut;
        for (const auto& [node, record] : std::exchange(_spawnObjects, {})) handedOut[record.order] = record.instance;
        for (const auto& [key, idle] : std::exchange(_objects, {})) {
            for (Node* node : idle) {
                if (node) node->Destroy();
            }
        }
        for (const auto& [order, node] : handedOut) {
            if (node) node->Destroy();
        }
    }

    int SpawnCount() const { return static_cast<int>(_spawnObjects.size()); }

protected:
    virtual Task<Node*> Instantiate(std::string address) = 0;
    /// Puts the instance back under the pool.
    virtual void Adopt(Node& instance) = 0;

private:
    struct Record {
        Handle<Node> instance;
        std::string key;
        uint64_t order;
    };

    Task<> LoadObject(std::string objName, int count) {
        try {
            for (int i = 0; i < count; ++i) {
                Node* instance = co_await Instantiate(objName);
                AddObject(objName, *instance);
            }
        } catch (const std::exception&) {
            Log::Error("LoadObject:" + objName);
        }
    }

    void AddObject(const std::string& key, Node& instance) {
        instance.SetActive(false);
        Adopt(instance);
        _objects[key].emplace_back(&instance);
    }

    Node* TakeIdle(const std::string& key) {
        for (auto& idle = _objects[key]; !idle.empty();) {
            Node* node = idle.front();
            idle.pop_front();
            if (!node || node->IsDestroyed()) continue;
            _spawnObjects[node] = {node, key, _nextOrder++};
            node->SetActive(true);
            return node;
        }
        return nullptr;
    }

    /// Idle instances, oldest first.
    std::map<std::string, std::deque<Handle<Node>>> _objects;
    std::unordered_map<const Node*, Record> _spawnObjects;
    uint64_t _nextOrder = 0;
    TaskScope _loads;
};
