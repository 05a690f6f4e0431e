#pragma once

#include <gtest/gtest.h>

#include "support/Sandbox.h"

/// The base of fixtures that need an engine. An error in the log fails the test unless the test took it.
class EngineTest : public testing::Test, public Sandbox {
protected:
    void TearDown() override {
        for (const std::string& error : TakeErrors()) ADD_FAILURE() << "logged: " << error;
    }
};
