#include "platform/canvas/RetainedFrame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using engine::DrawCommand;
using engine::DrawList;
using engine::PixelRect;
using engine::canvas::RedrawPlan;
using engine::canvas::RetainedFrame;

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr PixelRect kView{0, 0, kWidth, kHeight};

const engine::ListedPicture kPicture;

DrawCommand clear() {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Clear;
    c.color = {0, 0, 0, 255};
    return c;
}

// A plain copy of a w by h picture (serial tells pictures apart) with its top-left at x, y.
DrawCommand copy(std::uint64_t serial, float x, float y, float w = 16.f, float h = 16.f) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Copy;
    c.picture = &kPicture;
    c.serial = serial;
    c.src = {0, 0, static_cast<int>(w), static_cast<int>(h)};
    c.dst = {x, y, w, h};
    return c;
}

DrawList listOf(std::initializer_list<DrawCommand> commands) {
    DrawList list;
    for (const DrawCommand& c : commands) {
        list.add(c);
    }
    return list;
}

// The frames of a scene: a clear, a background over the whole view, two props, then
// whatever the frame adds on top.
DrawList scene(float propX, float topX) {
    return listOf({clear(), copy(1, 0, 0, kWidth, kHeight), copy(2, propX, 40), copy(3, 200, 40),
                   copy(4, topX, 150)});
}

bool everyPictureInMemory(const DrawCommand&) {
    return true;
}

// Whether some rect of `rects` covers the pixel (x, y).
bool covers(const std::vector<PixelRect>& rects, int x, int y) {
    for (const PixelRect& r : rects) {
        if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) {
            return true;
        }
    }
    return false;
}

struct Frames {
    RetainedFrame frame;
    DrawList last;

    const RedrawPlan& next(const DrawList& now, bool sameTarget = true) {
        const RedrawPlan& plan =
            frame.plan(last, now, sameTarget, kView, kWidth, kHeight, everyPictureInMemory);
        last = now;
        return plan;
    }
};

TEST(RetainedFrame, KeepsWhatFramesShareAndDrawsOnlyTheTail) {
    Frames f;
    const RedrawPlan& first = f.next(scene(50, 10));
    EXPECT_EQ(first.start, RedrawPlan::Start::Whole);
    EXPECT_FALSE(first.copyKept);
    EXPECT_EQ(first.from, 0u);
    EXPECT_EQ(first.keep, 0u) << "nothing shared yet";

    // The top picture moved: the four commands under it are kept after being drawn.
    const RedrawPlan& second = f.next(scene(50, 60));
    EXPECT_EQ(second.start, RedrawPlan::Start::Whole);
    EXPECT_EQ(second.from, 0u);
    EXPECT_EQ(second.keep, 4u);
    EXPECT_EQ(f.frame.keptCommands(), 4u);
    EXPECT_EQ(f.frame.keptPixels().size(), static_cast<std::size_t>(kWidth) * kHeight);

    // Moved again: only where it was and where it is now is put back and drawn again.
    const RedrawPlan& third = f.next(scene(50, 110));
    ASSERT_EQ(third.start, RedrawPlan::Start::Tail);
    EXPECT_EQ(third.from, 4u);
    EXPECT_EQ(third.reused, 4u);
    EXPECT_TRUE(third.mend.empty());
    for (const int x : {60, 75, 110, 125}) {
        EXPECT_TRUE(covers(third.copyBack, x, 155)) << x;
    }
    EXPECT_FALSE(covers(third.copyBack, 300, 10));
    EXPECT_FALSE(covers(third.copyBack, 10, 155));

    // The same frame again: nothing to draw.
    const RedrawPlan& same = f.next(scene(50, 110));
    EXPECT_EQ(same.start, RedrawPlan::Start::Repeat);
    EXPECT_TRUE(same.unchanged);
    EXPECT_EQ(same.reused, 5u);
}

TEST(RetainedFrame, MendsTheKeptPictureOnlyWhereItsCommandsChanged) {
    Frames f;
    f.next(scene(50, 10));
    f.next(scene(50, 60));
    ASSERT_EQ(f.frame.keptCommands(), 4u);
    // A prop under the top picture moved: the kept picture is mended where it was and is.
    const RedrawPlan& plan = f.next(scene(80, 60));
    ASSERT_FALSE(plan.mend.empty());
    EXPECT_TRUE(covers(plan.mendRuns, 50, 45));
    EXPECT_TRUE(covers(plan.mendRuns, 95, 45));
    EXPECT_FALSE(covers(plan.mendRuns, 205, 45)) << "the other prop did not move";
    // Each run is drawn again from the clear up, in command order, and only by commands
    // reaching it: the untouched prop is no step.
    std::uint32_t lastCommand = 0;
    for (const RedrawPlan::MendStep& step : plan.mend) {
        EXPECT_GE(step.command, lastCommand);
        EXPECT_LT(step.command, 4u);
        EXPECT_NE(step.command, 3u);
        ASSERT_LT(step.run, plan.mendRuns.size());
        lastCommand = step.command;
    }
    EXPECT_EQ(plan.mend.front().command, 0u);
    // The mended places are put back on the target too, then the tail is drawn.
    ASSERT_EQ(plan.start, RedrawPlan::Start::Tail);
    EXPECT_TRUE(covers(plan.copyBack, 50, 45));
    EXPECT_TRUE(covers(plan.copyBack, 95, 45));
    EXPECT_EQ(f.frame.keptCommands(), 4u);
}

TEST(RetainedFrame, GivesUpTheKeptPictureWhenMendingCannotBeExact) {
    struct Case {
        const char* name;
        DrawList now;
        bool inMemory;
        bool sameTarget;
    };
    DrawList newClear = scene(80, 60);
    DrawList changedClear;
    for (std::size_t i = 0; i < newClear.size(); ++i) {
        DrawCommand c = newClear.commands()[i];
        if (c.kind == DrawCommand::Kind::Clear) {
            c.color = {9, 9, 9, 255};
        }
        changedClear.add(c);
    }
    const Case cases[] = {
        {"a changed clear", changedClear, true, true},
        {"a picture only the device has", scene(80, 60), false, true},
        {"another target", scene(80, 60), true, false},
    };
    for (const Case& c : cases) {
        Frames f;
        f.next(scene(50, 10));
        f.next(scene(50, 60));
        ASSERT_EQ(f.frame.keptCommands(), 4u) << c.name;
        const RedrawPlan& plan = f.frame.plan(f.last, c.now, c.sameTarget, kView, kWidth, kHeight,
                                              [&c](const DrawCommand&) { return c.inMemory; });
        EXPECT_EQ(plan.start, RedrawPlan::Start::Whole) << c.name;
        EXPECT_TRUE(plan.mend.empty()) << c.name;
        EXPECT_FALSE(plan.copyKept) << c.name;
        EXPECT_EQ(plan.from, 0u) << c.name;
    }
}

TEST(RetainedFrame, DrawsWholeWhenTheTailCoversMostOfTheView) {
    Frames f;
    f.next(scene(50, 10));
    f.next(scene(50, 60));
    // A top picture over most of the view.
    DrawList big = listOf({clear(), copy(1, 0, 0, kWidth, kHeight), copy(2, 50, 40),
                           copy(3, 200, 40), copy(5, 0, 0, kWidth, kHeight - 8)});
    const RedrawPlan& plan = f.next(big);
    EXPECT_EQ(plan.start, RedrawPlan::Start::Whole);
    EXPECT_TRUE(plan.copyKept);
    EXPECT_EQ(plan.from, 4u);
    EXPECT_TRUE(plan.copyBack.empty());
}

TEST(RetainedFrame, OffNothingIsKept) {
    Frames f;
    f.frame.setRetained(false);
    for (int i = 0; i < 3; ++i) {
        const RedrawPlan& plan = f.next(scene(50, 10));
        EXPECT_EQ(plan.start, RedrawPlan::Start::Whole);
        EXPECT_EQ(plan.from, 0u);
        EXPECT_EQ(plan.keep, 0u);
        EXPECT_EQ(plan.unchanged, i > 0);
    }
    EXPECT_EQ(f.frame.keptCommands(), 0u);
}

// Many small pictures moving under a kept top: every step names a command that reaches
// its run, and every command that reaches a run has its step there.
TEST(RetainedFrame, MendStepsAreExactlyTheCommandsReachingEachRun) {
    auto frameWith = [](float shift) {
        DrawList list = listOf({clear(), copy(1, 0, 0, kWidth, kHeight)});
        for (int i = 0; i < 40; ++i) {
            const float x = static_cast<float>((i * 37) % 300) + (i % 4 == 0 ? shift : 0.f);
            list.add(copy(100 + static_cast<std::uint64_t>(i), x,
                          static_cast<float>((i * 53) % 220), 8, 8));
        }
        list.add(copy(2, 10, 10));
        list.add(copy(3, 10, 200));
        return list;
    };
    Frames f;
    f.next(frameWith(0));
    DrawList kept = frameWith(0);
    kept.add(copy(9, 100, 100));
    f.next(kept);
    DrawList moved = frameWith(3);
    moved.add(copy(9, 100, 100));
    const RedrawPlan& plan = f.next(moved);
    ASSERT_FALSE(plan.mend.empty());
    const auto reaches = [](const DrawCommand& c, const PixelRect& run) {
        // The command's pixels with the margin every box has.
        const PixelRect box{
            static_cast<int>(c.dst.origin.x) - 1, static_cast<int>(c.dst.origin.y) - 1,
            static_cast<int>(c.dst.size.width) + 2, static_cast<int>(c.dst.size.height) + 2};
        PixelRect both;
        return c.kind == DrawCommand::Kind::Clear || engine::intersect(box, run, both);
    };
    for (std::size_t run = 0; run < plan.mendRuns.size(); ++run) {
        for (std::size_t i = 0; i < f.frame.keptCommands(); ++i) {
            bool stepped = false;
            for (const RedrawPlan::MendStep& s : plan.mend) {
                stepped = stepped || (s.command == i && s.run == run);
            }
            EXPECT_EQ(stepped, reaches(moved.commands()[i], plan.mendRuns[run]))
                << "command " << i << " run " << run;
        }
    }
}

} // namespace
