/*
 * Names the JSON keys of mails, chat block lists and public profiles, and implements their
 * conversion to and from text. Each Fields specialisation lists key and member pairs once, and
 * RecordJson walks that list both to write and to read. The specialisations have to stand before
 * the conversion functions, whose calls instantiate them.
 */
#include "rules/Data_ChatBlockInfo.h"
#include "rules/Data_Inbox.h"
#include "rules/Data_OpenUserData.h"
#include "rules/json/RecordJson.h"

namespace RecordJson {

template <>
struct Fields<Data_Inbox> {
    // The record is taken as auto& so that one Visit serves a const record when writing and a
    // mutable one when reading. The keys are the stored format: after a rename, old text simply
    // lacks the new key and the member silently keeps its default.
    static void Visit(auto& mail, auto field) {
        field("N", mail.Title);
        field("T", mail.Type);
        field("I", mail.ID);
        field("A", mail.Amount);
        field("E", mail.EndTimeStamp);
    }
};

template <>
struct Fields<BlockInfo> {
    static void Visit(auto& user, auto field) {
        field("Name", user.Name);
        field("ID", user.PFID);
    }
};

template <>
struct Fields<Data_ChatBlockInfo> {
    // Each element of the list is read and written through the BlockInfo fields above.
    static void Visit(auto& list, auto field) { field("Infos", list.Infos); }
};

template <>
struct Fields<Data_OpenUserData::Equipment> {
    static void Visit(auto& equipment, auto field) {
        field("E_I", equipment.ID);
        field("E_L", equipment.Level);
        field("E_P", equipment.Power);
    }
};

template <>
struct Fields<Data_OpenUserData> {
    static void Visit(auto& profile, auto field) {
        field("U_N", profile.Name);
        field("U_L", profile.Level);
        field("U_G", profile.Grade);
        field("U_P", profile.ProfilePhotoString);
        field("C_E", profile.CostumeEquips);
        field("E_E", profile.EquipmentEquips);
    }
};

}  // namespace RecordJson

std::string Data_Inbox::ToJson() const { return RecordJson::ToText(*this); }

std::optional<Data_Inbox> Data_Inbox::FromJson(std::string_view text) {
    return RecordJson::FromText<Data_Inbox>(text, "a mail");
}

std::optional<RecordList<Data_Inbox>> Data_Inbox::ListFromJson(std::string_view text) {
    // One malformed mail fails the whole list, which gives nullopt. An empty array, or a JSON
    // null, is a valid empty inbox instead.
    auto mails = RecordJson::FromText<std::vector<Data_Inbox>>(text, "the inbox");
    if (!mails) return std::nullopt;
    RecordList<Data_Inbox> shared;
    // Each mail is moved into its own shared object, so the parsed vector holds only moved-from
    // records afterwards.
    for (Data_Inbox& mail : *mails) shared.push_back(std::make_shared<Data_Inbox>(std::move(mail)));
    return shared;
}

std::string Data_ChatBlockInfo::ToJson() const { return RecordJson::ToText(*this); }

std::optional<Data_ChatBlockInfo> Data_ChatBlockInfo::FromJson(std::string_view text) {
    return RecordJson::FromText<Data_ChatBlockInfo>(text, "the chat block list");
}

std::string Data_OpenUserData::ToJson() const { return RecordJson::ToText(*this); }

std::optional<Data_OpenUserData> Data_OpenUserData::FromJson(std::string_view text) {
    return RecordJson::FromText<Data_OpenUserData>(text, "a public profile");
}
