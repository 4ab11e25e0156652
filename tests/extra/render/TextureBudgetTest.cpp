#include "FrameCompare.h"
#include "RenderFixture.h"

#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Texture2D.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlTextureStore.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace {

using engine::sdl::SdlTextureStore;

// 10 by 10 pictures (400 bytes held each) in a store on a software renderer, with a
// budget of `pictures` of them.
class BudgetFixture : public ::testing::Test {
protected:
    static constexpr std::int64_t kPicture = 10 * 10 * 4;

    void SetUp() override {
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(m_surface, nullptr);
        m_renderer = SDL_CreateSoftwareRenderer(m_surface);
        ASSERT_NE(m_renderer, nullptr);
        for (std::size_t i = 0; i < m_textures.size(); ++i) {
            m_textures[i] = m_engine.solid("budget" + std::to_string(i), 10, 10,
                                           0x10203000u + std::uint32_t(i) * 0x100u + 0xffu);
            ASSERT_NE(m_textures[i], nullptr);
        }
    }
    void TearDown() override {
        m_store.reset();
        SDL_DestroyRenderer(m_renderer);
        SDL_FreeSurface(m_surface);
    }

    SdlTextureStore& store(std::int64_t pictures) {
        m_store = std::make_unique<SdlTextureStore>(m_renderer, SDL_PIXELFORMAT_ARGB8888,
                                                    pictures * kPicture);
        return *m_store;
    }
    const engine::Texture2D& tex(char name) const { return *m_textures[std::size_t(name - 'A')]; }
    // Draws the named pictures in one frame.
    void frame(const char* names) {
        for (const char* n = names; *n; ++n) {
            ASSERT_NE(m_store->picture(tex(*n)), nullptr);
        }
        m_store->endFrame();
    }
    // Whether drawing `name` again needs a new upload (it was dropped).
    bool dropped(char name) {
        const std::uint64_t before = m_store->uploads();
        m_store->picture(tex(name));
        return m_store->uploads() != before;
    }

    // The engine the textures live in (its own canvas is not used).
    salon::render_test::RenderFixture m_engine{{64.f, 64.f}};
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::array<engine::Texture2D*, 6> m_textures{};
    std::unique_ptr<SdlTextureStore> m_store;
};

struct OrderCase {
    const char* name;
    std::int64_t budget; // in pictures
    std::vector<const char*> frames;
    std::int64_t held; // pictures held after the last frame
    const char* kept;
    const char* gone;
};

class BudgetOrder : public BudgetFixture, public ::testing::WithParamInterface<OrderCase> {};

// Over budget the pictures drawn longest ago go first, whatever order they were made in;
// what the last two frames drew stays, even over budget, until a later frame makes a
// picture.
TEST_P(BudgetOrder, DropsTheLeastRecentlyDrawnButNeverTheLastTwoFrames) {
    const OrderCase& c = GetParam();
    SdlTextureStore& s = store(c.budget);
    for (const char* names : c.frames) {
        frame(names);
    }
    EXPECT_EQ(s.heldBytes(), c.held * kPicture);
    for (const char* n = c.kept; *n; ++n) {
        EXPECT_FALSE(dropped(*n)) << *n;
    }
    for (const char* n = c.gone; *n; ++n) {
        EXPECT_TRUE(dropped(*n)) << *n;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BudgetOrder,
    ::testing::Values(OrderCase{"LeastRecentFirst", 3, {"ABC", "A", "C", "D"}, 3, "ACD", "B"},
                      OrderCase{"LastTwoFramesOverBudget", 2, {"ABCD", "E"}, 5, "ABCDE", ""},
                      OrderCase{"CaughtUpByTheNextPicture", 2, {"ABCD", "E", "F"}, 2, "EF", "AD"},
                      OrderCase{"NoBudget", 0, {"AB", "C", "D"}, 2, "CD", "AB"}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// Resized copies count against the same budget: a texture's copies go before its upload
// (drawing a copy counts as drawing the texture), and an upload takes its copies with it.
TEST_F(BudgetFixture, CountsResizedCopiesAndDropsThemWithTheirTexture) {
    SdlTextureStore& s = store(4);
    const SDL_Rect whole{0, 0, 10, 10};
    ASSERT_NE(s.picture(tex('A')), nullptr);
    ASSERT_NE(s.scaledPicture(tex('A'), whole, 20, 10, false, false), nullptr); // two pictures
    s.endFrame();
    EXPECT_EQ(s.heldBytes(), 3 * kPicture);
    s.endFrame();

    ASSERT_NE(s.picture(tex('B')), nullptr);
    // A new copy of A brings its upload up to date; A's first copy, drawn longest ago, goes.
    ASSERT_NE(s.scaledPicture(tex('A'), whole, 10, 10, true, false), nullptr);
    EXPECT_EQ(s.heldBytes(), 3 * kPicture);
    EXPECT_EQ(s.dropped(), 1u);
    s.endFrame();
    frame("C");
    EXPECT_EQ(s.heldBytes(), 4 * kPicture);
    s.endFrame();

    frame("BCD"); // A and its last copy are the oldest
    EXPECT_EQ(s.heldBytes(), 3 * kPicture);
    EXPECT_EQ(s.dropped(), 3u);
    EXPECT_EQ(s.size(), 3u);
    EXPECT_TRUE(dropped('A'));
}

// Through the renderer: a budget far smaller than what the screens draw changes no pixel,
// however often pictures and copies are dropped and made again.
TEST(TextureBudget, FramesAreTheSameUnderATightBudget) {
    salon::render_test::RenderFixture f;
    engine::Scene* scene = engine::Scene::create();
    std::vector<engine::Sprite*> sprites;
    for (int i = 0; i < 6; ++i) {
        engine::Texture2D* t = f.texture("budget" + std::to_string(i), 60, 40, [i](int x, int y) {
            return std::uint32_t(x * 4 + i * 30) << 24 | std::uint32_t(y * 6) << 16 |
                   std::uint32_t(i * 40) << 8 | (x + y < 20 ? 0x80u : 0xffu);
        });
        engine::Sprite* sprite = engine::Sprite::createWithTexture(t);
        sprite->setPosition(120.f + 100.f * float(i % 3), 200.f + 300.f * float(i / 3));
        sprite->setScale(2.5f);
        scene->addChild(sprite);
        sprites.push_back(sprite);
    }
    f.run(scene);
    SdlTextureStore& store = f.canvas().renderer().textures();
    ASSERT_TRUE(store.prescales());
    // One upload and one copy: 60 by 40 and 150 by 100 pixels; three textures' worth.
    const std::int64_t perTexture = (60 * 40 + 150 * 100) * 4;
    store.setBudgetBytes(3 * perTexture);

    for (int round = 0; round < 8; ++round) {
        // Two, then four sprites in view; scales change so copies are made again.
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            sprites[i]->setVisible((i + std::size_t(round)) % 3 != 0 || round % 2 == 0);
            sprites[i]->setScale(round % 4 < 2 ? 2.5f : 1.5f);
        }
        const engine::Image kept = f.render();
        engine::sdl::OffscreenCanvas fresh(f.canvas().width(), f.canvas().height());
        EXPECT_EQ(salon::render_test::meanAbsDiff(kept, fresh.render(scene)), 0.0)
            << "round " << round;
    }
    EXPECT_GT(store.dropped(), 0u);
}

} // namespace
