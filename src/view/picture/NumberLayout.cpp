#include "view/picture/NumberLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <span>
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

/// Which of the boxes near a number it would overlap along one axis, moved by each of some distances: a bit for each
/// box, worked out when first asked for.
class Crossings {
public:
    explicit Crossings(float Vec2::*axis) : _axis(axis) {}

    void Reset(const PictureBox& box, std::span<const float> moves, std::span<const PictureBox> near) {
        _box = box;
        _moves = moves;
        _near = near;
        _words = (near.size() + 63) / 64;
        _bits.assign(moves.size() * _words, 0);
        _known.assign(moves.size(), false);
    }

    /// Whether the box, moved by one of these and by one of `other`'s, overlaps a box near it.
    bool Meet(size_t move, Crossings& other, size_t otherMove) {
        const std::uint64_t* mine = Row(move);
        const std::uint64_t* theirs = other.Row(otherMove);
        for (size_t word = 0; word < _words; ++word)
            if (mine[word] & theirs[word]) return true;
        return false;
    }

private:
    const std::uint64_t* Row(size_t move) {
        std::uint64_t* row = _bits.data() + move * _words;
        if (!_known[move]) {
            _known[move] = true;
            const float by = _moves[move];
            for (size_t other = 0; other < _near.size(); ++other) {
                if (_box.low.*_axis + by < _near[other].high.*_axis && _near[other].low.*_axis < _box.high.*_axis + by)
                    row[other / 64] |= std::uint64_t{1} << (other % 64);
            }
        }
        return row;
    }

    float Vec2::*_axis;
    PictureBox _box{};
    std::span<const float> _moves;
    std::span<const PictureBox> _near;
    size_t _words = 0;
    std::vector<std::uint64_t> _bits;
    std::vector<bool> _known;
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
    Crossings across(&Vec2::x), up(&Vec2::y);
    std::vector<std::uint32_t> xOrder, yOrder;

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
            // The places are tried from the nearest out, and the search ends where even the nearest height would cost
            // more than the best place found.
            across.Reset(box, xs, close);
            up.Reset(box, ys, close);
            const auto nearestFirst = [](std::vector<std::uint32_t>& order, const std::vector<float>& moves, float at) {
                order.resize(moves.size());
                std::iota(order.begin(), order.end(), 0u);
                std::ranges::stable_sort(order, {}, [&](std::uint32_t index) { return std::abs(moves[index] - at); });
            };
            nearestFirst(xOrder, xs, from.x);
            nearestFirst(yOrder, ys, from.y);
            // Cheapest first, then higher, then further left.
            const auto later = [](const Candidate& a, const Candidate& b) {
                return std::tie(b.cost, a.move.y, b.move.x) < std::tie(a.cost, b.move.y, a.move.x);
            };
            std::optional<Candidate> best;
            for (const std::uint32_t x : xOrder) {
                const float sideways = std::abs(xs[x] - from.x) * SidewaysCost;
                if (best && sideways > best->cost) break;
                for (const std::uint32_t y : yOrder) {
                    const Candidate candidate{sideways + std::abs(ys[y] - from.y), {xs[x], ys[y]}};
                    if (best && candidate.cost > best->cost) break;
                    if (!within(candidate.move) || Outside(box.Moved(candidate.move)) > allowedOutside ||
                        across.Meet(x, up, y))
                        continue;
                    if (!best || later(*best, candidate)) best = candidate;
                }
            }
            if (best) found = best->move;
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
