/*
 * Sends Call_Open while being constructed, after Prepare, and hears Event_Opened through a
 * constant.
 */
#include "app/Shared.h"

namespace {

constexpr MessageID Shown = MessageID::Event_Opened;

}  // namespace

First::First(int kind) : _kind(kind), _name{"first"} {
    Prepare();
    SendMessage<Call_Open>("First");
}

void First::AddMessageListener() {
    AddListener<Shown>([](int) {});
}
