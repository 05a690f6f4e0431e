/*
 * Commands that open windows and dialogs by calling the game's own requests directly. Each one
 * then advances the game by 0.3 seconds, so that the next command finds the window after some
 * frames have run and not in the middle of the request.
 */
#include "drive/Driver.h"
#include "drive/Script.h"
#include "frame/bus/MessageManager.h"
#include "frame/define/PopupNames.h"
#include "player/Data_User.h"
#include "ui/base/Requests.h"

// Shortcuts past the interface, for what no tap can reach.
void Script::AddRequestCommands() {
    Add("open WINDOW  open a window that needs no data, by name", [this](const Words& words) {
        OpenPopup(words[0]);
        _driver.Advance(0.3);
    });
    Add("powerup ID  open the power-up window for that equipment row", [this](const Words& words) {
        // Looked up by number in the equipment of the current player.
        OpenPopup(PopupName::UIPopup_EquipmentPowerUp, _driver.User().Equipments().at(std::stoi(words[0])));
        _driver.Advance(0.3);
    });
    Add("diamonds AMOUNT  show the reward window for diamonds", [this](const Words& words) {
        MessageManager::SendMessage<MessageID::Call_Popup_Reward_Dia>(std::stoi(words[0]));
        _driver.Advance(0.3);
    });
    Add("ask TEXT  show a Yes/No dialog", [this](const Words& words) {
        AskYesNo(words[0], nullptr);
        _driver.Advance(0.3);
    });
}
