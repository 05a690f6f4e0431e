#include "online/title/TitleBackground.h"

#include <cmath>

#include "battle/hero/BattleHero.h"
#include "engine/Drawables.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "rules/Data_Costume.h"
#include "rules/Data_Equipment.h"
#include "rules/Data_OpenUserData.h"
#include "rules/Data_Rank.h"
#include "tables/Costume.h"
#include "tables/Equipment.h"

namespace {

// The three layers are pieces of one road, which slides away behind the heroes.
constexpr float LayerLength = 204;
constexpr float NearEnd = -LayerLength;
constexpr float SecondsPerLayer = 10;

/// By rank. The heroes face the camera, and run up from behind.
constexpr Vec3 HeroPlaces[] = {{0, 0, -2.2f}, {-3.4f, 0, 1.2f}, {3.4f, 0, 1.2f}};
constexpr Vec3 RunUp{0, 0, -30};
constexpr float RunUpSeconds = 0.6f;
constexpr float SecondsBetweenHeroes = 0.3f;
constexpr float RunAnimationSpeed = 0.7f;

}  // namespace

void TitleBackground::Build(SceneObject& root) {
    SceneObject& eye = root.AddChild("Camera");
    eye.LocalPosition = {0, 6.4f, -19};
    eye.LocalRotation = Quat::AngleAxis(5, Vec3::Right());
    auto& camera = eye.AddComponent<Camera>();
    camera.FieldOfView = 56;
    // The heroes at the sides stay whole on screens taller than 9:16.
    camera.NarrowestAspect = 9.0f / 16;
    camera.Background = {0.62f, 0.86f, 1, 1};

    SceneObject& object = root.AddChild("TitleBackground");
    auto& background = object.AddComponent<TitleBackground>();
    background._window = &object.AddChild("Window", false);
    for (size_t i = 0; i < background._layers.size(); ++i) {
        SceneObject& layer = background._window->AddChild("Back");
        layer.LocalPosition.z = NearEnd + LayerLength * static_cast<float>(i);
        layer.AddComponent<Visual>("Ground_Title");
        background._layers[i] = &layer;
    }
    for (int i = 0; i < HeroCount; ++i) {
        SceneObject& place = background._window->AddChild("Place");
        place.LocalPosition = HeroPlaces[i];
        place.LocalRotation = Quat::AngleAxis(180, Vec3::Up());
        SceneObject& figure = place.AddChild("Hero", false);
        figure.LocalPosition = RunUp;
        background._heroes[i] = &BattleHero::Build(figure);
    }
}

void TitleBackground::AddMessageListener() {
    AddListener<MessageID::Event_Title_Enter>([this] {
        _window->SetActive(true);
        Fly();
    });
    AddListener<MessageID::Event_PlayFab_Ranks_Top3>(&TitleBackground::OnRanks);
    AddListener<MessageID::Event_Other_OpenData>(&TitleBackground::OnProfile);
    AddListener<MessageID::Call_Title_End>([this] { Object().Destroy(); });
}

// One clock places all three pieces, so that they stay end to end however long a frame or a stall is. Each piece
// moves at one length per SecondsPerLayer, and the one that passes the far end comes back behind the nearest.
void TitleBackground::Fly() {
    const auto pieces = static_cast<float>(_layers.size());
    const float road = LayerLength * pieces;
    Tween::Progress(*_window, SecondsPerLayer * pieces,
                    [this, road](float share) {
                        for (size_t i = 0; i < _layers.size(); ++i) {
                            const float along = std::fmod(LayerLength * static_cast<float>(i) + road * share, road);
                            _layers[i]->LocalPosition.z = NearEnd + along;
                        }
                    })
        .SetEase(Ease::Linear)
        .SetLoops(-1, false);
}

void TitleBackground::OnRanks(const Msg_Rank& board) {
    for (const auto& entry : board.Ranks) _rankInfo[entry->Name()] = entry->Rank();
    _awaited = static_cast<int>(board.Ranks.size());
    if (_awaited == 0) Enter();
}

// Every answer counts, also one that is missing, nameless or renamed, or the title would wait for ever.
void TitleBackground::OnProfile(const std::shared_ptr<Data_OpenUserData>& profile) {
    const auto known =
        profile && !profile->Name.empty() ? _rankInfo.extract(profile->Name) : decltype(_rankInfo)::node_type();
    if (!known || known.mapped() < 1 || known.mapped() > HeroCount) return CountHandled();
    Run(CreateCharacter(known.mapped() - 1, profile));
}

Task<> TitleBackground::CreateCharacter(int index, std::shared_ptr<Data_OpenUserData> profile) {
    // Each model takes a frame, and the lists come from another device.
    constexpr size_t MostWorn = 8;
    BattleHero& hero = *_heroes[index];
    for (size_t i = 0; i < std::min(profile->EquipmentEquips.size(), MostWorn); ++i) {
        const auto* row = Table::Equipment::TryGetEntity(profile->EquipmentEquips[i].ID);
        if (row) co_await hero.Equip(std::make_shared<Data_Equipment>(*row));
    }
    for (size_t i = 0; i < std::min(profile->CostumeEquips.size(), MostWorn); ++i) {
        const auto* row = Table::Costume::TryGetEntity(profile->CostumeEquips[i]);
        if (row) co_await hero.Equip(std::make_shared<Data_Costume>(*row, true, true));
    }
    hero.Object().SetActive(true);
    hero.SetMoveAni(RunAnimationSpeed);
    hero.Object().LocalScale = {};
    CountHandled();
}

void TitleBackground::CountHandled() {
    if (--_awaited == 0) Enter();
}

void TitleBackground::Enter() {
    for (int i = 0; i < HeroCount; ++i) {
        SceneObject& figure = _heroes[i]->Object();
        if (!figure.ActiveSelf()) continue;
        Tween::LocalMove(figure, {}, RunUpSeconds)
            .SetDelay(static_cast<float>(i + 1) * SecondsBetweenHeroes)
            .OnStart([&figure] { figure.LocalScale = Vec3::One(); })
            .OnComplete([this, i] { SendMessage<MessageID::Event_Title_HeroShow>(i); });
    }
    SendMessage<MessageID::Event_Title_HeroReady>();
}
