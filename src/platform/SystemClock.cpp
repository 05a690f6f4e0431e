/*
 * Reads the time and the local offset from Qt.
 */
#include "platform/SystemClock.h"

#include <QDateTime>

DateTime SystemClock::UtcNow() const { return DateTime::FromUnixMilliseconds(QDateTime::currentMSecsSinceEpoch()); }

// The offset is the one in force at that instant: Berlin gives 3600 in January and 7200 in July.
int SystemClock::UtcOffsetSeconds(DateTime instant) const {
    return QDateTime::fromMSecsSinceEpoch(instant.UnixMilliseconds()).offsetFromUtc();
}
