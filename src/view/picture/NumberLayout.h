#pragma once

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/Geometry.h"

/// A rectangle of a picture, from (-1, -1) at its lower left to (1, 1).
struct PictureBox {
    Vec2 low, high;

    bool Overlaps(const PictureBox& other) const {
        return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
    }
    PictureBox Moved(Vec2 by) const { return {{low.x + by.x, low.y + by.y}, {high.x + by.x, high.y + by.y}}; }
};

/// Keeps the floating numbers of a picture apart from each other and out of the boxes that the interface keeps clear.
/// A number that would cover something moves as little as it can from where it stood in the frame before, and a number
/// with no room anywhere near is left out for the rest of its flight. It remembers each number's move from one frame to
/// the next, so that numbers slide out of each other's way instead of jumping.
class NumberLayout {
public:
    struct Wish {
        /// The number, and when it appeared: an object that is used again is a new number.
        const void* key;
        double born;
        /// Where it would be drawn, margins included.
        PictureBox box;
    };

    /// For each wish the move to draw it with, or none. Older numbers hold their place: pass them first.
    std::vector<std::optional<Vec2>> Place(std::span<const Wish> wishes, std::span<const PictureBox> keepClear);

private:
    struct Memory {
        double born;
        Vec2 move;
        bool seen, out;
    };
    std::unordered_map<const void*, Memory> _moves;
};
