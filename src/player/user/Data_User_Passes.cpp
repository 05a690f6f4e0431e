/*
 * Records which rewards of a game pass have been taken. A change goes to the live pass first, is
 * then copied by Mirror() into the save data, and is saved last; a type without a pass is ignored.
 */
#include "player/Data_User.h"
#include "player/Lookup.h"
#include "rules/Data_GamePass.h"

void Data_User::Mirror(const Data_GamePass& pass) {
    _saveData->GamePassInfos[ToIndex(pass.Type())] = {pass.NormalRewardIndex(), pass.PassRewardIndex()};
}

void Data_User::SetGamePass_NormalRewardCheck(Type_GamePass type, int index) {
    if (const auto* pass = ElementAt(_gamePassInfos, type)) {
        (*pass)->SetNormalReward(index);
        Mirror(**pass);
        Save();
    }
}

void Data_User::SetGamePass_PassRewardCheck(Type_GamePass type, int index) {
    if (const auto* pass = ElementAt(_gamePassInfos, type)) {
        (*pass)->SetPassReward(index);
        Mirror(**pass);
        Save();
    }
}

void Data_User::SetGamePass_AllReward() {
    for (const auto& pass : _gamePassInfos) {
        const int reached = pass->EnableIndex();
        // The larger index wins, so progress never moves back: reached 5 with 7 already taken
        // stays 7.
        pass->SetNormalReward(std::max(reached, pass->NormalRewardIndex()));
        // The paid track advances only on passes that are enabled; the normal track advances on
        // all of them.
        if (pass->IsPassEnable()) pass->SetPassReward(std::max(reached, pass->PassRewardIndex()));
        Mirror(*pass);
    }
    Save();
}
