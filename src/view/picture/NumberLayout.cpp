#include "view/picture/NumberLayout.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

/// A number goes round what is near it, this many of its own heights up or down and widths to either side, and no
/// further: a number far from its fighter would say nothing.
constexpr float ReachInHeights = 4, ReachInWidths = 1;
/// Moving sideways costs this much more than moving up or down the same length: numbers stack.
constexpr float SidewaysCost = 1.5f;
/// Beyond the exact edge of what a number moves next to, so that rounding does not make them overlap.
constexpr float Nudge = 1e-4f;

/// How far it reaches past the edges of the picture.
float Outside(const PictureBox& box) {
    return std::max(0.0f, -1 - box.low.x) + std::max(0.0f, box.high.x - 1) + std::max(0.0f, -1 - box.low.y) +
           std::max(0.0f, box.high.y - 1);
}

struct Candidate {
    float cost;
    Vec2 move;
};

}  // namespace

std::vector<std::optional<Vec2>> NumberLayout::Place(std::span<const Wish> wishes,
                                                     std::span<const PictureBox> keepClear) {
    for (auto& entry : _moves) entry.second.seen = false;
    std::vector<PictureBox> taken(keepClear.begin(), keepClear.end());
    std::vector<std::optional<Vec2>> placed;
    placed.reserve(wishes.size());
    std::vector<PictureBox> close;
    std::vector<float> xs, ys;
    std::vector<Candidate> candidates;

    for (const auto& [key, born, box] : wishes) {
        Memory& memory = _moves.try_emplace(key, Memory{born, {}, false, false}).first->second;
        if (memory.born != born) memory = {born, {}, false, false};
        memory.seen = true;
        // Once left out it stays out: a number that shows up late, halfway through its flight, would be a flicker.
        if (memory.out) {
            placed.emplace_back();
            continue;
        }
        const Vec2 from = memory.move;
        const Vec2 size{box.high.x - box.low.x, box.high.y - box.low.y};
        const Vec2 reach{size.x * ReachInWidths, size.y * ReachInHeights};
        const PictureBox near{{box.low.x - reach.x, box.low.y - reach.y}, {box.high.x + reach.x, box.high.y + reach.y}};

        // Only what is near can be in the way: a number never moves out of `near`.
        close.clear();
        xs.assign({from.x});
        ys.assign({from.y});
        for (size_t index = 0; index < taken.size(); ++index) {
            const PictureBox& other = taken[index];
            if (!other.Overlaps(near)) continue;
            close.push_back(other);
            // Where it stands now, or just beside one of its neighbours; only the interface pushes numbers sideways.
            ys.insert(ys.end(), {other.high.y - box.low.y + Nudge, other.low.y - box.high.y - Nudge});
            if (index < keepClear.size())
                xs.insert(xs.end(), {other.high.x - box.low.x + Nudge, other.low.x - box.high.x - Nudge});
        }

        // Near where it would be, and no further out of the picture than it would be anyway.
        const float allowedOutside = std::max(Outside(box), Outside(box.Moved(from))) + Nudge;
        const auto fits = [&](Vec2 move) {
            const PictureBox at = box.Moved(move);
            return Outside(at) <= allowedOutside &&
                   std::ranges::none_of(close, [&](const PictureBox& other) { return other.Overlaps(at); });
        };
        const auto within = [&](Vec2 move) { return std::abs(move.x) <= reach.x && std::abs(move.y) <= reach.y; };

        // Most numbers stay where they stood; the others try the places nearest to that first.
        std::optional<Vec2> found;
        if (within(from) && fits(from)) {
            found = from;
        } else {
            candidates.clear();
            for (const float x : xs)
                for (const float y : ys)
                    if (within({x, y}))
                        candidates.push_back({std::abs(x - from.x) * SidewaysCost + std::abs(y - from.y), {x, y}});
            // Cheapest first, then higher, then further left. The first few usually fit, so they are taken from a heap
            // rather than all sorted.
            const auto later = [](const Candidate& a, const Candidate& b) {
                return std::tie(b.cost, a.move.y, b.move.x) < std::tie(a.cost, b.move.y, a.move.x);
            };
            std::ranges::make_heap(candidates, later);
            for (auto end = candidates.end(); end != candidates.begin() && !found; --end) {
                std::pop_heap(candidates.begin(), end, later);
                if (fits((end - 1)->move)) found = (end - 1)->move;
            }
        }
        if (!found) {
            memory.out = true;
            placed.emplace_back();
            continue;
        }
        memory.move = *found;
        taken.push_back(box.Moved(*found));
        placed.emplace_back(*found);
    }
    std::erase_if(_moves, [](const auto& entry) { return !entry.second.seen; });
    return placed;
}
