/*
 * Declares the listeners that share one base, whose helpers register handlers for message ids
 * given as template arguments.
 */
#pragma once

#include "frame/bus/MessageListener.h"

using enum MessageID;

class Base : public MessageListener {
    Q_OBJECT
    UI_SETTING(QColor, shade, QColor(1, 2, 3))

protected:
    void AddMessageListener() override {
        AddListener<Event_Opened>([this](int) { Seen(); });
    }

    // The fold registers one listener for each id, in the order given.
    template <MessageID... Closing>
    void CloseOn() {
        (AddListener<Closing>([this] { Close(); }), ...);
    }
    /// Hears the one and sends the other.
    template <MessageID Heard, MessageID Told>
    void Relay() {
        AddListener<Heard>([this] { SendMessage<Told>(); });
    }
};

class First : public MessageListener {
    void AddMessageListener() override;
};
