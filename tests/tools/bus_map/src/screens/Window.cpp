#include "app/Shared.h"

// Registers when the window first opens, after the scene's layout.
class Window : public Base {
    void AddMessageListener() override { Relay<Event_Opened, Event_Unheard>(); }
    void Count() { const auto count = Ask<Get_Count>(); }
};

class Button : public MessageListener {
    void AddMessageListener() override {
        AddListener<Call_Open>([](const std::string&) {});
    }
};
