/*
 * Reads, counts and claims the player's inbox mail, redeems coupons and asks for the server's
 * time, passing the answers on as bus messages, notices or toasts. Both claim methods go through
 * SendClaim, which keeps a claim in _unansweredClaim when the connection failed.
 * RepeatUnansweredClaim sends that claim again, ahead of an inbox read or after a confirmed
 * session check, so that a lost answer need not mean a lost reward.
 */
#include <algorithm>

#include "frame/bus/Requests.h"
#include "frame/text/TextManager.h"
#include "online/playfab/PlayFabController.h"
#include "rules/Data_Inbox.h"

using enum MessageID;
using backend::DataKey::Inbox;

namespace {

std::optional<SharedList<Data_Inbox>> ReadInbox(const backend::Values& data) {
    return data.contains(Inbox) ? Data_Inbox::ListFromJson(data.at(Inbox)) : std::nullopt;
}

}  // namespace

void PlayFabController::PlayFabGetInbox() {
    // Goes first, so that a claim left without an answer is sent again before the list is asked
    // for.
    RepeatUnansweredClaim();
    _client.GetUserData({Inbox}).Then([this](const backend::Values& data) { SendInboxes(data); }, ShowError());
}

void PlayFabController::SendInboxes(const backend::Values& data) {
    const auto mails = ReadInbox(data);
    // The refresh is only requested here: the list sent below still holds the expired mails.
    if (mails && std::ranges::any_of(*mails, &Data_Inbox::Expired)) CheckMailRefreshInbox();
    SendMessage<Event_PlayFab_Inboxes>(mails);
}

void PlayFabController::PlayFabGetInboxCount() {
    _client.GetUserData({Inbox}).Then(
        [this](const backend::Values& data) {
            const auto mails = ReadInbox(data);
            // An absent inbox is sent as nullopt, an empty one as 0.
            SendMessage<Event_PlayFab_InboxCount>(mails ? std::optional(static_cast<int>(mails->size()))
                                                        : std::nullopt);
        },
        LogError());
}

void PlayFabController::PlayFabGetInboxItem(const std::shared_ptr<Data_Inbox>& mail) {
    if (!mail) return;
    const auto grant = [this, mail] { SendMessage<Event_PlayFab_InboxGet>(mail); };
    // Captures by value, because SendClaim may store the claim and run it again after this call
    // has ended. The failure handler is a parameter, so that the first try can show its error and
    // a repeat can just log it.
    SendClaim([=, this](const Failed& failed) { _client.RemoveInboxItem(mail->EndTimeStamp).Then(grant, failed); },
              ShowError());
}

void PlayFabController::PlayFabGetAllInboxItem(const SharedList<Data_Inbox>& mails) {
    std::vector<int64_t> keys;
    for (const auto& mail : mails) keys.push_back(mail->EndTimeStamp);
    const auto grant = [this, mails](const std::vector<int64_t>& removed) { OnInboxCleared(mails, removed); };
    SendClaim([=, this](const Failed& failed) { _client.ClearInbox(keys).Then(grant, failed); }, ShowError());
}

void PlayFabController::SendClaim(const Claim& claim, const Failed& report) {
    claim([=, this](const backend::Error& error) {
        // A failed connection leaves open whether the server carried out the claim, so that error
        // alone stores it. The slot holds one claim, the latest.
        if (error.code == backend::ErrorCode::ConnectionFailed) _unansweredClaim = claim;
        report(error);
    });
}

void PlayFabController::RepeatUnansweredClaim() {
    // Emptying the slot before sending lets a claim that loses its connection again store itself
    // anew, while an answered one is not repeated.
    if (const Claim claim = std::exchange(_unansweredClaim, nullptr)) SendClaim(claim, LogError());
}

void PlayFabController::OnInboxCleared(const SharedList<Data_Inbox>& mails, std::vector<int64_t> removed) {
    SharedList<Data_Inbox> claimed;
    for (const auto& mail : mails) {
        // Grants just the mails that the server says it removed, and uses up each key as it
        // matches. With mails 5, 7 and 9 and removed keys 7 and 9, the last two are claimed.
        if (std::erase(removed, mail->EndTimeStamp) > 0) claimed.push_back(mail);
    }
    if (claimed.empty()) return ErrorPlayFab({backend::ErrorCode::MailNotFound, "The inbox has no such mail."});
    SendMessage<Event_PlayFab_InboxGetAll>(claimed);
    // Mail that came after the list is still there, and needs its red dot.
    PlayFabGetInboxCount();
}

void PlayFabController::CheckMailRefreshInbox() { _client.RefreshInbox().Then({}, LogError()); }

void PlayFabController::PlayFabCoupon(const std::string& code) {
    _client.Coupon(code).Then(
        [this](backend::CouponResult result) {
            switch (result) {
                case backend::CouponResult::Applied:
                    ShowNotice(TextManager::GetText(TextManager::Text_Msg_CouponApplied));
                    return SendMessage<Event_PlayFab_Coupon>({});
                case backend::CouponResult::Used: return ShowToast(TextManager::Text_Toast_UsedCoupon);
                case backend::CouponResult::Expired: return ShowToast(TextManager::Text_Toast_ExpiredCoupon);
                default: return ShowToast(TextManager::Text_Toast_WrongCoupon);
            }
        },
        ShowError());
}

void PlayFabController::PlayFabServerTime() {
    if (!_init) return;
    _client.ServerTime().Then([this](int64_t milliseconds) { SendMessage<Event_Playfab_ServerTime>(milliseconds); },
                              LogError());
}
