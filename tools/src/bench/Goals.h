#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

/// The bounds of a figure's goal in tools/src/bench/goals.tsv, which tools/bench judges the figures by.
struct Goal {
    int least = 0, most = 0;
};

/// The goal of a figure that has both bounds.
inline Goal GoalOf(std::string_view figure) {
    std::ifstream goals(TIRELESS_SOURCE_DIR "/tools/src/bench/goals.tsv");
    for (std::string line; std::getline(goals, line);) {
        std::istringstream fields(line);
        std::string name, least, most;
        if (!std::getline(fields, name, '\t') || name != figure) continue;
        std::getline(fields, least, '\t');
        std::getline(fields, most, '\t');
        if (least.empty() || most.empty()) break;
        return {std::stoi(least), std::stoi(most)};
    }
    throw std::runtime_error("goals.tsv gives no least and most for " + std::string(figure));
}
