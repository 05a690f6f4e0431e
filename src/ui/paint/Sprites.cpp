#include "ui/paint/Sprites.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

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
    /// The picture, then each half as large as the one before, down to the smallest that is still worth keeping.
    std::vector<QImage> sizes;

    const std::vector<QImage>& Read() {
        std::call_once(read, [this] {
            constexpr int Smallest = 48;
            sizes = {QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_ARGB32_Premultiplied)};
            while (std::min(sizes.back().width(), sizes.back().height()) >= 2 * Smallest) {
                const QImage& larger = sizes.back();
                sizes.push_back(larger.scaled(larger.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            }
        });
        return sizes;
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

QImage Sprites::Get(const std::string& name, QSize atLeast) {
    const std::shared_ptr<Picture> picture = PictureOf(name);
    if (!picture) return {};
    const std::vector<QImage>& sizes = picture->Read();
    const QImage* chosen = &sizes.front();
    for (const QImage& smaller : sizes) {
        if (smaller.width() < atLeast.width() || smaller.height() < atLeast.height()) break;
        chosen = &smaller;
    }
    return atLeast.isEmpty() ? sizes.front() : *chosen;
}

void Sprites::Fetch(const std::string& name) {
    std::shared_ptr<Picture> picture = PictureOf(name);
    // Many icons of a window show the same picture: one worker reads it.
    if (picture && !picture->fetched.exchange(true))
        QThreadPool::globalInstance()->start([picture = std::move(picture)] { picture->Read(); });
}
