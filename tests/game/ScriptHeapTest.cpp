#include <gtest/gtest.h>
#include <QJSEngine>

#include "drive/TestWindow.h"
#include "ui/base/ScriptHeap.h"

namespace {

using ScriptHeap::ObjectReserve;
using ScriptHeap::OutsideReserve;
using ScriptHeap::RoomLeft;

/// Allocates `script` until less than `reserve` of the room that `part` reads is left.
void FillUntilShort(QJSEngine& engine, std::size_t ScriptHeap::Room::*part, std::size_t reserve, const char* script) {
    for (int round = 0; round < 100'000 && RoomLeft(engine).*part >= reserve; ++round) engine.evaluate(script);
    ASSERT_LT(RoomLeft(engine).*part, reserve);
}

class ScriptHeapTest : public testing::Test {
protected:
    ScriptHeapTest() { TestWindow::Get(); }
};

TEST_F(ScriptHeapTest, TidyCollectsOnlyWhenObjectsRunShortAndThenLeavesRoomForAWindow) {
    QJSEngine engine;
    // As many live objects as a long session's windows hold.
    engine.evaluate("var kept = []; for (let i = 0; i < 60000; ++i) kept.push({ at: i, near: [i] });");
    engine.collectGarbage();
    EXPECT_FALSE(ScriptHeap::Tidy(engine));

    FillUntilShort(engine, &ScriptHeap::Room::objects, ObjectReserve, "for (let i = 0; i < 100; ++i) ({ lost: [i] });");
    EXPECT_TRUE(ScriptHeap::Tidy(engine));
    EXPECT_GE(RoomLeft(engine).objects, ObjectReserve);
    EXPECT_FALSE(ScriptHeap::Tidy(engine));
}

TEST_F(ScriptHeapTest, TidyCollectsStringsOnceWhetherTheyWereGarbageOrAreKept) {
    for (const char* script :
         {"var lost = String(Math.random()).repeat(60);",
          "var kept = typeof kept === 'undefined' ? [] : kept; kept.push(String(Math.random()).repeat(60));"}) {
        SCOPED_TRACE(script);
        QJSEngine engine;
        // Well short, so that what a collection frees of the kept strings' makings does not restore the reserve.
        FillUntilShort(engine, &ScriptHeap::Room::outside, OutsideReserve / 2, script);
        EXPECT_TRUE(ScriptHeap::Tidy(engine));
        // Kept strings cannot be collected: the limit rises instead, so the next quiet moment does not collect again.
        EXPECT_GE(RoomLeft(engine).outside, OutsideReserve);
        EXPECT_FALSE(ScriptHeap::Tidy(engine));
    }
}

}  // namespace
