#include "ui/paint/Sprites.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

#include <QThreadPool>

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

/// One picture, read by whichever thread comes first: a worker that fetches it ahead, or the painter that needs it.
struct Picture {
    std::filesystem::path file;
    std::once_flag read;
    /// Whether a worker has been asked to read it.
    std::atomic<bool> fetched = false;
    QImage image;

    const QImage& Read() {
        std::call_once(read, [this] {
            image = QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        });
        return image;
    }
};

/// Null for an unknown name.
std::shared_ptr<Picture> PictureOf(const std::string& name) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<Picture>> pictures;
    const auto file = Files().find(name);
    if (file == Files().end()) return nullptr;
    const std::lock_guard lock(mutex);
    std::shared_ptr<Picture>& picture = pictures[name];
    if (!picture) {
        picture = std::make_shared<Picture>();
        picture->file = file->second;
    }
    return picture;
}

}  // namespace

bool Sprites::Exists(const std::string& name) { return Files().contains(name); }

QImage Sprites::Get(const std::string& name) {
    const std::shared_ptr<Picture> picture = PictureOf(name);
    return picture ? picture->Read() : QImage();
}

void Sprites::Fetch(const std::string& name) {
    std::shared_ptr<Picture> picture = PictureOf(name);
    // Many icons of a window show the same picture: one worker reads it.
    if (picture && !picture->fetched.exchange(true))
        QThreadPool::globalInstance()->start([picture = std::move(picture)] { picture->Read(); });
}
