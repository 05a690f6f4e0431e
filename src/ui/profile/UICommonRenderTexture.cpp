/*
 * Shows a model through a rig of its own, a holder and a camera, placed in the base scene and
 * drawn by a child SceneView. The first Set builds the rig, and each Set hangs a model on the
 * holder and moves the rig to the place of its index. The rig is not a child of this component, so
 * enabling, disabling and destroying are passed on to it by hand.
 */
#include "ui/profile/UICommonRenderTexture.h"

#include "engine/Drawables.h"
#include "engine/Scenes.h"
#include "frame/ResourceLoad.h"
#include "frame/define/ConstantSets.h"
#include "ui/base/UIStage.h"
#include "view/SceneView.h"

namespace {

/// World units to one unit of the holder, which keeps a rig small beside the distance between two rigs.
constexpr float RigScale = 0.01f;
constexpr float FirstRigAt = 1000;
constexpr float RigSpacing = 100;

constexpr Vec3 EyePosition{0, 225, -1600};
constexpr float EyePitch = 8;
constexpr float FieldOfView = 29.2f;
// The upper edge of the view rises from 6.6 to 12.5 degrees above level, while the lower edge
// moves by less than one degree.
constexpr float HeadroomPitch = 5.5f;
constexpr float HeadroomFieldOfView = 36;

}  // namespace

UICommonRenderTexture::UICommonRenderTexture() : _image(new SceneView(this)) {}

void UICommonRenderTexture::Set(int index, SceneObject& model, float posY, float rotX, float rotY, float scale) {
    if (!_rootPos) BuildRig();
    model.SetParent(*_pos);
    model.SetActive(true);
    _pos->LocalPosition.y = posY;
    _pos->LocalScale = Vec3::One() * scale;
    _pos->LocalRotation = Quat::AngleAxis(rotY, Vec3::Up()) * Quat::AngleAxis(rotX, Vec3::Right());
    // The rig's camera draws this layer only.
    ChangeLayer(model, ID_Layer::RenderTexture);
    // Index 0 stands at 1000 and index 2 at 1200 on each axis, which keeps the models of other
    // rigs out of this camera's view.
    _rootPos->LocalPosition = Vec3::One() * (FirstRigAt + RigSpacing * static_cast<float>(index));
}

Task<> UICommonRenderTexture::Set(int index, std::string asset, float posX, float posY, float rotX, float rotY,
                                  float rotZ, float scale) {
    const unsigned request = ++_requests;
    SceneObject* model = co_await ResourceLoad::GetObject(std::move(asset));
    if (!model) co_return;
    // A later call was made during the load, so this model is dropped and the later one decides.
    if (request != _requests) co_return model->Destroy();
    if (_ownModel) _ownModel->Destroy();
    _ownModel = model;
    Set(index, *model, posY, rotX, rotY, scale);
    _pos->LocalPosition.x = posX;
    // Must follow the other Set, which overwrites the rotation. Multiplied on the right, the roll
    // turns the model before the other two angles do.
    _pos->LocalRotation = _pos->LocalRotation * Quat::AngleAxis(rotZ, Vec3::Forward());
}

void UICommonRenderTexture::SetVisibleImage(bool show) { ::SetActive(_image, show); }

void UICommonRenderTexture::OnEnable() {
    if (_rootPos) _rootPos->SetActive(true);
}

void UICommonRenderTexture::OnDisable() {
    if (_rootPos) _rootPos->SetActive(false);
}

void UICommonRenderTexture::OnDestroy() {
    if (_rootPos) _rootPos->Destroy();
}

void UICommonRenderTexture::updatePolish() {
    if (!_rootPos) return;
    // As many pixels as the stage shows it with: its window's scale as it grows in does not count.
    _image->SetResolutionScale(static_cast<float>(UIStage::PixelScale()));
    _image->setSize(size());
    _image->Sync();
}

void UICommonRenderTexture::BuildRig() {
    // Set may be called while this is disabled, so the rig starts in the same state.
    _rootPos = &Scenes::Instance().Base().AddChild("Preview", IsEnabled());
    _rootPos->LocalScale = Vec3::One() * RigScale;
    _pos = &_rootPos->AddChild("Pos");

    SceneObject& eye = _rootPos->AddChild("Camera");
    eye.LocalPosition = EyePosition;
    eye.LocalRotation = Quat::AngleAxis(_headroom ? HeadroomPitch : EyePitch, Vec3::Right());
    auto& camera = eye.AddComponent<Camera>();
    camera.FieldOfView = _headroom ? HeadroomFieldOfView : FieldOfView;
    camera.LayerMask = ID_Layer::RenderTextureMask;
    camera.Offscreen = true;
    _image->SetCamera(camera);
}
