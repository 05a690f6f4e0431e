// The whole game with its real screens: how fast it runs undrawn, and how long each window takes to open the first
// time, drawn on Qt's render thread as the game's own window is.
// With --windows it also lists the windows one by one.

#include <QCoreApplication>

#include "bench/Figure.h"
#include "drive/Driver.h"
#include "drive/ItemPaths.h"
#include "drive/TestWindow.h"
#include "engine/ShippedFiles.h"
#include "fixtures/FixtureSave.h"
#include "frame/GameUtil.h"
#include "frame/bus/MessageManager.h"
#include "frame/define/PopupNames.h"
#include "online/advert/CardAdClient.h"
#include "player/Data_User.h"
#include "rules/Item.h"
#include "ui/base/Requests.h"
#include "ui/base/UIStage.h"

namespace {

constexpr int WarmUpFrames = 60;

double RealtimeFactor(Driver& driver) {
    constexpr int Seconds = 60;
    return Seconds / SecondsPerCall(1, [&] { driver.Advance(Seconds); });
}

/// What the windows that need data are opened with.
std::map<std::string, std::any> WindowData() {
    using namespace PopupName;
    const auto user = MessageManager::Ask<MessageID::Get_UserData>().value();
    const SharedList<Item> items(10, std::make_shared<Item>(Type_Item::Gold, 0, 123456));
    std::vector<int> drawn(30);
    std::iota(drawn.begin(), drawn.end(), 0);
    for (int& row : drawn) row %= 20;
    return {
        {UIPopup_Reward, items},
        {UIPopup_Reward_DragonNest, items},
        {UIPopup_Reward_DarkArmory, items},
        {UIPopup_Reward_WorldBoss, items},
        {UIPopup_Offline, Msg_OfflienReward{.Items = items}},
        {UIPopup_GachaResult, Msg_GachaResult{{Type_Gacha::Sword, 30}, Type_Gacha::Sword, drawn}},
        {UIPopup_GachaRate, Msg_GachaRate{Type_Gacha::Sword, 1}},
        {UIPopup_PetDetail, user->Pets().front()},
        {UIPopup_PetChanger, user->Pets().front()},
        {UIPopup_SkillChanger, user->Skills().front()},
        {UIPopup_Equipments, user->InboxEquipments().front()},
        {UIPopup_EquipmentPowerUp, user->Equipments().front()},
        {UIPopup_PvPReady, user},
        {UIPopup_PvPReadyItem, Msg_PvPBattleItem{.Index = 1}},
        {UIPopup_PvPResult, Msg_PvP{user, user}},
        {UIPopup_OtherUserInfo, user->PlayFabID()},
        {UIPopup_ChatUserPop, Msg_ChatUser()},
        {UIPopup_ShopDetail, 0},
        {UIPopup_FastBattle, Type_Dungeon::Gold},
        {UIPopup_SaveDiff, GameUtil::GetNowTimeText()},
        {PopupName::UIPopup_Advert, std::make_shared<const AdvertCard>()},
    };
}

/// Milliseconds from each window's request to the moment when the first frame that draws it, battle included, reaches
/// the screen. Each starts once the frame before is out and the render thread is idle, as after a tap between frames.
std::vector<double> OpenEveryWindow(Driver& driver, bool detailed) {
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(ShippedFile("qml/assets"))) {
        if (file.path().stem().string().starts_with("UIPopup_")) names.insert(file.path().stem());
    }
    auto data = WindowData();
    std::vector<double> openings;
    TestWindow& window = TestWindow::Get();
    for (const std::string& name : names) {
        window.Present();
        const auto requested = std::chrono::steady_clock::now();
        OpenPopup(name, data[name]);
        driver.Step();
        const auto made = std::chrono::steady_clock::now();
        const auto shown = window.Present();
        const double making = std::chrono::duration<double, std::milli>(made - requested).count();
        const double drawing = std::chrono::duration<double, std::milli>(shown - made).count();
        driver.Find(name);
        openings.push_back(making + drawing);
        if (detailed) fmt::print("{} made in {:.1f} ms, drawn in {:.1f} ms\n", name, making, drawing);
        driver.Advance(1);
        ClosePopup(name);
    }
    return openings;
}

void OpenEveryPage(Driver& driver) {
    const auto count = [](const char* path) { return FindItems(TestWindow::Get().Stage(), path).size(); };
    for (size_t tab = 0; tab < count("MainTab"); ++tab) {
        driver.Tap(fmt::format("MainTab[{}]", tab));
        for (size_t page = 0; page < count("UITap_SubButton"); ++page)
            driver.Tap(fmt::format("UITap_SubButton[{}]", page));
    }
    driver.Tap("MainTab[-1]");
}

void Measure(bool detailed) {
    Driver driver;
    UIStage& stage = TestWindow::Get().Stage();
    driver.EnterBattle(FixtureSave(Fixture::LateGame));
    // As in the game, the windows are ready long before the player first opens one, and the battle has been drawn
    // for a while.
    stage.Preload();
    while (stage.IsPreloading()) QCoreApplication::processEvents();
    for (int frame = 0; frame < WarmUpFrames; ++frame) {
        driver.Step();
        TestWindow::Get().Present();
    }
    PrintFigure("game_realtime_x", RealtimeFactor(driver), "x");

    const std::vector<double> openings = OpenEveryWindow(driver, detailed);
    PrintFigure("popup_open_median_ms", Percentile(openings, 0.5), "ms");
    PrintFigure("popup_open_p99_ms", Percentile(openings, 0.99), "ms");

    OpenEveryPage(driver);
    PrintFigure("game_realtime_all_opened_x", RealtimeFactor(driver), "x");
    for (const std::string& error : driver.TakeErrors()) throw std::runtime_error(error);
}

}  // namespace

int main(int argc, char** argv) try {
    TestWindow::UseRenderThread();
    Measure(argc > 1 && argv[1] == std::string_view("--windows"));
    TestWindow::Shut();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
