#include <gtest/gtest.h>

#include <random>

#include "view/picture/NumberLayout.h"

namespace {

using Wish = NumberLayout::Wish;

/// A number 0.2 wide and 0.1 high, centred there.
PictureBox At(float x, float y) { return {{x - 0.1f, y - 0.05f}, {x + 0.1f, y + 0.05f}}; }

int first, second, third;

TEST(NumberLayoutTest, ANumberMovesTheLeastWayOutOfWhatHoldsItsPlace) {
    NumberLayout layout;
    // The older stays; the younger goes the short way, up or down.
    auto moves = layout.Place(std::vector<Wish>{{&first, 0, At(0, 0)}, {&second, 1, At(0, 0.02f)}}, {});
    EXPECT_EQ(moves[0], (Vec2{0, 0}));
    EXPECT_NEAR(moves[1]->y, 0.08f, 1e-3);
    moves = layout.Place(std::vector<Wish>{{&first, 0, At(0, 0)}, {&third, 2, At(0, -0.02f)}}, {});
    EXPECT_NEAR(moves[1]->y, -0.08f, 1e-3);

    // Out of the interface it may also move sideways, as from a column of buttons along the edge.
    const PictureBox column{{-1, -1}, {-0.85f, 1}};
    moves = layout.Place(std::vector<Wish>{{&first, 0, At(-0.9f, 0)}}, std::vector{column});
    EXPECT_NEAR(moves[0]->x, 0.15f, 1e-3);
    EXPECT_NEAR(moves[0]->y, 0, 1e-3);
    const PictureBox header{{-1, 0.9f}, {1, 1}};
    moves = layout.Place(std::vector<Wish>{{&first, 0, At(0, 0.9f)}}, std::vector{header});
    EXPECT_NEAR(moves[0]->y, -0.05f, 1e-3);
}

TEST(NumberLayoutTest, AMovedNumberStaysWhereItWentAndANewNumberInTheSameObjectStartsAfresh) {
    NumberLayout layout;
    layout.Place(std::vector<Wish>{{&first, 0, At(0, 0)}, {&second, 1, At(0, 0.02f)}}, {});
    // Its neighbour has gone: it does not jump back.
    auto moves = layout.Place(std::vector<Wish>{{&second, 1, At(0, 0.03f)}}, {});
    EXPECT_NEAR(moves[0]->y, 0.08f, 1e-3);
    moves = layout.Place(std::vector<Wish>{{&second, 5, At(0, 0.03f)}}, {});
    EXPECT_EQ(moves[0], (Vec2{0, 0}));
}

TEST(NumberLayoutTest, ANumberWithNoRoomNearItsPlaceIsLeftOutForTheRestOfItsFlight) {
    NumberLayout layout;
    const PictureBox wall{{-1, -0.5f}, {1, 0.5f}};
    EXPECT_FALSE(layout.Place(std::vector<Wish>{{&first, 0, At(0, 0)}}, std::vector{wall})[0]);
    // The wall has gone, but a number that turned up halfway through its flight would flicker.
    EXPECT_FALSE(layout.Place(std::vector<Wish>{{&first, 0, At(0, 0)}}, {})[0]);
    EXPECT_TRUE(layout.Place(std::vector<Wish>{{&first, 1, At(0, 0)}}, {})[0]);
    // Nor is a number pushed off the picture.
    const PictureBox floor{{-1, -1}, {1, 0.95f}};
    EXPECT_FALSE(layout.Place(std::vector<Wish>{{&first, 0, At(0, 0.9f)}}, std::vector{floor})[0]);
}

TEST(NumberLayoutTest, AFloatingCrowdNeverOverlapsItselfOrTheInterface) {
    NumberLayout layout;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spot(-0.5f, 0.5f);
    const std::vector<PictureBox> interface {
        {{-1, 0.8f}, {1, 1}}, {{-1, -1}, {-0.8f, 0.8f}}, {
            {0.2f, -0.3f}, { 0.4f, -0.2f }
        }
    };
    struct Number {
        int key;
        double born;
        Vec2 from;
    };
    std::vector<Number> numbers;
    int shown = 0, wished = 0;
    for (int frame = 0; frame < 600; ++frame) {
        const double now = frame / 60.0;
        if (frame % 3 == 0) numbers.push_back({frame, now, {spot(random) * 0.4f, spot(random) * 0.6f}});
        std::erase_if(numbers, [&](const Number& number) { return now - number.born > 0.8; });
        std::vector<Wish> wishes;
        for (const Number& number : numbers) {
            // Younger numbers rise faster, and so run into older ones from below.
            const float rise = static_cast<float>(1 - std::exp(-4 * (now - number.born))) * 0.3f;
            wishes.push_back({&number.key, number.born, At(number.from.x, number.from.y + rise)});
        }
        const auto moves = layout.Place(wishes, interface);
        std::vector<PictureBox> drawn;
        for (size_t index = 0; index < wishes.size(); ++index) {
            if (!moves[index]) continue;
            const PictureBox box = wishes[index].box.Moved(*moves[index]);
            for (const PictureBox& other : drawn) ASSERT_FALSE(box.Overlaps(other)) << "frame " << frame;
            for (const PictureBox& other : interface) ASSERT_FALSE(box.Overlaps(other)) << "frame " << frame;
            drawn.push_back(box);
        }
        shown += static_cast<int>(drawn.size());
        wished += static_cast<int>(wishes.size());
    }
    EXPECT_GT(shown, wished * 3 / 4);
}

}  // namespace
