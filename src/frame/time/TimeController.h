#pragma once

#include <functional>

#include "frame/bus/MessageListener.h"

/// The game's clock: keeps GameUtil::ServerTime running between the backend's answers, announces seconds, minutes and
/// new days, and drives the periodic polls. It runs on real time from the end of start-up until maintenance or the end
/// of the session, when it deactivates its object: give it one of its own.
class TimeController : public MessageListener {
public:
    using InboxCountOf = std::function<int(const Data_User&)>;

    explicit TimeController(InboxCountOf inboxCountOf) : _inboxCountOf(std::move(inboxCountOf)) {}

private:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

    void OnSecond();
    void OnMinute();
    void OnServerTime(int64_t milliseconds);
    void OnCreatedGround();
    void Stop();
    void CheckDay();
    void SetLoginTime(DateTime time);

    InboxCountOf _inboxCountOf;
    /// Real seconds gathered toward the next ticks. A tick drops what is left over.
    float _sec = 0;
    float _min = 0;
    /// The last day check, as the device's clock read then: a later change of time zone can start a new day.
    DateTime _checkLocalLoginTime;
    bool _firstCheck = false;
    bool _timeCheckEnable = false;
    /// An offline-reward check is owed at the next server-time answer.
    bool _offlienCheck = false;
    /// The minute of the hour for the save-info event; random, to spread the players' requests.
    int _eventMin = 0;
};
