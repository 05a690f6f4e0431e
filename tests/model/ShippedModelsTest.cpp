/*
 * Holds the shipped tables and the shipped model pack against each other, so that a row naming a
 * missing model, clip or picture fails here and not in play. The table tests walk the rows and
 * look up by name what each one refers to. The last two tests look at the geometry itself: where
 * the sword is during a swing, and which way the triangles face. The fixture loads the pack anew
 * for each test, and the tests only read it.
 */
#include "engine/ShippedFiles.h"
#include "tables/Costume.h"
#include "tables/Equipment.h"
#include "tables/Monster.h"
#include "tables/Pet.h"
#include "view/model/ModelPack.h"

namespace {

class ShippedModels : public testing::Test {
protected:
    // The ASSERT leaves only this function, so the calling loop goes on and one run reports the
    // missing models of the other rows too.
    void ExpectModel(const std::string& name, std::initializer_list<std::string_view> clips = {}) const {
        const Model* model = pack.Find(name);
        ASSERT_TRUE(model) << name;
        for (const std::string_view clip : clips) EXPECT_TRUE(model->FindClip(clip)) << name << " " << clip;
    }

    void ExpectHeroClips(const std::string& name) const {
        ExpectModel(name, {"Idle", "Run", "Stunned", "Spin Attack", "Melee Right Attack 01", "Melee Right Attack 02",
                           "Melee Right Attack 03", "Take Damage", "Die"});
    }

    static void ExpectSprite(const std::string& name) {
        EXPECT_TRUE(std::filesystem::exists(ShippedFile("sprites/" + name + ".png"))) << name;
    }

    const ModelPack pack = ModelPack::Shipped();
};

TEST_F(ShippedModels, EveryCreatureHasTheClipsThatTheBattlePlays) {
    for (const Table::Monster& row : Table::Monster::Entities()) {
        // A monster has one model for each colour, named by joining the two with a hyphen, and
        // each of them needs the row's own move and attack clips.
        for (const std::string& colour : row.resource_color_name)
            ExpectModel(row.resource_name + "-" + colour, {"Idle", row.ani_move_name, row.ani_attack_name});
        if (!row.projectile.empty()) ExpectModel(row.projectile);
    }
    ExpectModel("Monster_MegaWorm-Purple", {"Bite Attack", "Claw Attack", "Summon"});
    for (const Table::Pet& row : Table::Pet::Entities()) {
        ExpectModel(row.resource_name, {"Idle", "walk", "attack"});
        ExpectSprite(row.icon);
    }
}

TEST_F(ShippedModels, EverythingTheHeroWearsHasAModelAndPictures) {
    for (const Table::Equipment& row : Table::Equipment::Entities()) {
        ExpectModel(row.resource_name);
        ExpectSprite(row.icon_name);
    }
    for (const Table::Costume& row : Table::Costume::Entities()) {
        ExpectModel(row.resource_name);
        ExpectSprite(row.icon_name);
        if (!row.profile.empty()) ExpectSprite(row.profile);
        // A costume with a sub resource brings a whole body of its own, which must therefore play
        // the same clips as the hero.
        if (!row.sub_resource_name.empty()) ExpectHeroClips(row.sub_resource_name);
    }
}

TEST_F(ShippedModels, TheHeroSwingsTheSwordInFrontAtTheMomentOfTheHit) {
    ExpectHeroClips("Hero");
    const Model& hero = *pack.Find("Hero");
    for (const char* socket : {"Head", "Back", "LeftHand"}) EXPECT_TRUE(hero.Socket(socket, hero.Pose("Idle", 0)));
    for (const char* swing : {"Melee Right Attack 01", "Melee Right Attack 02", "Melee Right Attack 03"}) {
        // Follows a point 2 along the y axis of the hand socket, which stands for the tip of the
        // blade.
        const auto tipAt = [&](float time) {
            return hero.Socket("RightHand", hero.Pose(swing, time))->Point({0, 2, 0});
        };
        EXPECT_GT(tipAt(0.5f).z, 2) << swing;
        EXPECT_GT(tipAt(0.5f).y, 0) << swing;
        // The tip must gain more than 1 in z between a third and a half of the swing, so a sword
        // merely held out in front does not pass.
        EXPECT_GT(tipAt(0.5f).z, tipAt(1.0f / 3).z + 1) << swing;
    }
}

TEST_F(ShippedModels, TrianglesFaceTheWayOfTheirNormals) {
    for (const auto& [name, model] : pack.All()) {
        // The limit below is a whole-number division: a model of 250 triangles may have 2 turned
        // ones, one of fewer than 100 none.
        int insideOut = 0;
        for (const ModelBone& bone : model.bones) {
            for (std::size_t i = 0; i < bone.indices.size(); i += 3) {
                const ModelVertex &a = bone.vertices[bone.indices[i]], &b = bone.vertices[bone.indices[i + 1]],
                                  &c = bone.vertices[bone.indices[i + 2]];
                // The cross product of two edges follows the order of the corners, so a negative
                // dot product with the summed normals means that order and normals disagree.
                const Vec3 outward = Cross(b.position - a.position, c.position - a.position);
                if (Dot(outward, a.normal + b.normal + c.normal) < 0) ++insideOut;
            }
        }
        // A squashed bend may tip the odd shared normal over; a mirrored or reversed solid turns many.
        EXPECT_LE(insideOut, model.TriangleCount() / 100) << name;
    }
}

}  // namespace
