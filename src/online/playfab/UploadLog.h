#pragma once

#include <string>
#include <string_view>

/// What this device remembers, between runs, of the cloud copies of its save. Save times alone cannot tell who wrote
/// the copy that a start finds: an answer can be lost, and another device's clock can be behind.
///
/// So it keeps the times of its own uploads, and each upload carries a count: one more than that of the last copy
/// that the device loaded or had confirmed.
namespace UploadLog {

/// Notes an upload, and answers the count to send with it.
std::string Begin(const std::string& saveTime);
void Confirm(const std::string& saveTime, std::string_view count);
/// The start-up has settled between the local save and the cloud copy with that count.
void Loaded(std::string_view count);

/// This device sent the copy with that time, whether or not the answer came.
bool IsOwn(const std::string& saveTime);
/// The copy with that count follows every copy that this device knows.
bool IsAhead(std::string_view count);

}  // namespace UploadLog
