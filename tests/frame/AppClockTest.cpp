/*
 * Drives the TimeController with bus messages and simulated frames, then compares the names of the
 * messages sent with an expected list. Begin performs the start-up: it supplies the last check
 * time, the server time and the end of initialisation, then empties the recorder. After that,
 * frames bring second and minute ticks, and a change of the local date brings a new day. The
 * resulting time is read back from GameUtil's static clock.
 */
#include <fstream>

#include "frame/BusRecorder.h"
#include "frame/GameUtil.h"
#include "frame/time/TimeController.h"
#include "support/EngineTest.h"

namespace {

using Names = BusRecorder::Names;
using enum MessageID;

constexpr int SaveEventMinute = 42;

/// The device is nine hours ahead of UTC.
DateTime Local(int day, int hour, int minute, int second) {
    // The fields are read as UTC, so nine hours come off: noon on the 10th becomes 03:00 UTC.
    return DateTime::FromCalendar({2025, 3, day, hour, minute, second}).AddSeconds(-9 * 3600);
}

class AppClock : public EngineTest {
protected:
    AppClock() {
        // The scripted draw is in place before the controller is added, so its save event falls on
        // minute 42, as the last polling row expects.
        device.random.ints = {SaveEventMinute};
        Add<TimeController>([this](const Data_User&) { return inboxCount; });
    }

    void Begin(DateTime serverTime) {
        bus.SendMessage<Event_Time_LastCheckTime>(serverTime);
        AnswerServerTime(serverTime);
        bus.SendMessage<Event_Playfab_InitComplete>(nullptr);
        sent.Take();
    }
    void AnswerServerTime(DateTime time) { bus.SendMessage<Event_Playfab_ServerTime>(time.UnixMilliseconds()); }

    // Members are built before the constructor body runs, so the recorder listens ahead of the
    // controller added there and notes causes before effects.
    BusRecorder sent;
    BusClient bus;
    int inboxCount = 0;
};

TEST_F(AppClock, ALongFrameIsOneSecondAnnouncedBeforeTheStep) {
    const DateTime start = Local(10, 12, 0, 0);
    Begin(start);
    std::vector<DateTime> seen;
    bus.AddListener<Event_Time_UpdateSecond>([&] { seen.push_back(GameUtil::ServerTime()); });
    Time::SetTimeScale(0);

    Step(1.5f);
    Step(1);
    // Two frames of 2.5 seconds in all gave one tick, whose listener still read the old time; the
    // clock then moved by a single second.
    EXPECT_EQ(seen, std::vector{start});
    EXPECT_EQ(GameUtil::ServerTime(), start.AddSeconds(1));
    Step();
    EXPECT_EQ(GameUtil::ServerTime(), start.AddSeconds(2));
}

TEST_F(AppClock, LocalMidnightStartsOneNewDay) {
    Begin(Local(10, 23, 59, 59));
    DateTime stored;
    bus.AddListener<Call_PlayFab_CheckDayTime>([&](DateTime time) { stored = time; });
    Advance(3, 1.5f);
    EXPECT_EQ(sent.Take(), (Names{"Event_Time_UpdateSecond", "Event_Time_UpdateDay", "Event_Time_UpdateServerTime",
                                  "Call_PlayFab_CheckDayTime", "Event_Time_UpdateSecond"}));
    EXPECT_EQ(stored, Local(11, 0, 0, 0));
}

TEST_F(AppClock, AnEarlierDateOrAnotherTimeZoneIsANewDayToo) {
    Begin(Local(10, 1, 0, 0));
    int days = 0;
    bus.AddListener<Event_Time_UpdateDay>([&] { ++days; });
    AnswerServerTime(Local(9, 1, 0, 0));
    EXPECT_EQ(days, 1);
    // Without the offset, 01:00 on the 9th becomes 16:00 on the 8th, so the local date changes
    // although the clock did not jump.
    device.clock.utcOffsetSeconds = 0;
    Advance(3, 1.5f);
    EXPECT_EQ(days, 2);
}

TEST_F(AppClock, MinuteTicksPollByTheMinuteOfTheHour) {
    // The clock only hands the record on, so any address stands in for one.
    const auto record = std::reinterpret_pointer_cast<Data_User>(std::make_shared<std::max_align_t>());
    std::shared_ptr<Data_User> user;
    bus.AddListener<Get_UserData>([&](const auto& answer) { answer(user); });
    const std::filesystem::path cache = device.system.DataFolder() / "eventcache";

    // At minute 5 the inbox is counted only for a signed-in user with no mails in hand. At minute
    // 10 the version check runs instead, without asking for the user. The maintenance check ends
    // every row.
    const struct {
        int minute;
        bool signedIn;
        int mails;
        Names polls;
    } cases[] = {
        {4, true, 0, {}},
        {5, false, 0, {"Get_UserData"}},
        {5, true, 2, {"Get_UserData"}},
        {5, true, 0, {"Get_UserData", "Call_PlayFab_InboxCount"}},
        {10, true, 0, {"Call_PlayFab_VersionCheck_Interval"}},
        {SaveEventMinute, true, 0, {"Call_PlayFab_SaveEvent"}},
    };
    for (const auto& row : cases) {
        user = row.signedIn ? record : nullptr;
        inboxCount = row.mails;
        std::ofstream(cache) << "stale";
        Begin(Local(10, 12, row.minute, 0));
        // One long frame brings one second tick and one minute tick, and the polls go by the
        // minute set in Begin, not the one after it.
        Step(61);

        Names expected{"Event_Time_UpdateSecond", "Event_Time_UpdateMinute"};
        expected.insert(expected.end(), row.polls.begin(), row.polls.end());
        expected.push_back("Call_PlayFab_MaintenanceCheck_Interval");
        EXPECT_EQ(sent.Take(), expected) << row.minute;
        EXPECT_FALSE(std::filesystem::exists(cache));
    }
}

TEST_F(AppClock, AReturnToTheAppChecksTheOfflineRewardOnceTheTimeIsKnown) {
    Begin(Local(10, 12, 0, 0));
    SetFocus(false);
    SetFocus(true);
    EXPECT_EQ(sent.Take(), (Names{"Call_PlayFab_TokenUpdate", "Call_PlayFab_CheckSession", "Call_Playfab_ServerTime"}));

    // The reward check waits for this answer, so the time away is not measured against a clock
    // from before the pause.
    AnswerServerTime(Local(10, 13, 0, 0));
    EXPECT_EQ(sent.Take().back(), "Call_Offlien_CheckReward");
    AnswerServerTime(Local(10, 13, 0, 1));
    EXPECT_EQ(sent.Take().back(), "Event_Time_UpdateServerTime");
}

TEST_F(AppClock, TheFirstGroundAfterStartUpRunsItsDutiesOnce) {
    const Names groundOnly{"Event_Battle_CreatedGround"};
    bus.SendMessage<Event_Battle_CreatedGround>();
    SetFocus(true);
    Step(61);
    EXPECT_EQ(sent.Take(), groundOnly);

    Begin(Local(10, 12, 0, 0));
    // Moving the last check back to the 9th makes the first ground find a new day.
    bus.SendMessage<Event_Time_LastCheckTime>(Local(9, 12, 0, 0));
    bus.SendMessage<Event_Battle_CreatedGround>();
    EXPECT_EQ(sent.Take(), (Names{"Event_Time_LastCheckTime", "Event_Battle_CreatedGround", "Event_Time_UpdateDay",
                                  "Event_Time_UpdateServerTime", "Call_PlayFab_CheckDayTime",
                                  "Call_Offlien_CheckReward", "Call_Playfab_Save", "Call_PlayFab_SaveEvent"}));
    bus.SendMessage<Event_Battle_CreatedGround>();
    EXPECT_EQ(sent.Take(), groundOnly);
}

TEST_F(AppClock, MaintenanceStopsItForGood) {
    Begin(Local(10, 12, 0, 0));
    bus.SendMessage<Event_Maintenance>();
    Begin(Local(10, 12, 0, 0));
    Step(61);
    AnswerServerTime(Local(11, 12, 0, 0));
    // The second start-up does not revive the ticks. A server answer still sets the time, but the
    // jump to the 11th no longer counts as a new day.
    EXPECT_EQ(sent.Take(), (Names{"Event_Playfab_ServerTime", "Event_Time_UpdateServerTime"}));
    EXPECT_EQ(GameUtil::ServerTime(), Local(11, 12, 0, 0));
}

}  // namespace
