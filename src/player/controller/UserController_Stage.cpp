// Which stage is played, and what a won stage yields.

#include "frame/Analytics.h"
#include "frame/bus/Requests.h"
#include "frame/define/ConstantSets.h"
#include "frame/define/PopupNames.h"
#include "frame/format/Extension_Methods.h"
#include "frame/format/Strings.h"
#include "frame/text/Extension_Text.h"
#include "player/Lookup.h"
#include "player/UserController.h"
#include "player/controller/ModeUnlocks.h"
#include "player/controller/ResourceDungeons.h"
#include "rules/Data_Dungeon.h"
#include "rules/Data_StageModes.h"
#include "rules/Item.h"

using enum MessageID;

namespace {

// True for 100, 110, 120 and so on. It expects the number counted from 1, so the caller passes the
// stage ID plus one and stage ID 99 is the first match.
bool IsReviewStage(int stageNumber) {
    constexpr int First = 100;
    constexpr int Interval = 10;
    return stageNumber >= First && stageNumber % Interval == 0;
}

}  // namespace

void UserController::AddStageListeners() {
    AddListener<Event_PlayController>([this](const Handle<IStageFlow>& flow) { _playController = flow; });
    AddListener<Event_Battle_Ready>([this](const std::shared_ptr<Data_Stage>& stage) { _currentStage = stage; });
    AddListener<Event_Battle_Reset>([this] { SendMessageItemValue(Type_Item::Gold); });
    // The flag is up between this event and the next one; MoveStage ignores requests during that
    // time.
    AddListener<Event_Battle_StageOver>([this] { _stageOver = true; });
    AddListener<Event_Battle_StageOverEnd>([this] { _stageOver = false; });
    // Stores the stage that is about to be played, whichever method here sent the message.
    AddListener<Call_Battle_NextStage>([this](int index) { _userData->SetStage(index); });
    AddListener<Call_Battle_StageMove>(&UserController::MoveStage);
    AddListener<Call_Battle_StageRetry>(&UserController::RetryStage);
    AddPointerListener<Event_Battle_StageClear>(&UserController::OnStageClear);
    AddListener<Event_GameReview>([this] { _userData->UpdateGameReview(); });
}

void UserController::MoveStage(int index) {
    // Ending a stage that is still loading would let it start without monsters.
    if (_stageOver || !IsStageChangeEnable()) return;
    // The running stage is closed before the next one is announced, so that the two do not
    // overlap.
    EndRunningStage();
    SendMessage<Call_Battle_NextStage>(_userData->SetStage(index));
}

// Replays the last stage, or the one before it when stageBack is set: 8 becomes 7. Index 0 has no
// predecessor and stays 0.
void UserController::RetryStage(bool stageBack) {
    SendMessage<Call_Battle_NextStage>(std::max(_userData->LastPlayedStageIndex() - (stageBack ? 1 : 0), 0));
}

void UserController::EndRunningStage() {
    SendMessage<Event_Battle_StageOver>();
    SendMessage<Event_Battle_StageOverEnd>();
}

// Sorts a won stage into one of three kinds: normal stages, grade trials, and the other modes. The
// kind's own method writes the progress first; the cleared event and the save request follow, so
// that both come after the new state. A stage of type None gets only these last two.
void UserController::OnStageClear(const std::shared_ptr<Data_Stage>& stage) {
    if (stage->StageType() == Type_Stage::Normal) {
        ClearNormalStage(stage->StageID());
    } else if (const auto* trial = dynamic_cast<const Data_StageGrade*>(stage.get())) {
        ClearGradeStage(*trial);
    } else if (stage->StageType() != Type_Stage::None) {
        ClearContentStage(*stage);
        // These modes lie outside the run of normal stages, so the player goes back to the last
        // one played.
        SendMessage<Call_Battle_NextStage>(_userData->LastPlayedStageIndex());
    }
    SendMessage<Event_Battle_StageCleared>(stage);
    SendMessage<Call_Playfab_Save>();
}

void UserController::ClearNormalStage(int stageID) {
    // Read before RecordFirstClear moves the last cleared stage, so that the recording cannot
    // influence which stage comes next.
    const int next = _userData->NextStage();
    // Replaying a stage that was already cleared leaves the records alone.
    if (stageID > _userData->LastClearStageIndex()) RecordFirstClear(stageID);
    SendMessage<Call_Battle_NextStage>(next);
}

void UserController::RecordFirstClear(int stageID) {
    _userData->SetLastClearStageIndex(stageID);
    AddMissionCheckCount(Type_MissionCheck::StageFirstClear, 1);
    // The guide quest takes the stage ID as its new count, while the mission above grows by one
    // per first clear.
    AddGuideQuestCheckCount(Type_GuideQuestCheck::StageClear, stageID);
    // Stage IDs start at 0 and the board counts from 1, so clearing stage 0 submits 1.
    SubmitScore(Name_ScoreBoard::Stage, stageID + 1);
    Analytics::ProgressionComplete("StageClear" + std::to_string(stageID));

    const auto unlocks = ModeUnlocks();
    // Compares for equality, so a mode's notice appears only on the first clear of exactly the
    // stage that opens it.
    if (const auto unlock = std::ranges::find(unlocks, stageID, &ModeUnlock::stageIndex); unlock != unlocks.end()) {
        ShowNotice(TextManager::GetText(unlock->noticeTextID));
    }
    // The event reaches the listener in AddStageListeners, which updates the state asked for here.
    if (!_userData->IsGameReview() && IsReviewStage(stageID + 1)) {
        SendMessage<Event_GameReview>();
        OpenPopup(PopupName::UIPopup_Review);
    }
}

void UserController::ClearGradeStage(const Data_StageGrade& stage) {
    if (stage.Reward) AddItem(*stage.Reward);
    // Must come before the calls below, since the quest count and the notice both read the grade
    // just reached.
    _userData->GradeUp();
    AddGuideQuestCheckCount(Type_GuideQuestCheck::GradeUp, ToIndex(_userData->Grade()));
    SendMessage<Call_Battle_NextStage>(_userData->LastPlayedStageIndex());

    // A frame later, so that the dialog has closed.
    const auto showReward = [this, reward = stage.Reward](bool) {
        // The callback keeps its own copy of the reward, because the stage is only borrowed and
        // may be gone when the notice closes. The item was credited above; this merely shows it.
        if (reward)
            SendMessageDelay<Call_Popup_Open>(
                {.PopupName = PopupName::UIPopup_Reward, .Data = RecordList<Item>{reward}});
    };
    ShowNotice(Format(TextManager::GetText(TextManager::Text_Msg_GradeComplete), ToName(_userData->Grade())),
               WhileAlive(showReward));
}

/// The loot of these modes was credited as it was picked up; their popups only show the total.
void UserController::ClearContentStage(const Data_Stage& stage) {
    switch (stage.StageType()) {
        case Type_Stage::Dungeon:
            // The lambda holds the stage by reference, so the answer has to arrive before this
            // method returns. The cast to a reference throws if the stage is not a
            // Data_StageDungeon.
            SendMessage<Get_Battle_StageCustomValue1>([&](const BigInt& gathered) {
                ClearDungeonStage(dynamic_cast<const Data_StageDungeon&>(stage), gathered);
            });
            break;
        case Type_Stage::DragonNest: AddGuideQuestCheckCount(Type_GuideQuestCheck::DragonNest, 1); break;
        case Type_Stage::DarkArmory:
            // The result lives with the battle; it is asked for by message and handed to the
            // callback.
            SendMessage<Get_Battle_StageCustomValue1>(
                [this](const BigInt& anvils) { _userData->SetDarkArmoryBestValue(anvils); });
            break;
        case Type_Stage::WorldBoss:
            SendMessage<Get_Battle_StageCustomValue2>(
                [this](const BigInt& damage) { SubmitScore(Name_ScoreBoard::WorldBoss, ToRankInt(damage)); });
            break;
        case Type_Stage::Event:
            SendMessage<Get_Battle_StageCustomValue1>([this](const BigInt& pumpkins) {
                SubmitScore(Name_ScoreBoard::Event, ToRankInt(pumpkins));
                ShowReward({std::make_shared<Item>(Type_Item::Event_Pumpkin, 0, pumpkins)});
            });
            break;
        default: break;
    }
}

void UserController::ClearDungeonStage(const Data_StageDungeon& stage, const BigInt& gathered) {
    // A dungeon type without an entry is neither recorded nor shown.
    const auto* dungeon = ElementAt(ResourceDungeons, stage.DungeonType());
    if (!dungeon) return;
    _userData->ClearDungeon(stage.DungeonType(), stage.DungeonData()->CurrentLevel(), gathered);
    // Not every dungeon has a guide quest tied to it.
    if (dungeon->quest) AddGuideQuestCheckCount(*dungeon->quest, 1);
    ShowReward({std::make_shared<Item>(dungeon->reward, 0, gathered)});
}
