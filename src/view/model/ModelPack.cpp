/*
 * Reads models from one binary pack into a table by name. Parse checks the signature and lets
 * ReadModel and ReadBone pull the fields through a Reader, strictly in file order. It is all or
 * nothing: one damaged record or leftover byte rejects the pack, and Load then logs an error and
 * returns an empty one. The checks made here are what lets Model index its bones and tracks
 * without checking again.
 */
#include "view/model/ModelPack.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/Log.h"
#include "engine/ShippedFiles.h"

namespace {

// assets/models/kit/pack.py writes these records byte for byte.
static_assert(std::endian::native == std::endian::little);
// Arrays of these are copied straight from the file, so a changed size would shift everything that
// follows.
static_assert(sizeof(ModelVertex) == 28 && sizeof(BonePose) == 40 && sizeof(Placement) == 48);
constexpr std::string_view Signature = "TLM1";

// Thrown at any depth of the reading and turned into an empty result by Parse.
struct Damaged {};

class Reader {
public:
    // Only a view is kept, so the bytes must outlive the reader. Value, Text and Array return
    // copies.
    explicit Reader(std::string_view bytes) : _rest(bytes) {}

    bool AtEnd() const { return _rest.empty(); }

    std::string_view Take(std::size_t size) {
        if (size > _rest.size()) throw Damaged{};
        const std::string_view taken = _rest.substr(0, size);
        _rest.remove_prefix(size);
        return taken;
    }

    template <class T>
    T Value() {
        T value;
        // Copied because a value may start at any byte, aligned or not.
        std::memcpy(&value, Take(sizeof(T)).data(), sizeof(T));
        return value;
    }

    std::size_t Count() { return Value<std::uint16_t>(); }
    std::string Text() { return std::string(Take(Count())); }

    template <class T>
    std::vector<T> Array() {
        // Three BonePose take 2 bytes for the count and 3 * 40 for the keys.
        const std::string_view bytes = Take(Count() * sizeof(T));
        std::vector<T> values(bytes.size() / sizeof(T));
        if (!bytes.empty()) std::memcpy(values.data(), bytes.data(), bytes.size());
        return values;
    }

private:
    std::string_view _rest;
};

ModelBone ReadBone(Reader& reader, int index) {
    // Braces evaluate their items from left to right, which keeps the reads in file order; the
    // arguments of a plain call have no such order.
    ModelBone bone{reader.Text(), reader.Value<std::int16_t>(), reader.Value<Vec3>(), reader.Array<ModelVertex>(),
                   reader.Array<std::uint16_t>()};
    // A parent must come earlier, since Model::Pose uses its finished placement. Bone 0 can
    // therefore only have NoParent.
    if (bone.parent < ModelBone::NoParent || bone.parent >= index || bone.indices.size() % 3 != 0) throw Damaged{};
    if (!bone.indices.empty() && std::ranges::max(bone.indices) >= bone.vertices.size()) throw Damaged{};
    return bone;
}

Model ReadModel(Reader& reader) {
    Model model{.name = reader.Text(), .low = reader.Value<Vec3>(), .high = reader.Value<Vec3>()};
    const int boneCount = static_cast<int>(reader.Count());
    for (int index = 0; index < boneCount; ++index) model.bones.push_back(ReadBone(reader, index));

    model.sockets.resize(reader.Count());
    for (ModelSocket& socket : model.sockets) {
        socket = {reader.Text(), reader.Value<std::uint16_t>(), reader.Value<Placement>()};
        if (socket.bone >= boneCount) throw Damaged{};
    }
    for (std::size_t left = reader.Count(); left > 0; --left) {
        ModelClip& clip = model.clips.emplace_back();
        clip.name = reader.Text();
        // Every bone gets a track, if an empty one, because Pose looks tracks up by bone index.
        for (int bone = 0; bone < boneCount; ++bone) clip.tracks.push_back(reader.Array<BonePose>());
    }
    return model;
}

}  // namespace

ModelPack ModelPack::Shipped() { return Load(ShippedFile("models.pack")); }

ModelPack ModelPack::Load(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = ReadFile(path);
    std::optional<ModelPack> pack = bytes ? Parse(*bytes) : std::nullopt;
    if (pack) return std::move(*pack);
    Log::Error("The models cannot be read from " + path.string());
    return {};
}

std::optional<ModelPack> ModelPack::Parse(std::string_view bytes) {
    try {
        Reader reader(bytes);
        if (reader.Take(Signature.size()) != Signature) return std::nullopt;
        ModelPack pack;
        for (std::size_t left = reader.Count(); left > 0; --left) {
            Model model = ReadModel(reader);
            // Copied first, as moving the model away takes its name along.
            std::string name = model.name;
            pack._models.emplace(std::move(name), std::move(model));
        }
        if (!reader.AtEnd()) return std::nullopt;
        return pack;
    } catch (const Damaged&) {
        return std::nullopt;
    }
}

const Model* ModelPack::Find(std::string_view name) const {
    const auto found = _models.find(name);
    return found == _models.end() ? nullptr : &found->second;
}
