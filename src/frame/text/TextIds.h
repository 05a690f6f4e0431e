#pragma once

/// Keys of the text table that code asks for by name, as `TextManager::Text_Yes`: see TextList.inc.
struct TextIds {
#define TEXT(name, key) static constexpr int name = key;
#include "frame/text/TextList.inc"
#undef TEXT
};
