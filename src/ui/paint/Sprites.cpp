#include "ui/paint/Sprites.h"

#include <map>
#include <mutex>

#include "engine/ShippedFiles.h"

namespace {

/// Names come from saves and from other players, so they select among the listed files and never form a path.
const std::map<std::string, std::filesystem::path>& Files() {
    static const auto files = [] {
        std::map<std::string, std::filesystem::path> found;
        std::error_code missing;
        for (const auto& file : std::filesystem::directory_iterator(ShippedFile("sprites"), missing)) {
            found[file.path().stem()] = file.path();
        }
        return found;
    }();
    return files;
}

}  // namespace

bool Sprites::Exists(const std::string& name) { return Files().contains(name); }

QImage Sprites::Get(const std::string& name) {
    static std::mutex mutex;
    static std::map<std::string, QImage> images;
    if (!Exists(name)) return {};
    const std::lock_guard lock(mutex);
    QImage& image = images[name];
    if (image.isNull()) {
        image = QImage(QString::fromStdString(Files().at(name))).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return image;
}
