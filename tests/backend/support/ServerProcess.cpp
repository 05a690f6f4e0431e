#include "backend/support/ServerProcess.h"

namespace backend {
namespace {

std::vector<std::string> Command(const TestDatabase& database, const std::vector<std::string>& options) {
    std::vector<std::string> command{
        SiblingProgram("tireless-server"), "--port=0", "--database", database.Location(), "--patches",
        database.Folder() / "patches"};
    command.insert(command.end(), options.begin(), options.end());
    return command;
}

}  // namespace

std::string SiblingProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

ServerProcess::ServerProcess(const TestDatabase& database, const std::vector<std::string>& options)
    : process(Command(database, options), _logFolder.Path() / "server.log") {
    constexpr std::string_view Announcement = "Listening on ";
    WaitUntil([&] { return !process.IsRunning() || process.Output().find(Announcement) != std::string::npos; },
              "the server");
    const std::string output = process.Output();
    if (!process.IsRunning()) throw std::runtime_error("The server did not start: " + output);
    std::istringstream(output.substr(output.find(Announcement) + Announcement.size())) >> url;
    port = std::stoi(url.substr(url.rfind(':') + 1));
}

}  // namespace backend
