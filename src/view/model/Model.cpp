/*
 * Turns a clip and a time into one placement for each bone, and finds sockets and clips by name.
 * Pose samples the bone's track, turns the bone about its pivot and chains it to its parent;
 * Socket then builds on the finished pose.
 */
#include "view/model/Model.h"

#include <algorithm>

#include "engine/Numbers.h"

namespace {

// Five keys at time 0.6 give position 2.4, which is key 2 mixed with 0.4 of key 3. At time 1 both
// keys are the last one. A time that is not a number counts as 0.
BonePose Sample(const std::vector<BonePose>& keys, float time) {
    if (keys.empty()) return {};
    const int last = static_cast<int>(keys.size()) - 1;
    const float position = time > 0 ? std::min(time, 1.0f) * static_cast<float>(last) : 0;
    const int before = FloorToInt(position);
    const BonePose& from = keys[before];
    const BonePose& to = keys[std::min(before + 1, last)];
    const float share = position - static_cast<float>(before);
    return {Lerp(from.offset, to.offset, share), Quat::Lerp(from.rotation, to.rotation, share),
            Lerp(from.scale, to.scale, share)};
}

}  // namespace

const ModelClip* Model::FindClip(std::string_view clip) const {
    const auto found = std::ranges::find(clips, clip, &ModelClip::name);
    return found == clips.end() ? nullptr : &*found;
}

ModelPose Model::Pose(std::string_view clip, float time) const {
    const ModelClip* playing = FindClip(clip);
    if (!playing) playing = FindClip(IdleClip);

    ModelPose pose(bones.size());
    if (!playing) return pose;
    for (std::size_t index = 0; index < bones.size(); ++index) {
        const ModelBone& bone = bones[index];
        const BonePose local = Sample(playing->tracks[index], time);
        Placement placement = Placement::Of(bone.pivot + local.offset, local.rotation, local.scale);
        // Makes the turn and scale work about the pivot, which itself lands on pivot + offset.
        placement.origin -= placement.Direction(bone.pivot);
        // Parents come before their children, so the parent's pose is complete here.
        pose[index] = bone.parent == ModelBone::NoParent ? placement : pose[bone.parent] * placement;
    }
    return pose;
}

std::optional<Placement> Model::Socket(std::string_view socket, const ModelPose& pose) const {
    const auto found = std::ranges::find(sockets, socket, &ModelSocket::name);
    if (found == sockets.end()) return std::nullopt;
    return pose[found->bone] * found->rest;
}

int Model::TriangleCount() const {
    std::size_t corners = 0;
    for (const ModelBone& bone : bones) corners += bone.indices.size();
    return static_cast<int>(corners / 3);
}
