/*
 * Fills a player's card from one user record and has the portrait redrawn when a costume update is
 * announced; the version label is set here too.
 */
#include "ui/profile/UIUserCard.h"

#include "frame/settings/AppSettings.h"
#include "ui/base/Screen.h"

void UIUserCard::SetUserData(const std::shared_ptr<Data_User>& userData) {
    SetLevel(userData->Level());
    SetGrade(userData->Grade());
    _profilePhoto->Set(userData);
}

void UIUserCard::SetLevel(int level) { _level->SetText(Format("Lv {0}", level)); }

void UIUserCard::SetGrade(Type_Grade grade) {
    // None and a grade without an icon name both end as an empty string, so the single test below
    // hides the badge in either case.
    const std::string badge = grade == Type_Grade::None ? std::string() : ToIconName(grade);
    if (!badge.empty()) return ResourceLoad::SetSprite(_grade, badge, true);
    // An earlier player's badge may still be loading.
    _grade->NewRequest();
    ::SetActive(_grade, false);
}

void UIUserCard::AddMessageListener() {
    AddListener<MessageID::Event_Costume_InfoUpdate>([this] { _profilePhoto->Redraw(); });
}

void UIVersion::Start() { _text->SetText("v" + std::string(AppSettings::Version())); }
