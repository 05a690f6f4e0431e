#pragma once

#include <string>
#include <variant>
#include <vector>

struct Options {
    /// Empty for the platform's own.
    std::string dataFolder;
    /// Empty for the embedded backend.
    std::string server;
    std::string serverAuthority;
    std::string language = "ko";
    std::vector<std::string> settings;

    /// The options, or the status to exit with once the help or a complaint has been printed.
    static std::variant<Options, int> Parse(int argc, char** argv);
};
