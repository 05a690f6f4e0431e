#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Tests the condition until it holds. Throws after a time that even a busy machine does not need.
void WaitUntil(const std::function<bool()>& condition, const std::string& what);

/// A child process that ends with this object at the latest, and with the thread that started it.
class Process {
public:
    struct User {
        uid_t id;
        gid_t group;
    };

    /// Standard output and standard error both replace the file `log`.
    Process(const std::vector<std::string>& command, std::filesystem::path log, std::optional<User> user = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    bool IsRunning();
    /// The exit code, or the negated signal that ended it.
    int Wait();
    int Stop(int signal);
    std::string Output() const;
    pid_t Id() const { return _id; }

private:
    void Collect(int options);

    std::filesystem::path _log;
    pid_t _id;
    std::optional<int> _exitCode;
};
