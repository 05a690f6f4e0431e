/*
 * Sends the effect's name with the position that StagePosition gives for the item.
 */
#include "ui/base/Requests.h"

#include "frame/bus/MessageManager.h"
#include "ui/base/Items.h"

void PlayFx(std::string name, const QQuickItem* at) {
    MessageManager::SendMessage<MessageID::Call_UI_Fx>({.FxName = std::move(name), .Position = StagePosition(at)});
}
