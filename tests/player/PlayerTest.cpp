/*
 * Starts runs of the game for the player tests and turns what happens on the bus into short
 * strings that tests can compare. Launch() sets up the recorder, the listeners and the controller;
 * Start() then signs in, and its messages go the same way. Trace() joins two records kept side by
 * side, the recorder's message names and the labels queued by the listeners, so both must be
 * filled and emptied in step.
 */
#include "player/PlayerTest.h"

#include "frame/GameUtil.h"
#include "frame/format/Strings.h"
#include "frame/text/Extension_Text.h"
#include "frame/text/TextManager.h"

using enum MessageID;

namespace {

/// The name of a toast or dialog text, such as "Text_Toast_MaxLevel"; the text itself when it was filled in.
std::string LabelOf(const std::string& text) {
    static constexpr std::pair<int, const char*> Named[] = {
#define TEXT(name, key) {TextManager::name, #name},
#include "frame/text/TextList.inc"
#undef TEXT
    };
    for (const auto& [id, name] : Named) {
        // Other texts may share a wording with a toast, so only ids in this range can give the
        // name. Within it, the first match wins.
        const bool message = id >= TextManager::Text_Toast_GradeUpPlay && id <= TextManager::Text_Msg_Banned_Forever;
        if (message && TextManager::GetText(id) == text) return name;
    }
    return text;
}

}  // namespace

void PlayerTest::Launch() {
    Restart();
    TextManager::Init();
    TextManager::ChangeLanguage(TextManager::Language::EN);
    GameUtil::SetServerTime(device.clock.UtcNow());

    _recorder.emplace();
    // Labels left from an earlier run would be paired with the wrong messages of the new recorder.
    _labels.clear();
    const auto onDialog = [this](const Msg_CommonPopup& opened) {
        dialog = opened;
        _labels.push_back(LabelOf(opened.Content));
    };
    On<Call_Popup_Ok>(onDialog);
    On<Call_Popup_YesNo>(onDialog);
    On<Call_ToastMessage>([this](const std::string& text) { _labels.push_back(LabelOf(text)); });
    On<Call_Popup_Open>([this](const Msg_Popup& opened) {
        popup = opened;
        _labels.push_back(opened.PopupName);
    });
    On<Call_AD>([this](const Msg_AD& asked) { advert = asked; });
    On<Call_PlayFab_LeaderboardSubmit>([this](const Msg_Rank& submitted) { score = submitted; });

    Add<UserController>();
    user = *MessageManager::Ask<Get_UserData>();
    Send<Event_PlayController>(&stageFlow);
}

void PlayerTest::Start() {
    Launch();
    const auto account = std::make_shared<PlayFabInfo>();
    account->SetPlayFabID(AccountID);
    account->DisplayName = "Ada";
    // The move leaves `save` null, so later edits through it are not possible until it is set
    // again.
    account->SaveData = std::move(save);
    Send<Event_Playfab_InitComplete>(account);
}

void PlayerTest::Start(Fixture fixture) {
    save = FixtureSave(fixture);
    Start();
}

std::string PlayerTest::Trace() {
    std::string trace;
    for (std::string& name : _recorder->Take()) {
        if (name == "Event_User_ItemValueUpdate") name = "Item";
        if (name == "Event_Mission_ValueUpdate") name = "Mission";
        if (name == "Event_GuideQuest_ValueUpdate") name = "Quest";
        if (name == "Call_ToastMessage" || name == "Call_Popup_Open" || name == "Call_Popup_Ok" ||
            name == "Call_Popup_YesNo") {
            // Each of these four messages has a listener in Launch() that queues one label. A
            // fifth kind would need both, or the labels shift.
            name = _labels.front();
            _labels.pop_front();
        }
        trace += (trace.empty() ? "" : " ") + name;
    }
    return trace;
}

std::string PlayerTest::Lack(Type_Item kind) {
    // Takes the same path as a shown toast, so the two strings match.
    return LabelOf(Format(TextManager::GetText(TextManager::Text_Toast_CommonCurrencyLack), ToText(kind)));
}

std::string PlayerTest::Rewards() const {
    std::string text;
    // The cast throws if the last popup carried anything but a list of items.
    for (const auto& item : std::any_cast<RecordList<Item>>(popup.Data)) {
        text += fmt::format("{}{}:{}:{}", text.empty() ? "" : " ", ToIndex(item->Type()), item->ID(), item->Value());
    }
    return text;
}

void PlayerTest::PassServerTime(int seconds) {
    device.clock.elapsedSeconds += seconds;
    GameUtil::SetServerTime(device.clock.UtcNow());
}

std::string PlayerTest::ReloadDifference() const {
    Data_User reloaded;
    // Reads what the game itself stored, so a change that was not saved shows up as a difference.
    reloaded.Load(Data_Save::FromJson(device.preferences.GetString(AccountID)));
    return Snapshot::OfRecord(*user).FirstDifference(Snapshot::OfRecord(reloaded)) +
           Snapshot::OfStats(*user).FirstDifference(Snapshot::OfStats(reloaded));
}
