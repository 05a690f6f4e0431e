// A busy battle stores the whole record dozens of times a second, so the text is written straight into one buffer
// instead of going through a JSON document.

#include <charconv>
#include <cstring>

#include "player/Data_Save.h"
#include "player/save/SaveKeys.h"

namespace {

// Appends JSON to one growing buffer. The text so far is the first _size bytes of _text, and the
// bytes behind it are spare room. The Write overloads call each other by type, so nested lists and
// records need no separate stack. Take moves the buffer out, so it must be the last call.
class Writer {
public:
    std::string Take() {
        _text.resize(_size);
        return std::move(_text);
    }

    void Write(int value) {
        // The sizeof includes the terminating zero, which makes 12 bytes for the 11 characters of
        // the lowest int. No value can therefore run out of room.
        constexpr size_t MaxLength = sizeof "-2147483648";
        char* const start = Room(MaxLength);
        // Room sets aside the maximum, but only what was written counts: 42 advances _size by 2.
        _size += static_cast<size_t>(std::to_chars(start, start + MaxLength, value).ptr - start);
    }

    void Write(bool value) { Append(value ? "true" : "false"); }

    void Write(const std::string& text) {
        Append('"');
        for (const char c : text) AppendEscaped(c);
        Append('"');
    }

    void Write(const std::optional<std::string>& text) { text ? Write(*text) : Append("null"); }

    template <class Element>
    void Write(const std::vector<Element>& list) {
        Append('[');
        for (const Element& element : list) {
            // Comparing addresses spots the first element without a counter.
            if (&element != list.data()) Append(',');
            Write(element);
        }
        Append(']');
    }

    template <class Record>
    void Write(const Record& record) {
        // The first member is preceded by the opening brace and each later one by a comma, so the
        // record must have at least one member.
        char separator = '{';
        VisitMembers(record, [&](std::string_view key, const auto& member) {
            Append(separator);
            Append('"');
            // Keys are written unescaped, so they must not contain quotes, backslashes or control
            // characters.
            Append(key);
            Append("\":");
            Write(member);
            separator = ',';
        });
        Append('}');
    }

private:
    /// Holds a late-game record without growing.
    static constexpr size_t InitialCapacity = 12 * 1024;

    char* Room(size_t length) {
        // Doubling keeps growth rare: one byte more than a full 12288 gives 24578. Growing may
        // move the buffer, so a returned pointer holds only until the next call.
        if (_size + length > _text.size()) _text.resize(2 * (_size + length));
        return _text.data() + _size;
    }

    void Append(char c) {
        *Room(1) = c;
        ++_size;
    }

    void Append(std::string_view text) {
        std::memcpy(Room(text.size()), text.data(), text.size());
        _size += text.size();
    }

    void AppendEscaped(char c) {
        constexpr std::string_view HexDigits = "0123456789abcdef";
        if (const auto code = static_cast<unsigned char>(c); code < ' ') {
            Append("\\u00");
            Append(HexDigits[code / 16]);
            Append(HexDigits[code % 16]);
            return;
        }
        if (c == '"' || c == '\\') Append('\\');
        Append(c);
    }

    // Sized rather than reserved, because Room hands out pointers to bytes that must already
    // belong to the string.
    std::string _text = std::string(InitialCapacity, '\0');
    size_t _size = 0;
};

}  // namespace

std::string Data_Save::ToJson() const {
    Writer writer;
    writer.Write(*this);
    return writer.Take();
}
