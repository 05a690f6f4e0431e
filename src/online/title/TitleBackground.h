#pragma once

#include <array>
#include <map>

#include "frame/bus/MessageListener.h"

class BattleHero;

/// The endless road behind the title, and the three best players' heroes running along it.
class TitleBackground : public MessageListener {
public:
    static constexpr int HeroCount = 3;

    /// Adds the title scene's camera, road and heroes.
    static void Build(SceneObject& root);

protected:
    void AddMessageListener() override;

private:
    void Fly();
    void OnRanks(const Msg_Rank& board);
    void OnProfile(const std::shared_ptr<Data_OpenUserData>& profile);
    Task<> CreateCharacter(int index, std::shared_ptr<Data_OpenUserData> profile);
    void CountHandled();
    void Enter();

    SceneObject* _window = nullptr;
    std::array<SceneObject*, 3> _layers{};
    std::array<BattleHero*, HeroCount> _heroes{};
    /// From display name to rank.
    std::map<std::string, int> _rankInfo;
    int _awaited = 0;
};
