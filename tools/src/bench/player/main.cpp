/*
 * Puts a capped save into a user through the sign-in message, then times writing that save,
 * crediting loot and loading the save from its text.
 */
#include "bench/Figure.h"
#include "fixtures/FixtureSave.h"
#include "player/UserController.h"
#include "rules/Item.h"
#include "support/Sandbox.h"

int main() {
    constexpr double Microseconds = 1e6;
    Sandbox sandbox;
    const auto user = sandbox.Add<UserController>().UserData();
    const auto account = std::make_shared<PlayFabInfo>();
    account->SetPlayFabID("bench");
    account->SaveData = FixtureSave(Fixture::Capped);
    MessageManager::SendMessage<MessageID::Event_Playfab_InitComplete>(account);

    // Taken before the writes and the loot, so the size and the later loads describe the same
    // text.
    const std::string text = user->SaveData()->ToJson();
    PrintFigure("save_size", static_cast<double>(text.size()), "bytes");

    const auto write = [&] { user->UpdatePlayMinutes(); };
    PrintFigure("save_write_us", Microseconds * SecondsPerCall(2000, write), "us");

    const auto loot = [] {
        MessageManager::SendMessage<MessageID::Event_Battle_LootItemGet>(std::make_shared<Item>(Type_Item::Gold, 0, 1));
    };
    PrintFigure("loot_credit_us", Microseconds * SecondsPerCall(2000, loot), "us");

    // Each call parses the text into a new temporary user, so the figure includes both and `user`
    // stays as it was.
    const auto load = [&] { Data_User().Load(Data_Save::FromJson(text)); };
    PrintFigure("save_load_us", Microseconds * SecondsPerCall(50, load), "us");
}
