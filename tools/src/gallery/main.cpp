// Pictures the grounds and effects with the game's own renderer. It needs a display.
//
//   gallery DIR [SHEET]     writes Sheet_worlds.png, Sheet_grounds.png, Sheet_skills.png and Sheet_effects.png

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QQuickWindow>
#include <iostream>

#include "engine/Animator.h"
#include "support/Sandbox.h"
#include "view/SceneView.h"

namespace {

// Comes on top of the cell's height, so a cell of 640 pixels takes up 664 in its column.
constexpr int CaptionHeight = 24;

/// A Visual as it looks at `age`.
struct Exhibit {
    // In Skills() this starts as a suffix, such as _Impact, and add makes it Action_Nova_Impact.
    // Elsewhere it is the whole name of the Visual from the start.
    std::string name;
    float age = 0;
    Vec3 position;
    /// Where its +z points.
    Vec3 heading = Vec3::Forward();
};

struct Cell {
    std::string caption;
    std::string ground;
    std::vector<Exhibit> exhibits;
};

struct Sheet {
    std::string name;
    QSize cellSize;
    int columns;
    // Take() keeps the camera at one distance for all sheets, so this alone sets how much of the
    // ground is seen: 50 for whole grounds, 24 for effects close up.
    float fieldOfView;
    /// What the camera looks at.
    Vec3 focus;
    std::vector<Cell> cells;
};

// Makes one cell for each ground, with no exhibits: Meadow becomes the caption and Ground_Meadow
// the Visual. Ten names in five columns give two rows.
Sheet Grounds(std::string name, std::initializer_list<const char*> grounds) {
    Sheet sheet{std::move(name), {360, 640}, 5, 50, {0, 0, 7}};
    // The names are copied into strings because two character pointers cannot be joined with a
    // plus sign.
    for (const std::string ground : grounds) sheet.cells.push_back({ground, "Ground_" + ground});
    return sheet;
}

// Builds one cell for each skill, and two for BigMeteor. The groups share an age and a place,
// picked for each kind of effect; an exhibit without a position stays at the origin, where the
// hero stands.
Sheet Skills() {
    Sheet sheet{"skills", {330, 330}, 6, 24, {0, 2, 2}};
    constexpr Vec3 Ahead{3, 0, 4}, Right{1, 0, 0.4f}, Slant{8, -35, 8};
    // The skill serves as the caption and as the middle of each Visual's name, so it must be
    // spelled as the Visual is. An empty suffix gives the bare name, such as Action_Berserker.
    const auto add = [&](const std::string& skill, std::vector<Exhibit> exhibits) {
        for (Exhibit& exhibit : exhibits) exhibit.name = "Action_" + skill + exhibit.name;
        constexpr std::array Backdrops{"Ground_Forest", "Ground_Cave", "Ground_DungeonStone", "Ground_Swamp",
                                       "Ground_Graveyard"};
        // The count before the new cell is added picks the backdrop, so they take turns: the first
        // cell gets Ground_Forest, the fifth Ground_Graveyard and the sixth Ground_Forest again.
        // Putting a skill in the middle shifts the backdrops of those after it.
        sheet.cells.push_back({skill, Backdrops[sheet.cells.size() % Backdrops.size()], std::move(exhibits)});
    };
    for (const char* skill : {"FireSword", "Nova", "Heal", "Pull"}) add(skill, {{"_Impact", 0.22f}});
    for (const char* skill :
         {"AttackUp", "Berserker", "FastMove", "CriticalUp", "Unbeatable", "SpinAttack", "HealArea"})
        add(skill, {{"", 2.3f}});
    add("PoisonArea", {{"", 2.3f, Ahead}});
    for (const char* skill : {"FireSlash", "Darkball", "PetFireball"}) add(skill, {{"", 0.35f, {5, 0, 3}, Right}});
    for (const char* skill : {"LightningBolt", "LightningStorm", "PetThunder"}) add(skill, {{"_Impact", 0.12f, Ahead}});
    // Two ages of the same effect, so that one cell shows a later and an earlier moment of it side
    // by side.
    add("PetIceSpike", {{"_Impact", 0.4f, {2.5f, 0, 2}}, {"_Impact", 0.2f, {5, 0, 4}}});
    for (const char* skill : {"Meteor", "Blizzard"})
        add(skill, {{"_Impact", 0.22f, Ahead}, {"_Projectile", 0.4f, {-4, 5, 2}, Slant}});
    add("BigMeteor", {{"_Projectile", 0.6f, {2, 4, 4}, Slant}});
    // The caption is changed only after add has run, since words added to the skill itself would
    // end up in the name of the Visual.
    sheet.cells.back().caption += " falling";
    add("BigMeteor", {{"_Impact", 0.3f, Ahead}});
    sheet.cells.back().caption += " landing";
    // Goes round add because these names begin with Fx_ and must not get the Action_ prefix. For
    // the same reason the ground is named here.
    sheet.cells.push_back(
        {"Dash", "Ground_Forest", {{"Fx_Dash", 0.15f, {}, Right}, {"Fx_SwordSlash1", 0.08f, {}, Right}}});
    return sheet;
}

// The names are whole here, and each cell picks its own ground. Six cells in three columns give
// two rows.
Sheet CombatEffects() {
    constexpr Vec3 Right = Vec3::Right();
    return {"effects",
            {400, 400},
            3,
            24,
            {0, 2, 2},
            {
                {"Hits",
                 "Ground_Meadow",
                 {{"Fx_Hit", 0.08f, {-4, 2, 4}}, {"Fx_HitDark", 0.08f, {4, 2, 4}}, {"Fx_Damage", 0.08f, {0, 1.5f, 0}}}},
                {"Swing", "Ground_Desert", {{"Fx_SwordSlash2", 0.08f}, {"Fx_Dead", 0.2f, {4, 0, 6}}}},
                {"Boss death", "Ground_Cave", {{"Fx_BossDeath", 0.35f, {0, 0, 5}}}},
                {"Heal and pick-up", "Ground_Snow", {{"Fx_Heal", 0.3f, {0, 1.5f, 0}}, {"Fx_Pickup", 0.1f, {4, 1, 0}}}},
                {"Beams",
                 "Ground_Forest",
                 {{"Loot_Beam4", 2, {-6, 0, 1}},
                  {"Loot_Beam1", 2, {-3, 0, 1}},
                  {"Loot_Beam2", 2, {3, 0, 1}},
                  {"Loot_Beam3", 2, {6, 0, 1}}}},
                {"Projectiles",
                 "Ground_Beach",
                 {{"Projectile_Sting", 1, {5, 1, 8}, Right},
                  {"Projectile_Spit", 1, {5, 1, 5}, Right},
                  {"Projectile_Orb", 1, {5, 1, 2}, Right},
                  {"Projectile_Fireball", 1, {5, 1, -2}, Right}}},
            }};
}

void AddHero(Sandbox& sandbox) {
    SceneObject& hero = sandbox.AddObject();
    // The camera looks towards +z and down, so 180 would face the hero straight to it; 150 turns
    // the body a little aside.
    hero.LocalRotation = Quat::Euler({0, 150, 0});
    hero.AddComponent<Visual>("Hero");
    // The list holds a single state, Idle, so the hero has no other to go to.
    hero.AddComponent<Animator>(std::make_shared<const std::vector<AnimationState>>(1, AnimationState{"Idle"}));
    // Each model hangs in a child named after the socket, not on the hero itself.
    for (const auto& [socket, model] :
         {std::pair{"Head", "obj_costume_hair"}, {"RightHand", "Sword_16"}, {"LeftHand", "Shield_18"}})
        hero.AddChild(socket).AddChild(model).AddComponent<Visual>(model);
}

// Sets up a new sandbox for each picture, so no object or age is carried over from the cell
// before. The cell is taken by value because its exhibits are sorted here.
QImage Take(QQuickWindow& window, SceneView& view, const Sheet& sheet, Cell cell) {
    constexpr float Distance = 46, Pitch = 42;
    Sandbox sandbox;
    Camera& camera = sandbox.Add<Camera>();
    camera.FieldOfView = sheet.fieldOfView;
    camera.Object().LocalRotation = Quat::Euler({Pitch, 0, 0});
    // Steps back from the focus along the line of sight, which needs the rotation to be set first.
    // The focus then lies in the middle of the picture whatever the pitch is.
    camera.Object().LocalPosition = sheet.focus - camera.Object().Forward() * Distance;
    sandbox.Add<Visual>(cell.ground);
    AddHero(sandbox);

    // The oldest comes first, as time in the sandbox only runs forward and an older exhibit has to
    // be added earlier.
    std::ranges::sort(cell.exhibits, std::greater(), &Exhibit::age);
    for (size_t index = 0; index < cell.exhibits.size(); ++index) {
        const Exhibit& exhibit = cell.exhibits[index];
        SceneObject& object = sandbox.Add<Visual>(exhibit.name).Object();
        object.LocalPosition = exhibit.position;
        object.LocalRotation = Quat::LookRotation(exhibit.heading);
        // Advances by the difference to the next younger age, and by the whole age after the last
        // one. With ages 0.4 and 0.2, the first gets 0.2 alone and then 0.2 together with the
        // second, so both end at their own age. Equal ages give a step of 0.
        sandbox.Advance(exhibit.age - (index + 1 < cell.exhibits.size() ? cell.exhibits[index + 1].age : 0));
    }
    view.Sync();
    QImage picture = window.grabWindow();
    // Asked for after the grab, so that errors from drawing count as well. The first one ends the
    // whole run through main.
    if (const auto errors = sandbox.TakeErrors(); !errors.empty()) throw std::runtime_error(errors.front());
    return picture;
}

// One window and one view serve all the cells of a sheet, which works because the cells of a sheet
// share one size.
QImage Draw(const Sheet& sheet) {
    QQuickWindow window;
    window.resize(sheet.cellSize);
    SceneView view(window.contentItem());
    view.setSize(sheet.cellSize);
    view.SetResolutionScale(2);
    window.show();

    const int count = static_cast<int>(sheet.cells.size());
    const QSize step = sheet.cellSize + QSize(0, CaptionHeight);
    // The number of rows is rounded up: 24 cells in 6 columns give 23 / 6 + 1 = 4, and a 25th
    // would open a fifth row.
    QImage image(step.width() * sheet.columns, step.height() * ((count - 1) / sheet.columns + 1), QImage::Format_RGB32);
    image.fill(QColor(0x20, 0x26, 0x38));
    QPainter painter(&image);
    painter.setPen(Qt::white);
    for (int index = 0; index < count; ++index) {
        const QRect area({index % sheet.columns * step.width(), index / sheet.columns * step.height()}, step);
        painter.drawImage(area.topLeft(), Take(window, view, sheet, sheet.cells[index]));
        // Moves the top edge down by the picture's height, which leaves just the strip for the
        // caption.
        painter.drawText(area.adjusted(0, sheet.cellSize.height(), 0, 0), Qt::AlignCenter,
                         sheet.cells[index].caption.c_str());
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 2) throw std::runtime_error("Usage: gallery DIR [SHEET]");
    // Has to exist before Draw() opens a window. The check of the arguments comes first and needs
    // no display.
    const QGuiApplication application(argc, argv);
    const QDir folder(argv[1]);
    for (const Sheet& sheet : {Grounds("worlds", {"Meadow", "Forest", "Beach", "Desert", "Swamp", "Cave", "Snow",
                                                  "Graveyard", "Volcano", "Sky"}),
                               Grounds("grounds", {"Trial", "Arena", "DungeonGold", "DungeonStone", "DungeonDice",
                                                   "DungeonMeat", "DragonNest", "DarkArmory", "WorldBoss", "Event"}),
                               Skills(), CombatEffects()}) {
        if (argc > 2 && sheet.name != argv[2]) continue;
        const QString file = folder.filePath(QString("Sheet_%1.png").arg(sheet.name.c_str()));
        // The folder is made if it is not there, and nothing is drawn when that fails. An error
        // leaves the sheets written so far in place.
        if (!folder.mkpath(".") || !Draw(sheet).save(file))
            throw std::runtime_error("Cannot write " + file.toStdString());
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
