/*
 * Holds a database connection on a thread of its own and turns its notifications into calls of the
 * callback. Listen serves one connection and returns when that fails, and the thread's loop pauses
 * and calls it again until a stop is requested.
 */
#include "backend/server/ChatWatch.h"

#include <libpq-fe.h>
#include <poll.h>

#include "backend/service/chat/ChatLog.h"

namespace backend {
namespace {

/// How soon the thread notices a stop, and how long it waits to connect again.
constexpr std::chrono::milliseconds Pause(250);

}  // namespace

// The thread is the last member, so it starts after the fields it reads and is joined before they
// go.
ChatWatch::ChatWatch(std::string database, std::function<void()> changed)
    : _database(std::move(database)), _changed(std::move(changed)), _thread([this](const std::stop_token& stop) {
          for (Listen(stop); !stop.stop_requested(); Listen(stop)) std::this_thread::sleep_for(Pause);
      }) {}

void ChatWatch::Listen(const std::stop_token& stop) const {
    const char* const keys[] = {"connect_timeout", "keepalives_idle", "dbname", nullptr};
    const char* const values[] = {"5", "30", _database.c_str(), nullptr};
    const std::unique_ptr<PGconn, decltype(&PQfinish)> owner(PQconnectdbParams(keys, values, true), PQfinish);
    PGconn* connection = owner.get();
    const std::string listen = std::string("LISTEN ") + ChatLog::Notification;
    // A failed connection also ends here, as its result is not PGRES_COMMAND_OK.
    const std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(connection, listen.c_str()), PQclear);
    if (PQresultStatus(result.get()) != PGRES_COMMAND_OK) return;

    // For the lines written while nobody listened.
    _changed();
    while (!stop.stop_requested()) {
        pollfd socket{PQsocket(connection), POLLIN};
        poll(&socket, 1, Pause.count());
        if (!PQconsumeInput(connection)) return;
        bool notified = false;
        // Empties the queue first, so a burst of notifications makes one call.
        while (PGnotify* notification = PQnotifies(connection)) {
            PQfreemem(notification);
            notified = true;
        }
        if (notified) _changed();
    }
}

}  // namespace backend
