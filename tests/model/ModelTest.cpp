/*
 * Checks how a model's clips move its bones and sockets, and how the pack reader treats damaged
 * bytes. The first test poses a two-bone model built in code and compares where a socket on the
 * child bone ends up. The second assembles the smallest useful pack as a byte string, shows that
 * it parses, and then spoils one thing at a time.
 */
#include "view/model/Model.h"

#include <limits>

#include "engine/ShippedFiles.h"
#include "view/model/ModelPack.h"

namespace {

/// A body that slides 4 along x while its arm, hinged at (1, 2, 0), swings from hanging to pointing forward.
Model Swinger() {
    Model model;
    model.bones = {{.name = "Body"}, {.name = "Arm", .parent = 0, .pivot = {1, 2, 0}}};
    model.sockets = {{"Hand", 1, Placement::Of({1, 1, 0}, {})}};
    model.clips = {{"Swing", {{{}, {.offset = {4, 0, 0}}}, {{}, {.rotation = Quat::Euler({-90, 0, 0})}}}},
                   {"Idle", {{{.offset = {0, 7, 0}}}, {}}}};
    return model;
}

TEST(Model, ASocketFollowsItsBoneAndTheBonesParent) {
    const float diagonal = std::sqrt(0.5f);
    // Half way, the body has slid 2 and the arm has turned 45 degrees, so the hand is at x = 1 +
    // 2, one unit from the hinge along the diagonal. Times outside 0 to 1 hold the nearest end,
    // NaN gives the start, and an unknown clip falls back to Idle, which lifts y from 1 to 8.
    const struct {
        const char* clip;
        float time;
        Vec3 hand;
    } cases[] = {
        {"Swing", 0, {1, 1, 0}},           {"Swing", 0.5f, {3, 2 - diagonal, diagonal}},
        {"Swing", 1, {5, 2, 1}},           {"Swing", 9, {5, 2, 1}},
        {"Swing", -1, {1, 1, 0}},          {"Swing", std::numeric_limits<float>::quiet_NaN(), {1, 1, 0}},
        {"No such clip", 0.5f, {1, 8, 0}},
    };
    const Model model = Swinger();
    for (const auto& [clip, time, hand] : cases)
        EXPECT_LT(Distance(model.Socket("Hand", model.Pose(clip, time))->origin, hand), 1e-4f) << clip << " " << time;
    EXPECT_FALSE(model.Socket("Foot", model.Pose("Swing", 0)));
}

TEST(ModelPack, RefusesDamagedBytes) {
    using namespace std::string_literals;
    // Counts and indices take two bytes, low byte first. The s suffix keeps the zero bytes inside
    // the literals, which a plain C string would cut off.
    const auto packWith = [](const std::string& parent, char lastIndex, char socketBone) {
        const std::string bone = "\1\0B"s + parent + std::string(sizeof(Vec3), 0) + "\1\0"s +
                                 std::string(sizeof(ModelVertex), 0) + "\3\0\0\0\0\0"s + lastIndex + '\0';
        const std::string socket = "\1\0S"s + socketBone + '\0' + std::string(sizeof(Placement), 0);
        return "TLM1\1\0\1\0M"s + std::string(2 * sizeof(Vec3), 0) + "\1\0"s + bone + "\1\0"s + socket + "\0\0"s;
    };
    const std::string noParent = "\xff\xff", sound = packWith(noParent, 0, 0);
    ASSERT_TRUE(ModelPack::Parse(sound));
    EXPECT_EQ(ModelPack::Parse(sound)->Find("M")->TriangleCount(), 1);

    EXPECT_FALSE(ModelPack::Parse(packWith("\0\0"s, 0, 0))) << "a bone that is its own parent";
    EXPECT_FALSE(ModelPack::Parse(packWith(noParent, 1, 0))) << "a corner beyond the vertices";
    EXPECT_FALSE(ModelPack::Parse(packWith(noParent, 0, 1))) << "a socket beyond the bones";
    EXPECT_FALSE(ModelPack::Parse(sound + "x"));
    // Stops short of the full size, so each proper prefix is tried, the empty one included.
    for (std::size_t size = 0; size < sound.size(); ++size) EXPECT_FALSE(ModelPack::Parse(sound.substr(0, size)));
    EXPECT_TRUE(ModelPack::Load(ShippedFile("no such file")).All().empty());
}

}  // namespace
