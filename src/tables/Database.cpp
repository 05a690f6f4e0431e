#include "tables/Database.h"

#include <map>
#include <mutex>

#include <fmt/format.h>

#include "engine/ShippedFiles.h"
#include "tables/Row.h"
#include "tables/store/Store.h"

// A data file is UTF-8 text, written by data/tablegen/packing.py:
//   tireless-tables 1 <Adler-32 of all later lines>
// and then for each table a line "#<name>", a line of "<column>:<type>" and a line a row, tab separated.
// Row lines start with a tab, so that no cell can be taken for a table name.

namespace Table {
namespace {

uint32_t Adler32(std::string_view bytes) {
    constexpr uint32_t Modulus = 65521;
    uint32_t low = 1, high = 0;
    for (unsigned char byte : bytes) {
        low = (low + byte) % Modulus;
        high = (high + low) % Modulus;
    }
    return high << 16 | low;
}

std::string_view VerifiedBody(std::string_view content) {
    const size_t headEnd = content.find('\n');
    const auto body = content.substr(headEnd + 1);
    if (content.substr(0, headEnd) != fmt::format("tireless-tables 1 {}", Adler32(body))) {
        throw Error("The game data is damaged. Please install the game again.");
    }
    return body;
}

}  // namespace

std::filesystem::path DataFile() { return ShippedFile("tables.dat"); }

void Load(std::string_view content) {
    std::map<std::string_view, std::vector<std::string_view>> sections;
    std::string_view table;
    for (std::string_view line : Split(VerifiedBody(content), '\n')) {
        if (line.starts_with('#')) {
            table = line.substr(1);
        } else if (!line.empty()) {
            sections[table].push_back(line);
        }
    }
    for (Store* store : Store::All()) store->Load(sections[store->Name()]);
}

void OpenDataFile() {
    static std::mutex opening;
    const std::lock_guard lock(opening);
    if (Store::All().back()->IsOpen()) return;
    const auto content = ReadFile(DataFile());
    if (!content) throw Error(fmt::format("The game data cannot be read: {}", DataFile().string()));
    Load(*content);
}

void ThrowNoSuchRow(std::string_view table, int index, int count) {
    throw std::out_of_range(fmt::format("Table {} has no row {}: it has {} rows", table, index, count));
}

}  // namespace Table
