#pragma once

#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "drive/Script.h"

/// A test of the whole game. An error in the log, which every QML warning is, fails it.
class GameTest : public testing::Test, public Driver {
protected:
    /// Runs commands of tools/drive.
    void Play(const std::string& commands) { _script.Run(commands); }

    /// Launches and taps through the title as a new player named `name` would, until a dialog comes; answers what
    /// it says.
    std::string DialogAtTheTitle(const std::string& name) {
        Launch();
        Until(
            [&] {
                if (IsShown("Common")) return true;
                if (IsShown("TopLoading/cover")) return false;
                if (IsShown("UITtile_GoogleLoginButton")) Tap("UITtile_GoogleLoginButton");
                if (IsShown("termsPanel")) Tap("termsPanel/ok");
                if (IsShown("namePanel") && TextOf("namePanel/field") != "") {
                    Play("type namePanel/field " + name);
                    Tap("namePanel/ok");
                }
                return false;
            },
            60, "a dialog");
        return TextOf("Common");
    }

    void TearDown() override {
        for (const std::string& error : TakeErrors()) ADD_FAILURE() << "logged: " << error;
    }

private:
    Script _script{*this};
};
