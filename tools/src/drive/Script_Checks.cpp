/*
 * Commands that read a value from the screen, the player or the save, and compare it. Read turns
 * each kind of value into text, and Holds decides whether a condition is true, either against a
 * value in the command or against one that `mark` stored earlier. `expect` asks Holds once, while
 * `until` asks it again as the game steps.
 */
#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "drive/ItemPaths.h"
#include "drive/Script.h"
#include "drive/TestWindow.h"
#include "player/Data_User.h"
#include "rules/Data_Ability.h"
#include "ui/base/UIStage.h"

namespace {

// Equality and "has" compare text exactly, while the orderings parse both sides as numbers, so
// "10" is above "9". The words for marks, such as "rose", compare like their signs; Holds chooses
// what they are compared with.
bool Compare(const std::string& found, const std::string& relation, const std::string& wanted) {
    if (relation == "=" || relation == "same") return found == wanted;
    if (relation == "!=" || relation == "changed") return found != wanted;
    if (relation == "has") return found.find(wanted) != found.npos;
    if (relation == ">" || relation == "rose") return BigInt::Parse(found) > BigInt::Parse(wanted);
    if (relation == "<" || relation == "fell") return BigInt::Parse(found) < BigInt::Parse(wanted);
    throw std::runtime_error("unknown relation " + relation);
}

BigInt StatOf(const Data_Ability& hero, const std::string& name) {
    const std::map<std::string, BigInt> stats{
        {"Attack", hero.Attack()},
        {"MaxHP", hero.MaxHP()},
        {"HPRecovery", hero.HPRecovery()},
        {"AttackSpeed", hero.AttackSpeed()},
        {"CriticalRate", hero.CriticalRate()},
        {"CriticalValue", hero.CriticalValue()},
        {"SuperCriticalRate", hero.SuperCriticalRate()},
        {"SuperCriticalValue", hero.SuperCriticalValue()},
        {"HyperCriticalRate", hero.HyperCriticalRate()},
        {"HyperCriticalValue", hero.HyperCriticalValue()},
        {"Hit", hero.Hit()},
        {"Avoid", hero.Avoid()},
        {"AddGold", hero.AddGold()},
        {"AddExp", hero.AddExp()},
        {"AddUpgradeStone", hero.AddUpgradeStone()},
    };
    if (!stats.contains(name)) throw std::runtime_error("the hero has no stat " + name);
    return stats.at(name);
}

}  // namespace

void Script::AddCheckCommands() {
    Add("print KIND NAME  text ITEM, count ITEM, item Gold, stat Attack, field /jsonKey/0, or tree ITEM",
        [this](const Words& words) { fmt::print("{}\n", Read(words)); });
    Add("mark KIND NAME  remember the value",
        [this](const Words& words) { _marks[words[0] + words[1]] = Read(words); });
    Add("expect KIND NAME [RELATION] [VALUE]  shown|hidden|covered|inview ITEM; = != < > has VALUE; "
        "same|changed|rose|fell",
        [this](const Words& words) {
            // With a relation, the value is read once more for the message. Conditions such as
            // "shown" have only two words and no value to print.
            if (!Holds(words)) throw std::runtime_error(words.size() > 2 ? "found " + Read(words) : "it is not so");
        });
    Add("until SECONDS KIND NAME [RELATION] [VALUE]  run until that holds, for at most so long",
        [this](const Words& words) {
            // Without the seconds the words are laid out as for `expect`: "5 text title = Hi"
            // becomes "text title = Hi", which Holds understands.
            const Words condition(words.begin() + 1, words.end());
            _driver.Until([&] { return Holds(condition); }, std::stod(words[0]), "it");
        });
    Add("shot NAME  write the picture NAME.png; text that does not fit is an error", [this](const Words& words) {
        pictureFolder.empty() ? _driver.CheckText(words[0]) : _driver.Screenshot(pictureFolder / (words[0] + ".png"));
    });
}

std::string Script::Read(const Words& words) {
    const std::string& kind = words[0];
    const std::string& name = words[1];
    if (kind == "text") return _driver.TextOf(name);
    if (kind == "tree") return DescribeTree(_driver.Find(name));
    // No match is a proper answer here and reads as "0".
    if (kind == "count") return std::to_string(FindItems(TestWindow::Get().Stage(), name).size());
    if (kind == "item")
        return _driver.User().GetItemValue(static_cast<Type_Item>(EnumValue("Type_Item", name))).ToString();
    if (kind == "stat") return StatOf(*_driver.User().AbilityData(), name).ToString();
    if (kind != "field") throw std::runtime_error("unknown kind of value " + kind);
    const auto save = nlohmann::ordered_json::parse(_driver.User().SaveData()->ToJson());
    // As a JSON pointer, "/" would mean a member with an empty name, so it is taken here to mean
    // the whole save. Any other path must exist, or at() throws.
    const auto& member = name == "/" ? save : save.at(nlohmann::json::json_pointer(name));
    // Strings come without their quotes, so a script can compare them directly; everything else is
    // written as JSON, such as 3 or [1,2].
    return member.is_string() ? member.get<std::string>() : member.dump();
}

bool Script::Holds(const Words& words) {
    if (words[0] == "shown" || words[0] == "hidden") return _driver.IsShown(words[1]) == (words[0] == "shown");
    if (words[0] == "covered") return _driver.IsCovered(words[1]);
    if (words[0] == "inview") return _driver.IsInView(words[1]);
    // A label that is not shown makes the condition false instead of failing, so `until` can wait
    // for it to appear. This holds for "!=" as well.
    if (words[0] == "text" && !_driver.IsShown(words[1])) return false;
    // A fourth word is the value to compare with; without it the mark is used. "item Gold rose"
    // looks up the mark "itemGold", and at() throws if there is none or if the relation is left
    // out.
    return Compare(Read(words), words.at(2), words.size() > 3 ? words[3] : _marks.at(words[0] + words[1]));
}
