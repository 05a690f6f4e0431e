/*
 * Runs the real server as a child process and holds the constructor until the server has announced
 * its address. The command is assembled first, its output goes to a log in a temporary folder, and
 * the URL and the port are then read from that log.
 */
#include "backend/support/ServerProcess.h"

namespace backend {
namespace {

std::vector<std::string> Command(const std::string& location, const std::filesystem::path& patches,
                                 const std::vector<std::string>& options, std::vector<std::string> command) {
    // The launcher's words stay in front, since the first word is the program to run; a test's own
    // options come last.
    command.insert(command.end(),
                   {SiblingProgram("tireless-server"), "--port=0", "--database", location, "--patches", patches});
    command.insert(command.end(), options.begin(), options.end());
    return command;
}

}  // namespace

std::string SiblingProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

ServerProcess::ServerProcess(const TestDatabase& database, const std::vector<std::string>& options)
    : ServerProcess(database.Location(), database.Folder() / "patches", options) {}

ServerProcess::ServerProcess(const std::string& location, const std::filesystem::path& patches,
                             const std::vector<std::string>& options, const std::vector<std::string>& launcher)
    : process(Command(location, patches, options, launcher), _logFolder.Path() / "server.log") {
    constexpr std::string_view Announcement = "Listening on ";
    // An early exit also ends the wait, so that a failed start is reported with its log.
    WaitUntil([&] { return !process.IsRunning() || process.Output().find(Announcement) != std::string::npos; },
              "the server");
    const std::string output = process.Output();
    if (!process.IsRunning()) throw std::runtime_error("The server did not start: " + output);
    std::istringstream(output.substr(output.find(Announcement) + Announcement.size())) >> url;
    port = std::stoi(url.substr(url.rfind(':') + 1));
}

}  // namespace backend
