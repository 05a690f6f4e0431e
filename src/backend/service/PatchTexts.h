#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tables/Patch.h"

namespace backend {

/// The texts of the patches that the title data's Hotfix names, which the games that apply one show for the tables'
/// texts. A patch is read and parsed again only when its file changes. Any thread may use it.
class PatchTexts {
public:
    using Texts = std::shared_ptr<const std::vector<Table::TextOverride>>;

    explicit PatchTexts(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// The texts of each patch that `hotfix` names and that can be read.
    std::vector<Texts> Of(const std::string& hotfix);

private:
    struct Patch {
        std::filesystem::file_time_type written;
        uintmax_t bytes = 0;
        Texts texts;
    };

    Texts TextsAt(const std::string& address);

    const std::filesystem::path _folder;
    std::mutex _mutex;
    std::string _hotfix;
    std::vector<std::string> _addresses;
    std::map<std::string, Patch, std::less<>> _patches;
};

}  // namespace backend
