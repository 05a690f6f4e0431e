#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/Numbers.h"
#include "fixtures/FixtureSave.h"
#include "frame/BusRecorder.h"
#include "player/Snapshot.h"
#include "player/UserController.h"
#include "rules/Item.h"
#include "support/EngineTest.h"

/// A signed-in player and a stand-in for everything else on the bus.
class PlayerTest : public EngineTest {
protected:
    static constexpr const char* AccountID = "A1B2";
    static constexpr int FirstShield = 29;
    static constexpr int FirstRing = 58;

    struct StageFlow : IStageFlow {
        bool mayChange = true;
        bool IsStageChangeEnable() const override { return mayChange; }
    };

    /// Starts a run of the game that has yet to sign in.
    void Launch();
    /// Starts a run and signs in with `save`, which it then drops: the next run takes the local save.
    void Start();
    void Start(Fixture fixture);

    /// Sends a request and answers with the trace of all that followed: the names of the messages, but "Item",
    /// "Mission" and "Quest" for the three value updates, the name for a popup, and the text id for a toast or dialog.
    template <MessageID ID>
    std::string Send(DataOf<ID> data = {}) {
        Trace();
        MessageManager::SendMessage<ID>(std::move(data));
        const std::string trace = Trace();
        const size_t requestEnd = trace.find(' ');
        return requestEnd == trace.npos ? "" : trace.substr(requestEnd + 1);
    }
    /// As Send, for a request that must leave the player as they were.
    template <MessageID ID>
    std::string Refused(DataOf<ID> data = {}) {
        const Snapshot before = Snapshot::OfRecord(*user);
        std::string trace = Send<ID>(std::move(data));
        EXPECT_EQ(before.FirstDifference(Snapshot::OfRecord(*user)), "") << "answered " << trace;
        return trace;
    }
    /// The messages since the last call.
    std::string Trace();
    /// The trace of the shortage toast.
    static std::string Lack(Type_Item kind);

    template <MessageID ID, class Handler>
    static void On(Handler handler) {
        MessageManager::Instance().AddListener(ID, MessageManager::MakeDelegate<ID>(std::move(handler)));
    }

    BigInt Held(Type_Item kind, int id = 0) const { return user->GetItemValue(kind, id); }
    void Hold(Type_Item kind, const BigInt& amount) { user->SetItem(kind, amount); }
    /// The last reward popup, as "kind:id:amount" for each item.
    std::string Rewards() const;
    void PassServerTime(int seconds);
    /// How the player would differ after a restart; empty when not at all.
    std::string ReloadDifference() const;

    std::shared_ptr<Data_Save> save = FixtureSave(Fixture::New);
    std::shared_ptr<Data_User> user;
    StageFlow stageFlow;
    // The last of each.
    Msg_Popup popup;
    Msg_CommonPopup dialog;
    Msg_AD advert;
    Msg_Rank score;

private:
    std::optional<BusRecorder> _recorder;
    /// What stands for the toasts, popups and dialogs not yet traced.
    std::deque<std::string> _labels;
};
