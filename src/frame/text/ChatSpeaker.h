#pragma once

#include <optional>
#include <string_view>

/// The name in a chat line's speaker, the part before its first '|', when the speaker is one line that the chat shows
/// in full: a mark of rank, one blank and the name, as the game writes them. The mark holds up to twelve of the
/// characters that the game's texts give it, none of which spell a name: the visible ASCII characters but letters and
/// '|', '★' and '위'. The name has a nickname's shape, or is empty for a player without one. None for any other
/// speaker.
std::optional<std::string_view> ChatSpeakerName(std::string_view line);
