/*
 * Runs the battle for tests in place of the full game: it restarts the sandbox, signs a player in
 * with a given save, builds the battle scene and steps until the first stage starts. Messages tie
 * it together: Launch counts them by id, Await steps until such a count rises, and the autopilot
 * answers them as the battle screen would. Launch has to come before the rest, since it creates
 * the user and the scene.
 */
#include "battle/rig/BattleRig.h"

#include <algorithm>

#include "battle/pet/BattlePet.h"
#include "engine/Wait.h"
#include "frame/GameUtil.h"
#include "frame/define/GameDefine.h"
#include "frame/text/TextManager.h"
#include "player/UserController.h"
#include "rules/Data_Skill.h"

using enum MessageID;

namespace {

class Autopilot : public MessageListener {
public:
    // Keeps a reference to the user, who must therefore outlive this component.
    Autopilot(const Data_User& user, int kills) : _user(user), _killTarget(kills) {}

private:
    void AddMessageListener() override {
        AddListener<Event_Battle_Ready>([this] { _kills = 0; });
        AddListener<Event_Battle_MonsterDead>([this] {
            // Equality calls the boss once per readied stage, at the exact kill. A target of 0
            // never matches, because the count is raised before it is compared.
            if (++_kills == _killTarget) SendMessage<Call_Battle_Boss>();
        });
        AddListener<Event_Battle_PetDead>([this](const Handle<BattlePet>& pet) {
            SendMessageDelay<Call_Pet_CreatePet>(pet->PetData(), GameDefine::PetRespawnSeconds);
        });
        SendMessage<Event_BattleSkill_ChangeAuto>(true);
        for (const auto& skill : _user.GetSkills(_user.CurrentSkillGroup(), Type_Skill::Active))
            Run(KeepCasting(skill));
    }

    Task<> KeepCasting(std::shared_ptr<Data_Skill> skill) {
        // Has no end of its own. The cooldown is read again after each cast, so a change to it
        // counts from the next wait.
        for (;;) {
            SendMessage<Call_BattleSkill_Action>(skill);
            co_await WaitSeconds(skill->GetCoolTime());
        }
    }

    const Data_User& _user;
    int _killTarget;
    int _kills = 0;
};

}  // namespace

void BattleRig::Launch(std::shared_ptr<Data_Save> save) {
    _sandbox.Restart();
    TextManager::Init();
    GameUtil::SetServerTime(_sandbox.device.clock.UtcNow());
    _sent = {};
    // Registered before the sign-in and the scene, so that messages sent while those start up are
    // counted too.
    for (size_t id = 0; id < _sent.size(); ++id) {
        MessageManager::Instance().AddListener(static_cast<MessageID>(id),
                                               MessageManager::MakeDelegate<None>([this, id] { ++_sent[id]; }));
    }
    On<Event_Battle_Ready>([this](const auto& readied) { stage = readied; });
    // Without a loading screen nobody else would report that it has gone, so this answers after
    // 0.4 s.
    On<Call_StageLoading_Hide>([] { MessageManager::SendMessageDelay<Call_StageLoading_Hide_End>({}, 0.4f); });

    user = _sandbox.Add<UserController>().UserData();
    const auto account = std::make_shared<PlayFabInfo>();
    account->SetPlayFabID("A1B2");
    account->SaveData = std::move(save);
    Send<Event_Playfab_InitComplete>(account);

    RegisterBattleAssets();
    // Built inactive, so that its components wake with the whole scene in place.
    _root = &Scenes::Instance().Base().AddChild("BattleScene", false);
    BuildBattleWorld(*_root);
    _root->SetActive(true);
    if (!Await(Event_Battle_Start)) throw std::runtime_error("the first stage did not start");
}

void BattleRig::Autoplay(int kills) { _sandbox.Add<Autopilot>(*user, kills); }

bool BattleRig::Await(MessageID id, double seconds) {
    // Compares with the count on entry, so a message sent before the call does not end the wait.
    const int before = Sent(id);
    for (double played = 0; Sent(id) == before && played < seconds; played += step) _sandbox.Step(step);
    return Sent(id) > before;
}

std::vector<Handle<BattleMonster>> BattleRig::Monsters() { return *MessageManager::Ask<Get_Battle_Monsters>(); }

std::vector<std::string> BattleRig::Drawn(std::string_view prefix) {
    std::vector<std::string> names;
    for (const Visual* visual : Visual::AllEnabled()) {
        if (visual->Model.starts_with(prefix)) names.push_back(visual->Model);
    }
    std::ranges::sort(names);
    return names;
}
