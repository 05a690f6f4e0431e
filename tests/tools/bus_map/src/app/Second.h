/*
 * Keeps its base's listener, closes on Call_Open and answers Get_Count with 2.
 */
#pragma once

#include "app/Shared.h"

class Second : public Base {
    void AddMessageListener() override {
        Base::AddMessageListener();
        CloseOn<Call_Open>();
        AddListener<Get_Count>([](const auto& answer) { answer(2); });
    }
};
