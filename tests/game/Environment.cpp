/*
 * Shuts the test window once, after the last test, through a Google Test environment.
 */
#include <gtest/gtest.h>

#include "drive/TestWindow.h"

namespace {

class QtEnvironment : public testing::Environment {
    void TearDown() override { TestWindow::Shut(); }
};

const auto* const environment = testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
