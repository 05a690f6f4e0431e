/*
 * Builds the picture of one frame from the enabled Visuals and FloatingTexts on the camera's
 * layers. Compose fills in the lens first, because culling and text placement read it. Creating
 * the Composer then poses the models that Animators drive, and only after that are Visuals added,
 * since both drawing a figure and hanging a child from its socket look up that pose. Texts come
 * last and all together, so that they can be laid out against each other.
 */
#include "view/picture/Composer.h"

#include <set>
#include <unordered_map>

#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/SceneObject.h"
#include "view/effects/Canvas.h"
#include "view/picture/FloatingNumbers.h"
#include "view/picture/Solids.h"

namespace {

/// The length of the idle loop of a model that has no Animator.
constexpr float IdleSeconds = 1.6f;
/// A monster that is scaled up this far is the boss of its stage.
constexpr float BossScale = 1.6f;
constexpr float ScreenVignette = 0.24f;

// Kept as an engine service because a Composer lasts for a single picture and would forget the
// names.
struct ReportedNames {
    std::set<std::string> names;
};

// The shift binds tighter than the mask: with LayerMask 0b100, layer 2 gives 1 and is drawn, layer
// 1 gives 0.
bool OnLayerOf(const Camera& camera, const Component& drawable) {
    return (camera.LayerMask >> drawable.Object().Layer & 1) != 0;
}

// Keeps the fraction of the loop count: 4 seconds are 2.5 loops, so the pose is the one at 0.5. A
// model without clips gets the default pose.
ModelPose IdlePose(const Model& model, float seconds) {
    if (model.clips.empty()) return {};
    return model.Pose(Model::IdleClip, std::fmod(seconds / IdleSeconds, 1.0f));
}

class Composer {
public:
    explicit Composer(Picture& picture) : _picture(picture) {
        for (const Animator* animator : Animator::AllEnabled()) AddFigure(*animator);
    }

    // An Animator's pose is used only if it was made for this very model. A Visual with another
    // model on the same object, or with an effect alone, goes through Draw instead.
    void Add(const Visual& visual) {
        const Look* look = _looks.Find(visual.Model);
        if (!look) return ReportMissing(visual.Model);
        const Placement placement = PlacementOf(visual.Object());
        const auto figure = _figures.find(&visual.Object());
        if (figure == _figures.end() || figure->second.model != look->model) {
            // The seed is the moment of enabling in milliseconds, so it stays the same from frame
            // to frame while the age grows: enabled at 2.5 s gives 2500.
            Draw(*look, placement, visual.Age(), static_cast<std::uint32_t>(TruncToLong(visual.EnabledAt() * 1000)),
                 visual.Flash);
        } else if (Sees(_picture.lens, look->bounds, placement)) {
            AddSolid(_picture, *look, placement, figure->second.pose, visual.Flash);
            AddShadow(*look->model, placement);
            // The length of the x axis includes the scale of the parents: 2 under a parent of 0.9
            // counts as 1.8.
            if (visual.Model.starts_with("Monster_") && placement.x.Length() >= BossScale) {
                if (const Look* mark = _looks.Find("Fx_BossMark")) Draw(*mark, placement, visual.Age(), 0);
            }
        }
    }

private:
    /// A model that an Animator poses.
    struct Figure {
        // Never null, as AddFigure leaves out looks without a model.
        const Model* model;
        ModelPose pose;
    };

    static void ReportMissing(const std::string& name) {
        if (Engine::Service<ReportedNames>().names.insert(name).second) Log::Error("Nothing to draw for " + name);
    }

    // Runs for objects on every layer, because a child that the camera sees may hang from a parent
    // that it does not.
    void AddFigure(const Animator& animator) {
        const Visual* visual = animator.Object().GetComponent<Visual>();
        const Look* look = visual ? _looks.Find(visual->Model) : nullptr;
        if (!look || !look->model) return;
        _figures[&animator.Object()] = {look->model,
                                        look->model->Pose(animator.State().name, animator.NormalizedTime())};
    }

    // Climbs to the root and multiplies back down, so the parent's map is applied last: a child at
    // (0, 1, 0) under a parent at (5, 0, 0) scaled by 2 lands at (5, 2, 0). If the parent is a
    // figure with a socket of the child's name, the posed socket goes in between and the child
    // follows the bone.
    Placement PlacementOf(const SceneObject& object) const {
        const Placement local = Placement::Of(object.LocalPosition, object.LocalRotation, object.LocalScale);
        if (!object.Parent()) return local;
        const Placement parent = PlacementOf(*object.Parent());
        if (const auto figure = _figures.find(object.Parent()); figure != _figures.end()) {
            if (const auto socket = figure->second.model->Socket(object.Name, figure->second.pose))
                return parent * *socket * local;
        }
        return parent * local;
    }

    // Bounds outside the lens skip the fixtures too, so a ground must have bounds that hold what
    // stands on it. The effect ends at its own time, while the model idles on.
    void Draw(const Look& look, const Placement& placement, float age, std::uint32_t seed, bool flash = false) {
        if (!Sees(_picture.lens, look.bounds, placement)) return;
        if (look.model) AddSolid(_picture, look, placement, IdlePose(*look.model, age), flash);
        if (look.effect.draw && age < look.effect.seconds) {
            Canvas canvas(_picture, placement, age, seed);
            look.effect.draw(canvas);
        }
        // Fixtures have been there all along, and each is at another point of its loop.
        constexpr float HeadStart = 20, Stagger = 0.37f;
        // Counted from 1, and also the seed: on a ground of age 0 the third fixture starts at 20 +
        // 3 * 0.37 = 21.11 seconds.
        std::uint32_t index = 0;
        for (const Look::Fixture& fixture : look.fixtures) {
            ++index;
            Draw(*fixture.look, placement * fixture.placement, age + HeadStart + Stagger * static_cast<float>(index),
                 index);
        }
    }

    void AddShadow(const Model& model, const Placement& placement) {
        // A second body, such as a tail, leaves the shadow to the body that it is worn with.
        if (model.name.starts_with("Costume_Sub_")) return;
        // The height caps the shadow of long, flat models: 1 x 2 x 1 gives min(0.6, 1.1) = 0.6,
        // but 4 x 0.5 x 1 gives min(1.5, 0.275) = 0.275.
        const Vec3 size = model.high - model.low;
        Canvas(_picture, placement, 0, 0).Shadow(std::min((size.x + size.z) * 0.3f, size.y * 0.55f));
    }

    Picture& _picture;
    const Looks& _looks = Looks::Shipped();
    std::unordered_map<const SceneObject*, Figure> _figures;
};

}  // namespace

Picture Compose(const Camera& camera, float aspect, float screenShare, std::span<const PictureBox> keepClear) {
    // An offscreen picture starts fully transparent and without a vignette.
    Picture picture{.lens = Lens(camera, aspect),
                    .background = camera.Offscreen ? Color{0, 0, 0, 0} : camera.Background,
                    .vignette = camera.Offscreen ? 0 : ScreenVignette};
    Composer composer(picture);
    for (const Visual* visual : Visual::AllEnabled())
        if (OnLayerOf(camera, *visual)) composer.Add(*visual);
    std::vector<const FloatingText*> texts;
    for (const FloatingText* text : FloatingText::AllEnabled())
        if (OnLayerOf(camera, *text)) texts.push_back(text);
    AddFloatingTexts(picture, texts, screenShare, keepClear);
    return picture;
}
