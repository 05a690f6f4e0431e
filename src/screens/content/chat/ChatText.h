#pragma once

#include <string>
#include <string_view>

class Label;

/// Another player's words, fit for a row: a modified client can send any length and any number of line breaks.
std::string ClipChatText(std::string_view text);

/// Cuts the text short where the label ends, instead of letting it shrink.
void ShowOnOneLine(Label& label, std::string_view text);

/// Only digits and Latin letters; the empty code passes.
bool CheckCoupon(std::string_view code);
