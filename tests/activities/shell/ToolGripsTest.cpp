// Every tool grips wherever the player sees it drawn, and a finger that starts on the strip
// away from every drawn picture picks nothing (so its swipe pages the strip): played on the
// placeholder pack, page by page, in each strip activity.
#include "support/ActivityFixture.h"

#include "activities/back_spa/Back_spa_4.h"
#include "activities/hair_salon/hair_salon_5.h"
#include "activities/hair_spa/Hair_spa_3.h"
#include "activities/makeover/MakeOver_1.h"
#include "activities/makeup/MakeUp_2.h"
#include "activities/shell/Tool.h"
#include "activities/shell/ToolStrip.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Texture2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using salon::test::ActivityFixture;

constexpr int kSolidAlpha = 128;
// A texel is solid when every texel within this many of it is drawn, so a tap there lies
// well inside the picture, not on its anti-aliased rim.
constexpr int kSolidRadius = 2;
// A strip point farther than a fingertip (design points) from every drawn picture is empty
// strip.
constexpr float kEmptyMargin = 24.f;

bool drawn(const engine::Texture2D& t, int u, int v) {
    if (u < 0 || v < 0 || u >= t.width() || v >= t.height()) {
        return false;
    }
    const auto i = (static_cast<std::size_t>(v) * static_cast<std::size_t>(t.width()) +
                    static_cast<std::size_t>(u)) *
                       4 +
                   3;
    return t.pixels()[i] >= kSolidAlpha;
}

bool solid(const engine::Texture2D& t, int u, int v) {
    for (int dv = -kSolidRadius; dv <= kSolidRadius; ++dv) {
        for (int du = -kSolidRadius; du <= kSolidRadius; ++du) {
            if (!drawn(t, u + du, v + dv)) {
                return false;
            }
        }
    }
    return true;
}

// Texel (u, v) (top row first) to the window point of its centre.
engine::Vec2 windowPoint(const engine::Sprite& s, int u, int v) {
    const engine::Rect& r = s.getTextureRect();
    const float x = static_cast<float>(u) - r.origin.x + 0.5f;
    const float y = r.origin.y + r.size.height - static_cast<float>(v) - 0.5f;
    return s.convertToWorldSpace({x, y});
}

// Five taps inside the drawn picture: the solid texels nearest the centre of the drawn
// area's bounds and the four points a fifth of the way in from its corners.
std::vector<engine::Vec2> tapPoints(const engine::Sprite& s) {
    const engine::Texture2D* t = s.getTexture();
    if (!t) {
        return {};
    }
    const engine::Rect& r = s.getTextureRect();
    const int u0 = static_cast<int>(r.origin.x), v0 = static_cast<int>(r.origin.y);
    const int u1 = u0 + static_cast<int>(r.size.width), v1 = v0 + static_cast<int>(r.size.height);
    int bu0 = u1, bv0 = v1, bu1 = u0 - 1, bv1 = v0 - 1;
    for (int v = v0; v < v1; ++v) {
        for (int u = u0; u < u1; ++u) {
            if (drawn(*t, u, v)) {
                bu0 = std::min(bu0, u), bu1 = std::max(bu1, u);
                bv0 = std::min(bv0, v), bv1 = std::max(bv1, v);
            }
        }
    }
    if (bu1 < bu0) {
        return {};
    }
    const float w = static_cast<float>(bu1 - bu0), h = static_cast<float>(bv1 - bv0);
    const std::array<std::array<float, 2>, 5> aims{
        {{0.5f, 0.5f}, {0.2f, 0.2f}, {0.8f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}}};
    std::vector<engine::Vec2> points;
    for (const auto& aim : aims) {
        const float au = static_cast<float>(bu0) + aim[0] * w;
        const float av = static_cast<float>(bv0) + aim[1] * h;
        float best = 1e9f;
        int bu = -1, bv = -1;
        for (int v = bv0; v <= bv1; ++v) {
            for (int u = bu0; u <= bu1; ++u) {
                const float d = std::hypot(static_cast<float>(u) - au, static_cast<float>(v) - av);
                if (d < best && solid(*t, u, v)) {
                    best = d, bu = u, bv = v;
                }
            }
        }
        if (bu >= 0) {
            points.push_back(windowPoint(s, bu, bv));
        }
    }
    return points;
}

// What the player sees drawn over the strip: a mask of window points.
class DrawnMask {
public:
    DrawnMask(int w, int h) : m_w(w), m_h(h), m_cells(static_cast<std::size_t>(w * h)) {}
    void add(const engine::Sprite& s) {
        const engine::Texture2D* t = s.getTexture();
        if (!t || !s.isVisible() || s.getOpacity() == 0) {
            return;
        }
        const engine::Rect& r = s.getTextureRect();
        for (int v = static_cast<int>(r.origin.y); v < static_cast<int>(r.maxY()); ++v) {
            for (int u = static_cast<int>(r.origin.x); u < static_cast<int>(r.maxX()); ++u) {
                if (drawn(*t, u, v)) {
                    mark(windowPoint(s, u, v));
                }
            }
        }
    }
    // No drawn point within `margin` window points of p.
    bool emptyAround(engine::Vec2 p, float margin) const {
        const int m = static_cast<int>(std::ceil(margin));
        for (int y = static_cast<int>(p.y) - m; y <= static_cast<int>(p.y) + m; ++y) {
            for (int x = static_cast<int>(p.x) - m; x <= static_cast<int>(p.x) + m; ++x) {
                if (x >= 0 && y >= 0 && x < m_w && y < m_h &&
                    m_cells[static_cast<std::size_t>(y * m_w + x)]) {
                    return false;
                }
            }
        }
        return true;
    }

    bool anyAbove(float y) const {
        for (int row = std::max(0, static_cast<int>(std::ceil(y))); row < m_h; ++row) {
            for (int x = 0; x < m_w; ++x) {
                if (m_cells[static_cast<std::size_t>(row * m_w + x)]) {
                    return true;
                }
            }
        }
        return false;
    }

private:
    void mark(engine::Vec2 p) {
        // Scaled-up pictures leave gaps between texel centres: mark the texel's square.
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = static_cast<int>(p.x) + dx, y = static_cast<int>(p.y) + dy;
                if (x >= 0 && y >= 0 && x < m_w && y < m_h) {
                    m_cells[static_cast<std::size_t>(y * m_w + x)] = true;
                }
            }
        }
    }
    int m_w, m_h;
    std::vector<bool> m_cells;
};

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
    using F = ActivityFixture<Scene>;

    bool onScreen(engine::Vec2 p) const { return p.x >= 0 && p.y >= 0 && p.x < 768 && p.y < 1024; }

    // Taps five drawn points of every tool of the page in view, expecting that tool held.
    void tapTools(int page, Tally& tally) {
        const ToolShelf& shelf = this->scene->tools();
        for (const Tool* tool : shelf.bound()) {
            if (tool->def().page != page || !tool->sprite() || !tool->sprite()->isVisible()) {
                continue;
            }
            for (engine::Vec2 p : tapPoints(*tool->sprite())) {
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
