/*
 * Holds the table of script commands and runs a text against it line by line. The constructor
 * fills the table through Add, whose usage string serves as name, word count and help at once.
 * After each command the game's log is checked, and any failure is thrown again with the line it
 * came from. EnumValue lets commands name values of the game's enumerations.
 */
#include "drive/Script.h"

#include <iomanip>
#include <sstream>

#include <QRegularExpression>

#include "drive/Driver.h"
#include "engine/ShippedFiles.h"
#include "frame/format/Strings.h"

Script::Script(Driver& driver) : _driver(driver) {
    AddSessionCommands();
    AddInputCommands();
    AddCheckCommands();
    AddRequestCommands();
    AddOperatorCommands();
    AddDeviceCommands();
}

void Script::Run(const std::string& text, const std::string& name) {
    int number = 0;
    for (const std::string& line : Split(text, '\n')) {
        ++number;
        std::istringstream stream(line);
        std::string verb;
        // Blank lines and comments do nothing, but they have been counted, so the reported numbers
        // match the text.
        if (!(stream >> verb) || verb.starts_with('#')) continue;
        Words words;
        for (std::string word; stream >> std::quoted(word);) words.push_back(word);
        try {
            const auto command = _commands.find(verb);
            if (command == _commands.end()) throw std::runtime_error("unknown command");
            if (words.size() < command->second.leastWords) throw std::runtime_error("usage: " + command->second.usage);
            command->second.run(words);
            // Inside the try, so that an error in the log is reported with its line just like a
            // failed command.
            CheckLog();
        } catch (const std::exception& failure) {
            std::string message = fmt::format("{}:{}: {}: {}", name, number, line, failure.what());
            for (const std::string& error : _driver.TakeErrors()) message += "\nlogged: " + error;
            throw std::runtime_error(message);
        }
    }
}

std::string Script::Help() const {
    std::string help;
    for (const std::string& name : _order) {
        const std::string& usage = _commands.at(name).usage;
        const size_t gap = usage.find("  ");
        help += fmt::format("  {:<34} {}\n", usage.substr(0, gap), usage.substr(gap + 2));
    }
    return help;
}

void Script::Add(const std::string& usage, std::function<void(const Words&)> run) {
    const Words words = Split(usage.substr(0, usage.find("  ")), ' ');
    // The command's own name is counted here and taken off below: "tap ITEM [SHARE]" has two words
    // without a bracket, so it needs at least one argument.
    const auto required = std::ranges::count_if(words, [](const std::string& word) { return !word.starts_with('['); });
    // The map sorts by name; this list keeps the order of adding for Help.
    _order.push_back(words.front());
    _commands[words.front()] = {usage, static_cast<size_t>(required) - 1, std::move(run)};
}

void Script::CheckLog() {
    std::string unexpected;
    for (const std::string& error : _driver.TakeErrors()) {
        const auto allows = [&](const std::string& allowed) { return error.find(allowed) != error.npos; };
        if (std::ranges::none_of(_allowedErrors, allows)) unexpected += "\nlogged: " + error;
    }
    if (!unexpected.empty()) throw std::runtime_error(unexpected);
}

// The build writes every enumeration out for the layouts; scripts read the same files.
int EnumValue(const std::string& enumeration, const std::string& name) {
    const auto source =
        QString::fromStdString(ReadFile(ShippedFile("qml/Tireless/" + enumeration + ".qml")).value_or(""));
    // The lookahead leaves the comma in place, because the next entry's match has to begin with
    // it.
    static const QRegularExpression entry(R"([{,] (\w+)(?: = (\d+))?(?=,| \}))");
    int value = 0;
    for (const QRegularExpressionMatch& match : entry.globalMatch(source)) {
        // An entry without a number is one more than the entry before it: "{ A, B = 5, C }" gives
        // 0, 5 and 6.
        if (match.hasCaptured(2)) value = match.captured(2).toInt();
        if (match.captured(1).toStdString() == name) return value;
        ++value;
    }
    throw std::runtime_error(enumeration + " has no value " + name);
}
