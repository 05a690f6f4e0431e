#pragma once

#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "drive/Script.h"

/// A test of the whole game. An error in the log, which every QML warning is, fails it.
class GameTest : public testing::Test, public Driver {
protected:
    /// Runs commands of tools/drive.
    void Play(const std::string& commands) { _script.Run(commands); }

    void TearDown() override {
        for (const std::string& error : TakeErrors()) ADD_FAILURE() << "logged: " << error;
    }

private:
    Script _script{*this};
};
