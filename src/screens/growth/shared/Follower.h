#pragma once

#include <memory>

#include "frame/bus/BusClient.h"

/// For a component that keeps its own copy of the record that its screen is about.
template <class Record>
class Follower {
protected:
    ~Follower() = default;

    /// Takes the record from `Given`, and redraws on it and on each of `Changes`.
    template <MessageID Given, MessageID... Changes>
    void Follow(BusClient& client) {
        client.AddListener<Given>([this](const std::shared_ptr<Record>& record) { Take(record); });
        (client.AddListener<Changes>([this] { UpdateInfo(); }), ...);
    }
    void Take(std::shared_ptr<Record> record) {
        _record = std::move(record);
        UpdateInfo();
    }
    /// Does nothing without a record.
    void UpdateInfo() {
        if (_record) Draw(*_record);
    }
    virtual void Draw(const Record& /*record*/) {}

    std::shared_ptr<Record> _record;
};
