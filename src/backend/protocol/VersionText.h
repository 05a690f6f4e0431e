#pragma once

#include <string_view>

namespace backend {

/// Whether the text is empty or names the version whole: "1.2.1, 1.3" names 1.2.1, but "1.2.10" and "3.1.2.1" do not.
bool AcceptsVersion(std::string_view text, std::string_view version);

}  // namespace backend
