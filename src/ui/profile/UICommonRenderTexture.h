#pragma once

#include "engine/SceneObject.h"
#include "ui/base/UIComponent.h"

class SceneView;

/// A live 3D model inside a window, on a clear background. The skin is ModelPreview.
/// The picture is 840 holder units high around the holder's origin, and faces the model's -z side.
class UICommonRenderTexture : public UIComponent {
    Q_OBJECT
    QML_ELEMENT
    /// Takes in more above the model, for tall hats. The feet stay where they are in the picture.
    UI_SETTING(bool, headroom, false)

public:
    UICommonRenderTexture();

    /// Takes the model under its holder and activates it; the caller still destroys it. Previews that are open
    /// together need different indices. Angles are in degrees.
    void Set(int index, SceneObject& model, float posY, float rotX, float rotY, float scale);
    /// The same with a new instance of an asset, which replaces the one made by the call before.
    Task<> Set(int index, std::string asset, float posX, float posY, float rotX, float rotY, float rotZ, float scale);
    void SetVisibleImage(bool show);
    static void ChangeLayer(SceneObject& object, int layer) { object.SetLayerRecursively(layer); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void updatePolish() override;

private:
    void Update() override { polish(); }
    void BuildRig();

    /// Keeps one texture for as long as its size stays.
    SceneView* _image;
    Handle<SceneObject> _rootPos;
    Handle<SceneObject> _pos;
    Handle<SceneObject> _ownModel;
    unsigned _requests = 0;
};
