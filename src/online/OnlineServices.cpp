/*
 * Builds the tree of online objects under one parent and passes the shared clients to the
 * controllers that need them. The backend client lives inside a component that polls it on each
 * update, and the controllers hold references to it. Both clients are therefore created before
 * their users.
 */
#include "online/OnlineServices.h"

#include "engine/SceneObject.h"
#include "online/ChatController.h"
#include "online/ContentMoveController.h"
#include "online/GameIAPController.h"
#include "online/advert/AdController.h"
#include "online/advert/CardAdClient.h"
#include "online/notice/NoticeController.h"
#include "online/playfab/PlayFabController.h"

namespace {

/// Delivers the backend's answers, also after PlayFabController has deactivated itself.
class BackendPump : public Component {
public:
    explicit BackendPump(backend::Connection& connection) : _client(connection) {}
    backend::Client& Client() { return _client; }

private:
    // Polling stops if this object is deactivated, so it must stay active while answers are
    // awaited.
    void Update() override { _client.Poll(); }

    // Held by value: a reference from Client() is valid only as long as this component.
    backend::Client _client;
};

}  // namespace

PlayFabController& AddOnlineServices(SceneObject& base, backend::Connection& connection) {
    // One parent, so that the clients and the controllers that use them end together.
    SceneObject& online = base.AddChild("Online");
    // This has an object of its own, apart from the controllers, so that none of them stops the
    // polling by deactivating itself.
    backend::Client& client = online.AddChild("Backend").AddComponent<BackendPump>(connection).Client();
    auto& adClient = online.AddChild("AdClient").AddComponent<CardAdClient>();

    auto& playFab = online.AddChild("PlayFabController").AddComponent<PlayFabController>(client, connection);
    online.AddChild("GameIAPController").AddComponent<GameIAPController>(client);
    online.AddChild("NoticeController").AddComponent<NoticeController>();
    online.AddChild("ContentMoveController").AddComponent<ContentMoveController>();
    online.AddChild("ChatController").AddComponent<ChatController>(client, connection);
    online.AddChild("AdController").AddComponent<AdController>(adClient);
    return playFab;
}
