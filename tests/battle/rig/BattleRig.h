#pragma once

#include <array>
#include <memory>
#include <vector>

#include "battle/BattleWorld.h"
#include "battle/hero/BattleHeroController.h"
#include "battle/monster/BattleMonster.h"
#include "fixtures/FixtureSave.h"
#include "player/Data_User.h"
#include "support/Sandbox.h"

/// A signed-in player and the battle scene, without any interface.
class BattleRig {
public:
    explicit BattleRig(Sandbox& sandbox) : _sandbox(sandbox) {}

    /// Starts a new run of the game and plays until its first stage has started.
    void Launch(std::shared_ptr<Data_Save> save);
    /// Does the battle screen's part from now on: calls the boss after `kills` (never for 0), casts the group's skills
    /// as they cool down, and brings pets back.
    void Autoplay(int kills);

    void Play(double seconds) { _sandbox.Advance(seconds, step); }
    /// Plays until the message is next sent; false when that takes longer than `seconds`.
    bool Await(MessageID id, double seconds = 10);
    /// How often the message has been sent in this run.
    int Sent(MessageID id) const { return _sent[static_cast<size_t>(id)]; }

    template <MessageID ID>
    static void Send(DataOf<ID> data = {}) {
        MessageManager::SendMessage<ID>(std::move(data));
    }
    template <MessageID ID, class Handler>
    static void On(Handler handler) {
        MessageManager::Instance().AddListener(ID, MessageManager::MakeDelegate<ID>(std::move(handler)));
    }

    /// The first component of its kind in the scene.
    template <class T>
    T& Find() const {
        return *Handle<T>(_root->GetComponentInChildren<T>());
    }
    BattleHeroController& Hero() const { return Find<BattleHeroController>(); }
    static std::vector<Handle<BattleMonster>> Monsters();
    /// The names of all that is drawn, sorted, whose name begins with `prefix`.
    static std::vector<std::string> Drawn(std::string_view prefix);

    float step = Sandbox::Frame;
    std::shared_ptr<Data_User> user;
    /// The one last readied.
    std::shared_ptr<Data_Stage> stage;

private:
    Sandbox& _sandbox;
    Handle<SceneObject> _root;
    std::array<int, MessageIDCount> _sent{};
};
