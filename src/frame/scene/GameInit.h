#pragma once

#include "engine/Component.h"

/// Prepares the device and the texts, then asks for the logo scene.
class GameInit : public Component {
private:
    void Awake() override;
    void Start() override;
    Task<> OpenLogo();
};
