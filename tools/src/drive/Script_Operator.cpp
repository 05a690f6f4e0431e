/*
 * Commands that act on the embedded backend from outside the running game, as its operator or as
 * another player. They reach it through Driver::Backend, which creates it when first needed, so
 * they also work before a launch. A patch additionally changes the driver's settings and so needs
 * a launch after it.
 */
#include <fstream>

#include "backend/protocol/PatchBundle.h"
#include "backend/service/EmbeddedBackend.h"
#include "backend/support/TestPlayer.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "frame/define/Enums.h"
#include "frame/define/GameDefine.h"
#include "frame/settings/AppSettings.h"

// What the operator and the other players of the embedded backend do.
void Script::AddOperatorCommands() {
    // Fetched anew by each command and not when the table is built, which would create the backend
    // before the script has run a line.
    const auto admin = [this]() -> backend::Operator& { return _driver.Backend().GetOperator(); };
    Add("titledata KEY [VALUE]  set or remove a key, such as NewMaintenance or Version",
        [admin](const Words& words) { admin().SetTitleData(words[0], words.size() > 1 ? words[1] : ""); });
    Add("news TITLE BODY  publish a piece of news",
        [admin](const Words& words) { admin().AddNews(words[0], words[1]); });
    Add("coupon CODE DIAMONDS  make a coupon", [admin](const Words& words) {
        // The code doubles as the title.
        admin().SetCoupon(words[0], {.title = words[0],
                                     .type = static_cast<int>(Type_Item::Diamond),
                                     .amount = std::stoi(words[1]),
                                     .days = 7});
    });
    Add("ban REASON [UNTIL]  ban the signed-in player, for good or until that UTC time", [admin](const Words& words) {
        // The key is read when the command runs. Without UNTIL there is no end time, and the ban
        // is for good.
        admin().Ban(GameDefine::SaveKey_Save(), words[0],
                    words.size() > 1 ? DateTime::TryParse(words[1]) : std::nullopt);
    });
    Add("patch good|tampered OVERRIDES  publish a patch, whose key the next start trusts",
        [this, admin](const Words& words) {
            // Each patch gets a fresh pair of keys. The private one signs it, and the public one
            // goes into the settings, which Launch loads.
            const backend::PatchKeys keys = backend::MakePatchKeys();
            _driver.settings.push_back("patch_public_key=" + keys.publicKey);
            const auto file = admin().PublishPatch({AppSettings::Version(), words[1], keys.privateKey},
                                                   _driver.Backend().PatchFolder());
            // One blank added after publishing changes the file's bytes, so they are no longer the
            // ones that were published. The stream is a temporary and has written and closed the
            // file by the end of the statement.
            if (words[0] == "tampered") std::ofstream(file, std::ios::app) << ' ';
        });
    Add("say PLAYER LINE  another player publishes \"mark name|photo|text\" in the chat, in that name",
        [this](const Words& words) {
            // This player has a connection of its own and lives only as long as the command.
            backend::TestPlayer player(_driver.Backend().Connect());
            player.SignIn(words[0]);
            player.JoinChat();
            player.SpeakAs(words[1]);
            // Lets the game run on, so that the line can arrive before the next command.
            _driver.StepFrames(2);
        });
}
