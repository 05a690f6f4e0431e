#pragma once

#include <deque>

#include "backend/service/EmbeddedBackend.h"
#include "backend/support/FaultyConnection.h"
#include "backend/support/TestPlayer.h"
#include "frame/BusRecorder.h"
#include "frame/text/TextManager.h"
#include "online/playfab/PlayFabController.h"
#include "player/Data_User.h"
#include "support/EngineTest.h"

using enum MessageID;
namespace Call = backend::Call;
namespace DataKey = backend::DataKey;

inline const backend::Error Outage{backend::ErrorCode::Unavailable, "Try again."};

/// The game's controllers, without screens or battle, on an embedded service.
class OnlineTest : public EngineTest {
protected:
    /// A connection that can claim to go over the network.
    struct Line : backend::FaultyConnection {
        using FaultyConnection::FaultyConnection;
        bool NeedsNetwork() const override { return remote; }
        bool remote = false;
    };

    OnlineTest() { Launch(); }
    ~OnlineTest() override { Stop(); }
    /// Failed backend calls are logged as errors, and are what these tests are about.
    void TearDown() override;

    /// Ends the run at once, and starts another a minute later that has not signed in yet.
    void Launch();
    void SignIn();
    /// Signs in and runs the start-up chain as far as it goes.
    void StartUp();
    void Relaunch() {
        Launch();
        StartUp();
    }
    /// Relaunches on the player's other device.
    void SwitchDevice();
    void Settle() { StepFrames(30); }
    /// Lets the save window pass, and uploads.
    void Upload();

    template <MessageID ID>
    void Send(DataOf<ID> data = {}) {
        MessageManager::SendMessage<ID>(std::move(data));
    }
    template <MessageID ID>
    void SendAndSettle(DataOf<ID> data = {}) {
        Send<ID>(std::move(data));
        Settle();
    }
    /// Gathers the payloads of the message until the run ends.
    template <MessageID ID>
    std::shared_ptr<std::vector<DataOf<ID>>> Collect() {
        auto list = std::make_shared<std::vector<DataOf<ID>>>();
        Listen<ID>([list](const DataOf<ID>& data) { list->push_back(data); });
        return list;
    }
    template <MessageID ID, class Handler>
    void Listen(Handler handler) {
        MessageManager::Instance().AddListener(ID, MessageManager::MakeDelegate<ID>(std::move(handler)));
    }

    /// Presses the button of the one open dialog, and answers its content.
    std::string CloseDialog();
    static std::string Text(int id) { return TextManager::GetText(id); }

    /// Progress is counted in mileage, which nothing else in these tests pays.
    void Earn(int64_t amount);
    int64_t Progress() const { return ProgressOf(user->SaveData()->ToJson()); }
    int64_t CloudProgress() { return ProgressOf(Cloud(DataKey::Save)); }
    static int64_t ProgressOf(const std::string& save);
    std::string Cloud(const char* key) { return Operator().PlayerDataOf(account->PlayFabID)[key]; }

    backend::Operator& Operator() { return service.GetOperator(); }
    /// Another player, signed in and named.
    std::unique_ptr<backend::TestPlayer> Stranger(const std::string& name);
    /// The player's account on a device that has just taken the session over.
    std::unique_ptr<backend::TestPlayer> TakeOver(const std::string& stamp = "1");

    TemporaryFolder serviceFolder;
    backend::EmbeddedBackend service{
        {.folder = serviceFolder.Path(), .stepped = true, .now = [this] { return device.clock.UtcNow(); }}};
    std::unique_ptr<Line> line;
    /// These two hold from the next launch.
    bool remote = false;
    std::string patchKey;

    PlayFabController* playFab = nullptr;
    std::shared_ptr<Data_User> user;
    std::shared_ptr<PlayFabInfo> account;
    int startsCompleted = 0;
    std::deque<Msg_CommonPopup> dialogs;
    std::vector<Msg_Popup> popups;
    std::vector<std::string> toasts;

private:
    Preferences _otherDevice;
};
