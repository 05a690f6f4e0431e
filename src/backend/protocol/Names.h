#pragma once

#include "frame/define/ConstantSets.h"

// The names that the game and the service agree on.
namespace backend {

inline constexpr char DefaultTitleId[] = "tireless";
inline constexpr char DefaultChatAppId[] = "a91e7c3b-2d6f-4a5e-97e4-7f2c9d3b1a63";
inline constexpr char ChatRegion[] = "ASIA";
inline constexpr char ChatChannel[] = "CH01";
inline constexpr char IndefiniteBan[] = "Indefinite";
/// The address of a patch that the backend itself serves is this followed by the file's name.
inline constexpr char PatchPath[] = "/patches/";

namespace Call {
inline constexpr char ScriptPrefix[] = "Script/";

// The name of each call of CallList.inc, as the wire carries it.
#define TIRELESS_CALL_PATH_Open(name) #name
#define TIRELESS_CALL_PATH_Account(name) #name
#define TIRELESS_CALL_PATH_Script(name) "Script/" #name
#define TIRELESS_CALL(name, kind, access, exit) inline constexpr char name[] = TIRELESS_CALL_PATH_##kind(name);
#include "backend/protocol/CallList.inc"
#undef TIRELESS_CALL
#undef TIRELESS_CALL_PATH_Script
#undef TIRELESS_CALL_PATH_Account
#undef TIRELESS_CALL_PATH_Open
}  // namespace Call

/// The keys of a player's data. Others can read OpenData and PvPData; only the scripts write Inbox.
namespace DataKey {
inline constexpr char Save[] = "Save";
inline constexpr char SaveTime[] = "SaveTime";
inline constexpr char SaveCount[] = "SaveCount";
inline constexpr char DayCheck[] = "DC";
inline constexpr char SessionStamp[] = "SI";
inline constexpr char ChatBlockInfos[] = "ChatBlockInfos";
inline constexpr char Inbox[] = "Inbox";
inline constexpr char OpenData[] = "OpenData";
inline constexpr char PvPData[] = "PvPData";
}  // namespace DataKey

/// The mail that the shop sends for a product, which names the product's row.
namespace ShopMail {
inline constexpr int Days = 7;
/// After the name of a product bought for the first time, which is then delivered twice.
inline constexpr char FirstPurchaseMark[] = " 1+1";
}  // namespace ShopMail

namespace TitleKey {
inline constexpr char Masters[] = "Masters";
inline constexpr char Maintenance[] = "NewMaintenance";
inline constexpr char Version[] = "Version";
inline constexpr char Hotfix[] = "Hotfix";
}  // namespace TitleKey

/// Statistics that keep their highest value. A negative value is accepted and is no score.
using Board = Name_ScoreBoard;

/// Statistics that keep their latest value.
namespace Consent {
inline constexpr char Terms[] = "Terms";
inline constexpr char Push[] = "Push";
inline constexpr char NightPush[] = "NightPush";
}  // namespace Consent

}  // namespace backend
