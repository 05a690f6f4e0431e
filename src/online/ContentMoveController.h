#pragma once

#include "frame/bus/MessageListener.h"

/// Turns a shortcut, from an empty battle slot or the guide quest, into the messages that open its screen.
class ContentMoveController : public MessageListener {
private:
    void AddMessageListener() override;
    void MoveToContent(Type_ContentMove content);
    void MoveToGuideQuest(int questID);
    void OpenTap(Type_MainTap tap);
    void OpenCharacterTap(Type_SubTap subTap);
};
