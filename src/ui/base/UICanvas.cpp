#include "ui/base/UICanvas.h"

#include "engine/Engine.h"
#include "ui/base/UIComponent.h"
#include "ui/base/UIStage.h"

namespace {

struct Canvases {
    std::vector<UICanvas*> all;
};

}  // namespace

SceneObject& UICanvas::SceneRootOf(const UIComponent& component) {
    for (const UICanvas* canvas : Engine::Service<Canvases>().all) {
        if (canvas->_root == &component || canvas->_root->isAncestorOf(&component)) return canvas->Object();
    }
    throw std::logic_error(component.Name() + " is on no canvas");
}

void UICanvas::Awake() {
    UIStage& stage = UIStage::Current();
    _root = &stage.Create(_layout, stage);
    _root->setZ(_order);
    Engine::Service<Canvases>().all.push_back(this);
    UIComponent::Wake(*_root);
}

void UICanvas::OnEnable() { SetActive(_root, true); }

void UICanvas::OnDisable() { SetActive(_root, false); }

void UICanvas::OnDestroy() {
    std::erase(Engine::Service<Canvases>().all, this);
    if (_root) _root->Destroy();
}
