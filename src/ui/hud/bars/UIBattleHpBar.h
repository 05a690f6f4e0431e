#pragma once

#include "ui/base/UIBase.h"
#include "ui/base/UISpawnPool.h"
#include "ui/widgets/Gauges.h"

/// A bar that floats above someone on the field. Its parent covers the screen. It is placed only for frames that are
/// drawn.
class UIBattleHpBar : public UIBase {
    Q_OBJECT

protected:
    UI_WIDGET(Bar, slider)

    /// `height` is in world units.
    void Follow(SceneObject* target, float height);
    void updatePolish() override;

private:
    void Update() override { polish(); }

    Handle<SceneObject> _target;
    float _height = 0;
};

/// A pooled bar that reads a monster's or a pet's HP, and leaves with it.
class UIBattleHpBar_Actor : public UIBattleHpBar {
    Q_OBJECT

protected:
    void Bind(IBattleTarget& actor, float height, UISpawnPool& pool);
    void ReleaseFor(const IBattleTarget* dead);
    /// Called only while the actor exists.
    virtual float HpRate() const = 0;
    void updatePolish() override;

private:
    void Update() override;
    void Release();

    Handle<IBattleTarget> _actor;
    Handle<UISpawnPool> _pool;
};

class UIBattleHpBar_Monster : public UIBattleHpBar_Actor {
    Q_OBJECT
    QML_ELEMENT

public:
    void Set(BattleMonster& monster, UISpawnPool& pool);

protected:
    void AddMessageListener() override;
    float HpRate() const override;

private:
    Handle<BattleMonster> _monster;
};

class UIBattleHpBar_Pet : public UIBattleHpBar_Actor {
    Q_OBJECT
    QML_ELEMENT
    /// For the layout to colour the bar by.
    UI_SETTING(bool, ally, true)

public:
    void Set(BattlePet& pet, UISpawnPool& pool);

protected:
    void AddMessageListener() override;
    float HpRate() const override;

private:
    Handle<BattlePet> _pet;
};

class UIBattleHpBar_Hero : public UIBattleHpBar {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override;
};

/// The opponent's, in PvP.
class UIBattleHpBar_OtherHero : public UIBattleHpBar {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override;
};

/// Gives every monster and pet its bar.
class UIHpBarController : public UIBase {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override;

private:
    template <class HpBar, class Actor>
    Task<> CreateBar(std::string address, Handle<Actor> actor);

    UISpawnPool _pool{this};
    TaskScope _spawns;
};

/// The screen's bar for a boss that can be killed.
class UIBattleBossHP : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Bar, slider)

protected:
    void AddMessageListener() override;
    void updatePolish() override;

private:
    void Update() override { polish(); }

    Handle<BattleMonster> _bossMonster;
    double _maxBossMonsterHP = 0;
    Type_Stage _currentStage = Type_Stage::None;
};
