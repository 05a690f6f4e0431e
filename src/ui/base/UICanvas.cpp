/*
 * Makes its layout on the stage in Awake, shows and hides it with the component, and destroys it
 * in OnDestroy.
 */
#include "ui/base/UICanvas.h"

#include "ui/base/UIComponent.h"
#include "ui/base/UIStage.h"

void UICanvas::Awake() {
    UIStage& stage = UIStage::Current();
    _root = &stage.Create(_layout, stage);
    _root->setZ(_order);
    UIComponent::Wake(*_root);
}

void UICanvas::OnEnable() { SetActive(_root, true); }

void UICanvas::OnDisable() { SetActive(_root, false); }

void UICanvas::OnDestroy() {
    if (_root) _root->Destroy();
}
