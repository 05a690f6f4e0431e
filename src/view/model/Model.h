#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "view/model/Placement.h"

struct ModelVertex {
    Vec3 position, normal;
    /// sRGB.
    std::uint8_t red = 0, green = 0, blue = 0;
    /// 0 takes the light, 255 shines in its own colour.
    std::uint8_t glow = 0;
};

/// A rigid part of a model. Pivots and vertices are in the space of the model at rest.
struct ModelBone {
    static constexpr int NoParent = -1;

    std::string name;
    /// Always an earlier bone.
    int parent = NoParent;
    Vec3 pivot;
    std::vector<ModelVertex> vertices;
    /// Triangles (a, b, c) whose outside is the side that Cross(b - a, c - a) points to.
    std::vector<std::uint16_t> indices;
};

/// Where another model is carried.
struct ModelSocket {
    std::string name;
    int bone = 0;
    Placement rest;
};

/// How far a bone is from its rest, about its pivot.
struct BonePose {
    Vec3 offset;
    Quat rotation;
    Vec3 scale = Vec3::One();
};

struct ModelClip {
    std::string name;
    /// By bone: evenly spaced keys from time 0 to time 1, or none for a bone that the clip leaves at rest.
    std::vector<std::vector<BonePose>> tracks;
};

/// By bone: the map from the model at rest to the posed model.
using ModelPose = std::vector<Placement>;

/// A figure stands on y = 0 and faces +z. A carried thing has its grip at the origin.
struct Model {
    static constexpr std::string_view IdleClip = "Idle";

    std::string name;
    std::vector<ModelBone> bones;
    std::vector<ModelSocket> sockets;
    std::vector<ModelClip> clips;
    /// Corners of the box around the model at rest.
    Vec3 low, high;

    const ModelClip* FindClip(std::string_view clip) const;
    /// `time` is clamped to 0..1. An unknown clip plays as the idle clip, and without that the model rests.
    ModelPose Pose(std::string_view clip, float time) const;
    /// The map from the carried model's space to this model's, or none for an unknown socket.
    std::optional<Placement> Socket(std::string_view socket, const ModelPose& pose) const;
    int TriangleCount() const;
};
