#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

class Driver;

/// Runs a text of commands, one a line, on a Driver. A failed command, or an error in the game's log, throws
/// std::runtime_error naming the line.
class Script {
public:
    /// The words after a command's name; double quotes keep blanks in a word.
    using Words = std::vector<std::string>;

    explicit Script(Driver& driver);

    /// Where `shot` writes; while it is empty, `shot` only lays the screen out.
    std::filesystem::path pictureFolder;

    void Run(const std::string& text, const std::string& name = "script");
    /// One line for each command.
    std::string Help() const;

private:
    struct Command {
        std::string usage;
        size_t leastWords;
        std::function<void(const Words&)> run;
    };

    /// `usage` is the command's name, its words (optional ones in square brackets), two blanks, and what it does.
    void Add(const std::string& usage, std::function<void(const Words&)> run);
    void AddSessionCommands();
    void AddInputCommands();
    void AddCheckCommands();
    void AddRequestCommands();
    void AddOperatorCommands();
    void AddDeviceCommands();

    /// Reads the value that the first two words name.
    std::string Read(const Words& words);
    bool Holds(const Words& words);
    void CheckLog();

    Driver& _driver;
    std::vector<std::string> _order;
    std::map<std::string, Command> _commands;
    std::map<std::string, std::string> _marks;
    std::vector<std::string> _allowedErrors;
};

/// The value of one of the game's enumerations, such as "Gold" of "Type_Item".
int EnumValue(const std::string& enumeration, const std::string& name);
