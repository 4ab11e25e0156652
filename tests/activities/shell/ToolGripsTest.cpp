// Every tool grips wherever the player sees it drawn, and a finger that starts on the strip
// away from every drawn picture picks nothing (so its swipe pages the strip): played on the
// placeholder pack, page by page, in each strip activity.
#include "support/ActivityFixture.h"
#include "support/DrawnMask.h"
#include "support/DrawnPoints.h"

#include "activities/back_spa/Back_spa_4.h"
#include "activities/hair_salon/hair_salon_5.h"
#include "activities/hair_spa/Hair_spa_3.h"
#include "activities/makeover/MakeOver_1.h"
#include "activities/makeup/MakeUp_2.h"
#include "activities/shell/Tool.h"
#include "activities/shell/ToolStrip.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using salon::test::ActivityFixture;
using salon::test::DrawnMask;
using salon::test::drawnTapPoints;

// A strip point farther than a fingertip (design points) from every drawn picture is empty
// strip.
constexpr float kEmptyMargin = 24.f;

void collectSprites(const engine::Node* node, std::vector<const engine::Sprite*>& out) {
    for (const engine::Node* child : node->getChildren()) {
        if (!child->isVisible()) {
            continue;
        }
        if (const auto* s = dynamic_cast<const engine::Sprite*>(child)) {
            out.push_back(s);
        }
        collectSprites(child, out);
    }
}

struct Tally {
    int taps = 0, picked = 0, empties = 0, emptyPicked = 0;
};

template <class Scene>
class Grips : public ::testing::Test, public ActivityFixture<Scene> {
protected:
    bool onScreen(engine::Vec2 p) const { return p.x >= 0 && p.y >= 0 && p.x < 768 && p.y < 1024; }

    // Taps five drawn points of every tool of the page in view, expecting that tool held.
    void tapTools(int page, Tally& tally) {
        const ToolShelf& shelf = this->scene->tools();
        for (const Tool* tool : shelf.bound()) {
            if (tool->def().page != page || !tool->sprite() || !tool->sprite()->isVisible()) {
                continue;
            }
            for (engine::Vec2 p : drawnTapPoints(*tool->sprite())) {
                if (!onScreen(p)) {
                    continue;
                }
                this->downAt(p);
                const int held = this->heldRow();
                ++tally.taps;
                tally.picked += held == tool->row();
                EXPECT_EQ(held, tool->row()) << "page " << page << ": a tap at (" << p.x << ", "
                                             << p.y << ") on " << tool->def().stripImage;
                this->upAt(p);
                this->seconds(1.0);
                comeBackTo(page);
            }
        }
    }

    // A tap that opened a page no swipe reaches (the hair salon's colours) is undone, so
    // that the next tap finds the page it expects.
    void comeBackTo(int page) {
        if (this->scene->strip().currentPage() == page) {
            return;
        }
        if constexpr (std::is_same_v<Scene, hair_salon_5>) {
            this->scene->cancel_btn_pressed();
            this->seconds(1.0);
            openPage(page);
        }
    }
    // A page a swipe reaches, or the one the last such page's opener (its last tool) opens.
    void openPage(int page) {
        const ToolStrip& strip = this->scene->strip();
        const int reach = strip.lastSwipePage();
        this->goToPage(std::min(page, reach));
        if (page > reach) {
            const Tool* opener = nullptr;
            for (const Tool* tool : this->scene->tools().bound()) {
                if (tool->def().page == reach) {
                    opener = tool;
                }
            }
            ASSERT_NE(opener, nullptr);
            this->tap(this->centreOf(opener->sprite()));
            this->seconds(1.0);
        }
        ASSERT_EQ(strip.currentPage(), page);
    }

    // Touches the strip on a grid of points away from everything drawn on the page (and
    // the board behind it) and expects no tool held, so that the touch may page.
    void touchEmptyStrip(int page, Tally& tally) {
        DrawnMask mask(768, 1024);
        std::vector<const engine::Sprite*> sprites;
        collectSprites(this->scene->strip().page(page), sprites);
        for (const engine::Sprite* s : sprites) {
            mask.add(*s);
        }
        for (float y = 20; y <= 290; y += 30) {
            for (float x = 24; x <= 744; x += 30) {
                const engine::Vec2 p = this->window({x, y});
                if (!mask.emptyAround(p, kEmptyMargin) || insideGripZone(page, p)) {
                    continue;
                }
                this->downAt(p);
                const int held = this->heldRow();
                ++tally.empties;
                tally.emptyPicked += held != ToolShelf::kNone;
                EXPECT_EQ(held, ToolShelf::kNone)
                    << "page " << page << ": empty strip at (" << x << ", " << y << ") picks "
                    << (held != ToolShelf::kNone ? this->scene->tools().def(held)->stripImage : "");
                this->upAt(p);
                this->seconds(1.0);
                comeBackTo(page);
            }
        }
    }

    // A tool gripped through a zone of the game's (the showers) grips wherever that zone
    // lies; the game moves the zone as the strip pages and shows one picture at several
    // places under it, so the zone may reach past what is drawn there.
    bool insideGripZone(int page, engine::Vec2 p) const {
        for (const Tool* tool : this->scene->tools().bound()) {
            if (tool->def().page == page && tool->sprite() && tool->grip() &&
                tool->grip() != tool->sprite() && tool->grip()->boundingBox().containsPoint(p)) {
                return true;
            }
        }
        return false;
    }

    // The board behind the strip is drawn only where the strip takes swipes.
    void expectBoardInsideStrip() {
        const engine::Rect strip = this->scene->strip().container()->boundingBox();
        DrawnMask mask(768, 1024);
        for (engine::Node* n : this->harness().findAll([](engine::Node* n) {
                 auto* s = dynamic_cast<engine::Sprite*>(n);
                 return s && s->isVisible() && s->getTexture() &&
                        s->getTexture()->file() == "MakeOver_panel.png";
             })) {
            mask.add(*static_cast<engine::Sprite*>(n));
        }
        EXPECT_FALSE(mask.anyAbove(strip.maxY() + 1.f)) << "the board is drawn above the strip";
    }

    void playEveryPage(const char* activity) {
        Tally tally;
        expectBoardInsideStrip();
        const int pages = this->scene->strip().pages();
        for (int page = 1; page <= pages; ++page) {
            openPage(page);
            tapTools(page, tally);
            touchEmptyStrip(page, tally);
        }
        std::printf("%s: %d of %d taps on drawn tools pick the tool; %d of %d touches on "
                    "empty strip pick a tool\n",
                    activity, tally.picked, tally.taps, tally.emptyPicked, tally.empties);
    }
};

using MakeoverGrips = Grips<MakeOver_1>;
using MakeupGrips = Grips<MakeUp_2>;
using HairSpaGrips = Grips<Hair_spa_3>;
using BackSpaGrips = Grips<Back_spa_4>;
using HairSalonGrips = Grips<hair_salon_5>;

TEST_F(MakeoverGrips, EveryDrawnToolGripsAndEmptyStripPages) {
    playEveryPage("face makeover");
}
TEST_F(MakeupGrips, EveryDrawnToolGripsAndEmptyStripPages) {
    playEveryPage("makeup");
}
TEST_F(HairSpaGrips, EveryDrawnToolGripsAndEmptyStripPages) {
    playEveryPage("hair spa");
}
TEST_F(BackSpaGrips, EveryDrawnToolGripsAndEmptyStripPages) {
    playEveryPage("back spa");
}
TEST_F(HairSalonGrips, EveryDrawnToolGripsAndEmptyStripPages) {
    playEveryPage("hair salon");
}

} // namespace
