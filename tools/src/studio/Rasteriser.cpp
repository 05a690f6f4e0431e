/*
 * Turns posed triangles into a shaded picture with ink lines, using nothing but the processor.
 * Add() moves corners into the camera's space and gathers them, so it has to run before Draw(),
 * which projects them onto a canvas finer than the picture. There Fill() keeps the nearest surface
 * at each sample, InkCreases() reads the finished depths to find inner edges, and Develop() adds
 * the outline and averages the samples into pixels. A depth of Far marks a sample that nothing has
 * covered, and the later steps rely on it.
 */
#include "Rasteriser.h"

#include <algorithm>
#include <limits>

namespace {

// Samples along each side of a pixel: a picture of 256 is drawn on a canvas of 512, with four
// samples to a pixel.
constexpr int Supersampling = 2;
constexpr float Far = std::numeric_limits<float>::max();
constexpr Vec3 Ink{0.11f, 0.07f, 0.16f};
// Shares of the picture's side.
constexpr float OutlineWidth = 0.016f;
constexpr float Margin = 0.035f;
// On a canvas of 512 this is 3 samples.
constexpr float CreaseWidth = 0.006f;
constexpr float CreaseDepth = 0.035f;

struct Sample {
    Vec3 colour;
    float depth = Far;
};

/// Depths are in sample widths, like x and y.
struct Canvas {
    int side;
    std::vector<Sample> samples;

    // Rows lie one after another. Nothing is checked here, so callers must keep x and y from 0 to
    // side - 1.
    Sample& At(int x, int y) { return samples[y * side + x]; }
};

// Rises smoothly from 0 to 1 and stays flat outside the range: a quarter of the way gives 0.156,
// half gives 0.5. The two ends must differ.
float Ramp(float value, float from, float to) {
    const float t = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// Warm light from the upper left, cool shade, a rim on the right and a soft gloss.
Vec3 Shade(Vec3 colour, Vec3 normal, float glow) {
    // The normal is in the camera's space with y up and z away, so a negative z points at the
    // viewer.
    constexpr Vec3 ToLight{-0.46f, 0.68f, -0.57f}, Halfway{-0.34f, 0.50f, -0.797f};
    constexpr Vec3 Shadow{0.68f, 0.62f, 0.80f}, Sunlit{1.08f, 1.06f, 1.02f}, Rim{0.16f, 0.18f, 0.24f};
    const float facing = Dot(normal, ToLight);
    // The weights add up to 1, which keeps lit between 0 and 1. The narrow ramp makes a visible
    // border of the shade, the wide one a gradual change.
    const float lit = 0.4f * Ramp(facing, -0.15f, 0.3f) + 0.6f * Ramp(facing, -0.2f, 1);
    // Both have to hold: the surface turns away from the viewer and faces right.
    const float rim = Ramp(normal.z, -0.5f, -0.1f) * Ramp(normal.x, 0.2f, 0.8f);
    // Multiplying a colour by itself deepens it without greying it: in full shade 0.5 goes to
    // 0.39, while 1 stays 1.
    const Vec3 deepened = Lerp(colour, colour * colour, 0.45f * (1 - lit));
    const float gloss = 0.11f * Ramp(Dot(normal, Halfway), 0.93f, 0.99f);
    // A glow of 1 gives the plain colour without any light. The sum may exceed 1 and is clamped
    // only in Develop().
    return Lerp(deepened * Lerp(Shadow, Sunlit, lit) + Rim * rim + Vec3::One() * gloss, colour, glow);
}

Vec3 ColourOf(const ModelVertex& vertex) {
    return Vec3{float(vertex.red), float(vertex.green), float(vertex.blue)} / 255;
}

// Draws one triangle whose corners are already in samples. The depth test makes the order of the
// triangles unimportant, except where depths are equal: there the first one stays.
void Fill(Canvas& canvas, const ModelVertex& a, const ModelVertex& b, const ModelVertex& c) {
    const Vec3 p = a.position, q = b.position, r = c.position;
    const float area = Cross(q - p, r - p).z;
    // Twice the signed area. Triangles that wind the other way are dropped, and so are flat ones,
    // by which the weights could not be divided.
    if (area <= 0) return;
    const auto bound = [&](float value) { return int(std::clamp(value, 0.0f, float(canvas.side - 1))); };
    const int left = bound(std::min({p.x, q.x, r.x})), right = bound(std::max({p.x, q.x, r.x}));
    const int top = bound(std::min({p.y, q.y, r.y})), bottom = bound(std::max({p.y, q.y, r.y}));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const Vec3 point{float(x) + 0.5f, float(y) + 0.5f, 0};
            // Each weight is the share of the corner opposite to an edge, and the three add up to
            // 1. One below 0 means the sample's centre lies outside. A centre on a shared edge
            // belongs to both triangles, so no gap opens between them.
            const float u = Cross(q - point, r - point).z / area, v = Cross(r - point, p - point).z / area;
            const float w = Cross(p - point, q - point).z / area;
            if (u < 0 || v < 0 || w < 0) continue;
            const float depth = p.z * u + q.z * v + r.z * w;
            if (depth >= canvas.At(x, y).depth) continue;
            const Vec3 normal = a.normal * u + b.normal * v + c.normal * w;
            const Vec3 colour = ColourOf(a) * u + ColourOf(b) * v + ColourOf(c) * w;
            // Blending shortens the normal, so it is brought back to length 1, with a floor
            // against dividing by zero. The glow comes from the first corner alone and is even
            // over the triangle.
            canvas.At(x, y) = {Shade(colour, normal / std::max(normal.Length(), 1e-6f), float(a.glow) / 255), depth};
        }
    }
}

/// Darkens what lies just behind the edge of a nearer part. An even slope is no edge.
void InkCreases(Canvas& canvas) {
    // At least one sample, or on a small canvas each sample would be compared with itself.
    const int step = std::max(1, int(CreaseWidth * float(canvas.side) + 0.5f));
    for (int y = step; y < canvas.side - step; ++y) {
        for (int x = step; x < canvas.side - step; ++x) {
            Sample& sample = canvas.At(x, y);
            if (sample.depth == Far) continue;
            float gap = 0;
            // Compares the depth with both sides. On a slope of 10, 12, 14 the gap is 24 - 10 - 14
            // = 0. For a sample at 50 with neighbours at 50 and 20 it is 30, while from the nearer
            // side it is negative, so only the farther part is inked.
            for (const auto& [dx, dy] : {std::pair{step, 0}, {0, step}}) {
                const float one = canvas.At(x + dx, y + dy).depth, other = canvas.At(x - dx, y - dy).depth;
                // Next to an empty sample there is no crease to measure; Develop() draws the
                // outline there.
                if (one != Far && other != Far) gap = std::max(gap, 2 * sample.depth - one - other);
            }
            // On a canvas of 512 the ink begins at a gap of about 9 samples and is full at about
            // 18.
            const float share = Ramp(gap / float(canvas.side), CreaseDepth / 2, CreaseDepth);
            sample.colour = Lerp(sample.colour, sample.colour * 0.25f + Ink * 0.7f, share * 0.8f);
        }
    }
}

/// For each sample, about how far the nearest drawn one is.
std::vector<float> DistancesToSubject(const Canvas& canvas) {
    struct Step {
        int dx, dy;
        float length;
    };
    // Each step leads to a sample that the sweep has already passed, and the turned sweep covers
    // the opposite directions. Steps reach two samples far, which is why the loops leave out a
    // border of two.
    constexpr Step Steps[] = {{-1, 0, 1},      {0, -1, 1},     {-1, -1, 1.41f}, {1, -1, 1.41f},
                              {-2, -1, 2.24f}, {2, -1, 2.24f}, {-1, -2, 2.24f}, {1, -2, 2.24f}};
    const int side = canvas.side;
    std::vector<float> distances;
    for (const Sample& sample : canvas.samples) distances.push_back(sample.depth == Far ? Far : 0);
    // The second sweep runs over the picture turned half round, and turns it back.
    for (int sweep = 0; sweep < 2; ++sweep) {
        for (int y = 2; y < side; ++y) {
            for (int x = 2; x < side - 2; ++x) {
                float nearest = distances[y * side + x];
                if (nearest == 0) continue;
                // Far is so large that adding a step does not change it, so samples without a
                // subject nearby stay at Far.
                for (const Step& step : Steps)
                    nearest = std::min(nearest, distances[(y + step.dy) * side + x + step.dx] + step.length);
                distances[y * side + x] = nearest;
            }
        }
        std::ranges::reverse(distances);
    }
    return distances;
}

QImage Develop(const Canvas& canvas) {
    const std::vector<float> distances = DistancesToSubject(canvas);
    const float outline = OutlineWidth * float(canvas.side);
    const int size = canvas.side / Supersampling;
    const auto byte = [](float value) { return int(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size; ++x) {
            Vec3 sum;
            float cover = 0;
            for (int i = 0; i < Supersampling * Supersampling; ++i) {
                const int index =
                    (y * Supersampling + i / Supersampling) * canvas.side + x * Supersampling + i % Supersampling;
                // Solid up to one sample short of the outline's width, then fading: with a width
                // of 8.19, a distance of 7 gives 1 and a distance of 8 gives 0.19.
                const float alpha = std::clamp(outline - distances[index], 0.0f, 1.0f);
                sum += (distances[index] == 0 ? canvas.samples[index].colour : Ink) * alpha;
                cover += alpha;
            }
            // Divides by the cover so that clear samples do not tint the edge: two solid samples
            // of four give their own mean colour at half opacity. This suits the image format,
            // whose colours are not multiplied by alpha.
            const Vec3 colour = cover > 0 ? sum / cover : Ink;
            row[x] =
                qRgba(byte(colour.x), byte(colour.y), byte(colour.z), byte(cover / (Supersampling * Supersampling)));
        }
    }
    return image;
}

ShotView Fitted(ShotView view, const std::vector<ModelVertex>& corners) {
    Vec2 low{Far, Far}, high{-Far, -Far};
    for (const ModelVertex& corner : corners) {
        low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
        high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
    }
    view.centre = {(low.x + high.x) / 2, (low.y + high.y) / 2};
    // The longer side decides, as the picture is square. A subject 1.86 wide gets a reach of 1 and
    // so leaves 0.035 of the picture's side free at each edge.
    view.reach = std::max(high.x - low.x, high.y - low.y) / 2 / (1 - 2 * Margin);
    return view;
}

}  // namespace

// The rightmost turn comes first: yaw, then pitch, then roll. The added 180 makes a model's +z
// face the camera when the yaw is 0.
Rasteriser::Rasteriser(const ShotView& view)
    : _view(view),
      _toCamera(Placement::Of({}, Quat::Euler({0, 0, view.roll}) * Quat::Euler({-view.pitch, 0, 0}) *
                                      Quat::Euler({0, 180 + view.yaw, 0}))) {}

// Can be called again for further models, which then hide one another by depth. The pose must have
// an entry for each bone of the model.
void Rasteriser::Add(const Model& model, const ModelPose& pose, const Placement& placement) {
    for (std::size_t bone = 0; bone < model.bones.size(); ++bone) {
        // Read from the right: the bone's pose, then the place of the model, then the camera.
        const Placement toCamera = _toCamera * placement * pose[bone];
        for (const std::uint16_t index : model.bones[bone].indices) {
            ModelVertex corner = model.bones[bone].vertices[index];
            corner.position = toCamera.Point(corner.position);
            corner.normal = toCamera.Direction(corner.normal);
            _corners.push_back(corner);
        }
    }
}

QImage Rasteriser::Draw(int size) const {
    const int side = size * Supersampling;
    Canvas canvas{side, std::vector<Sample>(std::size_t(side) * side)};
    const ShotView view = _view.reach > 0 ? _view : Fitted(_view, _corners);
    const float half = float(side) / 2, zoom = half / view.reach;
    const auto projected = [&](ModelVertex corner) {
        const Vec3 at = corner.position;
        // Turns y over, because rows count downwards, and scales z like x and y so that creases
        // can be measured in samples. With a side of 512 and a reach of 2, one unit is 128
        // samples. Normals stay as they are, since Shade() wants y up.
        corner.position = {half + (at.x - view.centre.x) * zoom, half - (at.y - view.centre.y) * zoom, at.z * zoom};
        return corner;
    };
    for (std::size_t i = 0; i < _corners.size(); i += 3)
        Fill(canvas, projected(_corners[i]), projected(_corners[i + 1]), projected(_corners[i + 2]));
    InkCreases(canvas);
    return Develop(canvas);
}
