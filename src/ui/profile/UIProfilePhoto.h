#pragma once

#include "ui/base/UIBaseButton.h"
#include "ui/widgets/Icon.h"

/// A player's portrait, layered from the costumes worn. A tap opens that player's profile. The skin is ProfilePhoto.
class UIProfilePhoto : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Icon, head)
    UI_WIDGET(Icon, face)
    UI_WIDGET(Icon, body)

public:
    void Set(std::shared_ptr<Data_User> userData);
    /// From costume ids joined by "#". The text comes from other players: what names no costume is skipped.
    void Set(const std::string& photoInfo);
    void ResetAndSet(const std::string& photoInfo) { Set(photoInfo); }
    void SetPlayfabID(std::string playfabID) { _playfabID = std::move(playfabID); }
    /// Draws the last record again, if it was a record that was shown last.
    void Redraw();

protected:
    void OnClickImpl() override;

private:
    void Draw(const std::string& photoInfo);

    std::shared_ptr<Data_User> _shownUser;
    std::string _playfabID;
};
