#pragma once

#include "ui/profile/UIProfilePhoto.h"
#include "ui/widgets/Label.h"

/// A player's portrait, level and grade badge. The skin is UserCard.
class UIUserCard : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Icon, grade)
    UI_WIDGET(Label, level)
    UI_WIDGET(UIProfilePhoto, profilePhoto)

public:
    void SetUserData(const std::shared_ptr<Data_User>& userData);
    void SetLevel(int level);
    void SetGrade(Type_Grade grade);
    UIProfilePhoto& ProfilePhoto() const { return *_profilePhoto; }

protected:
    void AddMessageListener() override;
};

/// Shows the application's version.
class UIVersion : public UIComponent {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, text)

protected:
    void Start() override;
};
