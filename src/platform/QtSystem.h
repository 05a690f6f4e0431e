/*
 * Declares the Qt-backed operating system interface, whose only state is the data folder's path.
 */
#pragma once

#include "engine/Device.h"

class QtSystem : public OperatingSystem {
public:
    explicit QtSystem(std::filesystem::path dataFolder) : _dataFolder(std::move(dataFolder)) {}

    Platform GetPlatform() const override;
    std::string DeviceModel() const override;
    std::string SystemText() const override;
    std::filesystem::path DataFolder() const override { return _dataFolder; }
    /// A system that cannot tell counts as reachable.
    bool IsNetworkReachable() const override;
    // Returns false, after a logged warning, when Qt could not hand the address to an application.
    bool OpenUrl(std::string_view url) override;
    void CopyToClipboard(std::string_view text) override;
    // Returns at once; the event loop ends later.
    void Quit() override;

private:
    std::filesystem::path _dataFolder;
};
