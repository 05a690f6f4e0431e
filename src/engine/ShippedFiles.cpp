/*
 * Locates data files relative to the running program and reads whole files into strings.
 */
#include "engine/ShippedFiles.h"

#include <fstream>
#include <sstream>

std::filesystem::path ShippedFile(const std::filesystem::path& relative) {
    // Worked out once, on the first call: /opt/game/bin/run gives /opt/game/share/tireless.
    static const auto folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "tireless";
    return folder / relative;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}
