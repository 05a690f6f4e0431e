#pragma once

#include "screens/growth/costume/UICostumeItem_Button.h"
#include "screens/growth/equipment/UIInventoryItem_Button.h"
#include "ui/profile/UICommonRenderTexture.h"
#include "ui/profile/UIUserCard.h"

class SceneObject;

/// A window that shows a player: the name, the card, what is worn, and the hero who wears it. The skin is ProfileSheet.
class UIProfilePopup : public UIBasePopup {
    Q_OBJECT

protected:
    UI_WIDGET(Label, userName)
    UI_WIDGET(UIUserCard, userCard)
    UI_WIDGET(UICommonRenderTexture, commonRenderTexture)

    struct Outfit {
        SharedList<Data_Equipment> equipments;
        SharedList<Data_Costume> costumes;
    };

    void componentComplete() override;
    void OnDisable() override { ReleaseCharacter(); }
    void OnDestroyImpl() override { ReleaseCharacter(); }

    void HideCells();
    /// Replaces the hero in the preview, even one who is still being dressed.
    void ShowCharacter(Outfit outfit);
    void ReleaseCharacter();

    std::vector<UIInventoryItem_Button*> _inventoryItems;
    std::vector<UICostumeItem_Button*> _costumeItems;

private:
    Task<> CreateCharacter(Outfit outfit);

    Handle<SceneObject> _character;
};

/// The player's own profile, with the hero's final stats.
class UIPopup_UserInfo : public UIProfilePopup {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, stats)
    UI_WIDGET(Label, statValues)

public:
    void SetData(const std::any&) override { UpdateInfo(); }

protected:
    void AddMessageListener() override;

private:
    void UpdateInfo();
    void ShowStats();
};

/// Another player's profile. Its data is that player's account id.
class UIPopup_OtherUserInfo : public UIProfilePopup {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(QQuickItem, loading)
    UI_WIDGET(QQuickItem, loadingError)
    /// All that shows a player.
    UI_WIDGET(QQuickItem, profile)

public:
    void SetData(const std::any& data) override;

protected:
    void AddMessageListener() override;

private:
    void Request();
    void OnAnswer(const std::shared_ptr<Data_OpenUserData>& answer);
    void Show(const Data_OpenUserData& player);

    std::string _wantedId;
    /// An answer does not say whose it is, so only one request is under way at a time.
    std::optional<std::string> _askedId;
};
