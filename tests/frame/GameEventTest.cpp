/*
 * Checks when the event and its shop are open, and what the popup request does in each case.
 * Announce sets the server time in UTC through the bus, and the state is then read back through
 * queries. Between announcements the controller carries the time on by itself.
 */
#include "frame/BusRecorder.h"
#include "frame/settings/AppSettings.h"
#include "frame/time/GameEventController.h"
#include "support/EngineTest.h"

namespace {

using enum MessageID;

class GameEvent : public EngineTest {
protected:
    GameEvent() { Add<GameEventController>(); }
    void Announce(std::string_view time) { bus.SendMessage<Event_Time_UpdateServerTime>(*DateTime::TryParse(time)); }

    BusRecorder sent;
    BusClient bus;
};

TEST_F(GameEvent, ThePopupStaysReachableUntilTheShopCloses) {
    // Both ends are exclusive: at 14:59:59 exactly the event, or eight days later the shop, is
    // already closed.
    const struct {
        const char* serverTime;
        bool event, shop;
    } cases[] = {
        {"2022/11/17 14:59:58", true, true},
        {"2022/11/17 14:59:59", false, true},
        {"2022/11/25 14:59:58", false, true},
        {"2022/11/25 14:59:59", false, false},
    };
    for (const auto& row : cases) {
        Announce(row.serverTime);
        EXPECT_EQ(bus.Ask<Get_Event_Halloween_Enable>(), row.event) << row.serverTime;
        EXPECT_EQ(bus.Ask<Get_Event_Halloween_ShopEnable>(), row.shop) << row.serverTime;
        bus.SendMessage<Call_Event_Halloween_OpenPopup>();
        EXPECT_EQ(sent.Take().back(), row.shop ? "Call_Popup_Open" : "Call_ToastMessage");
    }
}

TEST_F(GameEvent, TheDeviceClockOnlyMeasuresTheTimeSinceTheAnnouncement) {
    Announce("2022/11/17 14:30:00");
    // 29 minutes lead to 14:59:00, just before the end; the next minute passes it without a new
    // announcement.
    Step(29 * 60);
    EXPECT_EQ(bus.Ask<Get_Event_Halloween_Enable>(), true);
    Step(60);
    EXPECT_EQ(bus.Ask<Get_Event_Halloween_Enable>(), false);
}

TEST_F(GameEvent, AnOperatorCanMoveTheEndWhoseDatesShowInLocalTime) {
    EXPECT_EQ(bus.Ask<Get_Event_Halloween_Enable>(), false);
    // The new end applies to the next query, with no announcement in between.
    AppSettings::Current().Set("event_end=2030/01/31 14:59:59");
    EXPECT_EQ(bus.Ask<Get_Event_Halloween_Enable>(), true);
    EXPECT_EQ(bus.Ask<Get_Event_Halloween_EndTime>(), "2030/01/31|2022/11/25");
    // 14:59:59 UTC is 23:59:59 at nine hours ahead but 00:59:59 the next day at ten, so both dates
    // move on.
    device.clock.utcOffsetSeconds = 10 * 3600;
    EXPECT_EQ(bus.Ask<Get_Event_Halloween_EndTime>(), "2030/02/01|2022/11/26");
}

}  // namespace
