/*
 * Draws a profile picture from three layers, head, face and body, chosen by the costume ids in a
 * string split at '#'. The string comes from a user, who is kept so that Redraw can ask again, or
 * directly from the caller.
 */
#include "ui/profile/UIProfilePhoto.h"

#include <charconv>

#include "tables/Costume.h"
#include "ui/base/Screen.h"

namespace {

const Table::Costume* FindCostume(const std::string& piece) {
    int id = 0;
    const char* last = piece.data() + piece.size();
    const auto [end, error] = std::from_chars(piece.data(), last, id);
    // The whole piece must be a number: "12" is looked up, while "12a" and an empty piece give
    // null.
    return error == std::errc() && end == last ? Table::Costume::TryGetEntity(id) : nullptr;
}

}  // namespace

void UIProfilePhoto::Set(std::shared_ptr<Data_User> userData) {
    _shownUser = std::move(userData);
    Draw(_shownUser ? _shownUser->ProfilePhotoString() : std::string());
}

void UIProfilePhoto::Set(const std::string& photoInfo) {
    // Forgets the earlier user, so that Redraw cannot replace this picture with theirs.
    _shownUser = nullptr;
    Draw(photoInfo);
}

void UIProfilePhoto::Redraw() {
    if (_shownUser) Draw(_shownUser->ProfilePhotoString());
}

void UIProfilePhoto::OnClickImpl() {
    if (!_playfabID.empty()) OpenPopup(PopupName::UIPopup_OtherUserInfo, _playfabID);
}

// One request a layer, so that the latest picture wins whatever is still loading.
void UIProfilePhoto::Draw(const std::string& photoInfo) {
    // Shown when no piece names a known costume of that type. If several do, the last one wins.
    std::string head = "profile_costume_head";
    std::string body = "profile_costume_body";
    for (const std::string& piece : Split(photoInfo, '#')) {
        const Table::Costume* row = FindCostume(piece);
        if (!row) continue;
        if (row->type == static_cast<int>(Type_Costume::Head)) head = row->profile;
        if (row->type == static_cast<int>(Type_Costume::Body)) body = row->profile;
    }
    ResourceLoad::SetSprite(_head, head, true);
    ResourceLoad::SetSprite(_face, "profile_costume_face", true);
    ResourceLoad::SetSprite(_body, body, true);
}
