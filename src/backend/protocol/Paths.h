#pragma once

// Where a server has what.
namespace backend {

/// Followed by the name of the call.
inline constexpr char CallPath[] = "/v1/";
inline constexpr char ChatPath[] = "/v1/chat";

}  // namespace backend
