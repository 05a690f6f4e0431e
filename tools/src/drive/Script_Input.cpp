/*
 * Commands that act as the player's fingers and keyboard. Pointer input goes through the Driver by
 * item path, while typed text goes straight to the window and needs a step afterwards for the game
 * to run on.
 */
#include "drive/Driver.h"
#include "drive/Script.h"
#include "drive/TestWindow.h"
#include "drive/monkey/Monkey.h"

void Script::AddInputCommands() {
    Add("tap ITEM [SHARE]  a path of names, ids or classes: Window/Row[2]/claim; SHARE of its width",
        [this](const Words& words) { _driver.TapAt(words[0], words.size() > 1 ? std::stod(words[1]) : 0.5); });
    Add("hold ITEM SECONDS  press it for that long",
        [this](const Words& words) { _driver.Hold(words[0], std::stod(words[1])); });
    Add("type ITEM TEXT  tap a text field and type", [this](const Words& words) {
        // The tap comes first to give the field the focus: Type sends its text to the focused item
        // and throws if there is none.
        _driver.Tap(words[0]);
        TestWindow::Get().Type(QString::fromStdString(words[1]));
        _driver.Step();
    });
    Add("enter  the keyboard's enter key", [this](const Words&) {
        TestWindow::Get().PressEnter();
        _driver.Step();
    });
    Add("back  the back key", [this](const Words&) { _driver.Back(); });
    Add("monkey SEED COUNT [drawn]  so many random actions, from the battle on; prints what they reached",
        [this](const Words& words) {
            // Whatever the third word is, its presence alone switches the last argument on.
            Monkey monkey(_driver, std::stoull(words[0]), words.size() > 2);
            monkey.Play(std::stoi(words[1]));
            fmt::print("{}", monkey.Report());
        });
}
