/*
 * Reads the sound from a WAV file held in memory: FindChunk walks the chunks by their sizes, and
 * Parse checks the format before it copies the samples.
 */
#include "platform/sound/Wave.h"

#include <QtEndian>

namespace {

constexpr size_t FileHeaderSize = 12;
constexpr size_t ChunkHeaderSize = 8;
constexpr size_t FormatSize = 16;
constexpr uint16_t PcmFormat = 1;

// Does not check the range: FindChunk's loop condition and Parse's FormatSize check do so
// beforehand.
template <class Number>
Number ReadAt(std::string_view bytes, size_t offset) {
    return qFromLittleEndian<Number>(bytes.data() + offset);
}

/// Empty when the file has no such chunk.
std::string_view FindChunk(std::string_view file, std::string_view name) {
    for (size_t at = FileHeaderSize; at + ChunkHeaderSize <= file.size();) {
        // The size follows the four-letter name. substr cuts a size that runs past the end, so a
        // truncated file gives a shorter chunk.
        const std::string_view chunk = file.substr(at + ChunkHeaderSize, ReadAt<uint32_t>(file, at + name.size()));
        if (file.substr(at).starts_with(name)) return chunk;
        // Chunks are padded to even lengths: one of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += ChunkHeaderSize + chunk.size() + chunk.size() % 2;
    }
    return {};
}

}  // namespace

std::optional<Wave> Wave::Parse(std::string_view file) {
    const std::string_view format = FindChunk(file, "fmt ");
    const std::string_view data = FindChunk(file, "data");
    if (!file.starts_with("RIFF") || format.size() < FormatSize) return std::nullopt;

    Wave wave{.sampleRate = ReadAt<int32_t>(format, 4), .channels = ReadAt<uint16_t>(format, 2)};
    const bool pcm16 = ReadAt<uint16_t>(format, 0) == PcmFormat && ReadAt<uint16_t>(format, 14) == 16;
    if (!pcm16 || wave.sampleRate <= 0 || wave.channels < 1 || wave.channels > 2) return std::nullopt;

    wave.samples.resize(data.size() / sizeof(int16_t));
    // Divides by the channel count, so it must follow the check above.
    if (wave.Frames() == 0) return std::nullopt;
    qFromLittleEndian<int16_t>(data.data(), static_cast<qsizetype>(wave.samples.size()), wave.samples.data());
    return wave;
}
