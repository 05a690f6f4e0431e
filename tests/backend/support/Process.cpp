/*
 * Starts a command as a child process that writes to a log file, and follows it to its end. The
 * exit status can be fetched from the system only once, so every query goes through Collect, which
 * keeps it.
 */
#include "backend/support/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/ShippedFiles.h"

void WaitUntil(const std::function<bool()>& condition, const std::string& what) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Gave up waiting for " + what);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

Process::Process(const std::vector<std::string>& command, std::filesystem::path log, std::optional<User> user)
    : _log(std::move(log)) {
    constexpr int CannotRun = 127;
    std::vector<char*> arguments;
    // Built before the fork, because the child of a program with several threads must not allocate
    // memory.
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    const int output = open(_log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    _id = fork();
    if (_id == 0) {
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        // The group changes first, since the right to do so is gone once the user has changed.
        if (user && (chdir("/") != 0 || setgid(user->group) != 0 || setuid(user->id) != 0)) _exit(CannotRun);
        // After changing the user, which would clear it.
        prctl(PR_SET_PDEATHSIG, SIGQUIT);
        execvp(arguments.front(), arguments.data());
        // Leaves without running the exit handlers copied from the parent.
        _exit(CannotRun);
    }
    close(output);
    if (_id < 0) throw std::runtime_error("Cannot start " + command.front());
}

Process::~Process() { Stop(SIGKILL); }

void Process::Collect(int options) {
    int status = 0;
    // Without a result, as when the child still runs, nothing is stored. An end by SIGKILL is
    // stored as -9.
    if (_exitCode || waitpid(_id, &status, options) != _id) return;
    _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

bool Process::IsRunning() {
    Collect(WNOHANG);
    return !_exitCode;
}

int Process::Wait() {
    while (!_exitCode) Collect(0);
    return *_exitCode;
}

int Process::Stop(int signal) {
    // A child not yet collected keeps its id, so the signal cannot reach another process.
    if (IsRunning()) kill(_id, signal);
    return Wait();
}

std::string Process::Output() const { return ReadFile(_log).value_or(""); }
