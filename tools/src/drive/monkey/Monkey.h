#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "drive/monkey/Survey.h"
#include "engine/Random.h"

class Driver;

/// Plays at random with a finger, a keyboard and the back key, while time passes and the application comes and goes.
/// It prefers the controls that it has pressed least, and those that lead to them.
class Monkey {
public:
    /// The game must be in its battle. With `drawing`, a frame is drawn after each action.
    Monkey(Driver& driver, uint64_t seed, bool drawing);
    ~Monkey();

    /// Throws std::runtime_error, with the last actions, at a logged error, an impossible save, or a battle that
    /// cannot go on.
    void Play(int actions);
    /// The windows, pages and modes that it has seen, and those that it has not.
    std::string Report() const;

private:
    class Watcher;

    struct Control {
        int presses = 0;
        /// The appeal of the best control that its last press uncovered.
        double promise = 0;
    };

    int Below(int limit) { return _random.NextInt(0, limit); }
    bool OneIn(int chances) { return Below(chances) == 0; }
    QPointF Anywhere();
    void Note(std::string action);
    Survey Look();
    double Appeal(size_t identity);
    const Survey::Target& Choose(const Survey& survey);

    void Act();
    void Touch();
    void Hold(QPointF at);
    void Drag(QPointF from);
    void Type();
    void Back();
    void Wait();
    void LeaveAndReturn();
    void ChangeDay();
    void HearFromOthers();
    void Relaunch();

    void CheckLog();
    void CheckAmounts();
    void CheckSaveReloads();
    /// Closes what is open as a player would, lets a mode run out, and waits for ordinary monsters to die.
    void CheckBattleGoesOn();

    Driver& _driver;
    SeededRandom _random;
    bool _drawing;
    std::unique_ptr<Watcher> _watcher;
    std::map<size_t, Control> _controls;
    /// The control pressed last, and all that could be pressed then.
    std::optional<size_t> _pressed;
    std::set<size_t> _before;
    std::set<std::string> _reached;
    std::deque<std::string> _trail;
    int _launches = 0;
};
