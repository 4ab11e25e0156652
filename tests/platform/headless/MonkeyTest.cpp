// The monkey and the soak on a small game of their own: a start screen leading to a select
// screen with two activities, one of which can be made to leak nodes or to log an
// assertion. They must find their way through it and catch each fault.
#include "platform/headless/Monkey.h"
#include "platform/headless/ScriptPlayer.h"
#include "platform/headless/Soak.h"

#include "engine/core/Log.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/TextureCache.h"
#include "engine/touch/Touch.h"
#include "support/Harness.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine::headless {
namespace {

// What the fixture game does wrong, if anything.
struct Faults {
    bool leak = false;      // ActA gains a node on every touch, kept across its visits
    bool assertion = false; // ActB logs an assertion on its back key
};

// Global because screen() builds screens from a name alone; Game sets it before the first screen
// exists.
Faults g_faults;
// Lives outside the screens, so the count survives when ActA is replaced and entered again.
int g_leaked = 0;

// Declared ahead because the handlers of Screen call it, while its body needs the complete Screen.
Scene* screen(const std::string& name);

// One screen: named pictures that lead to other screens when touched, the back key to
// another, and the faults above.
class Screen : public Layer {
public:
    Screen(std::string name, std::map<std::string, std::string> links, std::string back)
        : m_name(std::move(name)), m_links(std::move(links)), m_back(std::move(back)) {}

    // The only way the engine learns a screen's name, which the tests then look for in the
    // reports.
    std::string className() const override { return m_name; }

    void build() {
        setTouchEnabled(true);
        setKeypadEnabled(true);
        float y = 200;
        // The map is sorted by picture, so on Select home sits at y 200, icon a at 400 and icon b
        // at 600. The pictures are 80 high, so no two overlap.
        for (const auto& [picture, target] : m_links) {
            Sprite* s = Sprite::createWithTexture(texture(picture));
            s->setPosition(384, y);
            y += 200;
            addChild(s);
            m_buttons.emplace_back(s, target);
        }
        // Something to play with that leads nowhere.
        Sprite* toy = Sprite::createWithTexture(texture("toy"));
        toy->setPosition(600, 900);
        addChild(toy);
        // Puts back what earlier visits leaked: after five touches in ActA, the next visit starts
        // with five extra nodes. Without this each visit would start afresh and the growth would
        // vanish with the old scene.
        if (m_name == "ActA" && g_faults.leak) {
            for (int i = 0; i < g_leaked; ++i) {
                addChild(Node::create());
            }
        }
    }

    void onTouchesBegan(const std::vector<Touch*>& touches) override {
        const Vec2 at = touches.front()->getLocation();
        // Leaks before looking at the buttons, so a touch on empty space counts too.
        if (m_name == "ActA" && g_faults.leak) {
            ++g_leaked;
            addChild(Node::create());
        }
        // The first button hit wins, and returning at once keeps one touch from asking for two
        // scenes.
        for (const auto& [button, target] : m_buttons) {
            if (button->boundingBox().containsPoint(at)) {
                Engine::current().director().replaceScene(screen(target));
                return;
            }
        }
    }

    void onBackKey() override {
        // The fault only logs and the way back still works, so nothing but the log gives it away.
        if (m_name == "ActB" && g_faults.assertion) {
            log("Assertion `tool != nullptr' failed");
        }
        // Start has no way back, so its back key does nothing.
        if (!m_back.empty()) {
            Engine::current().director().replaceScene(screen(m_back));
        }
    }

private:
    // The pixels are the same for every picture; only the key tells them apart.
    static Texture2D* texture(const std::string& key) {
        TextureCache& cache = Engine::current().textureCache();
        return cache.addImageData(key, salon::test::makePng(120, 80, 0x4080c0ffu));
    }

    std::string m_name;
    std::map<std::string, std::string> m_links; // picture -> screen
    std::string m_back;
    // Filled by build() with sprites that are also children of this layer.
    std::vector<std::pair<Sprite*, std::string>> m_buttons;
};

Scene* screen(const std::string& name) {
    // Each entry holds the links by picture, then the target of the back key. A name that is not
    // listed makes at() throw.
    static const std::map<std::string, std::pair<std::map<std::string, std::string>, std::string>>
        game = {
            {"Start", {{{"play", "Select"}}, ""}},
            {"Select", {{{"icon a", "ActA"}, {"icon b", "ActB"}, {"home", "Start"}}, "Start"}},
            {"ActA", {{}, "Select"}},
            {"ActB", {{}, "Select"}},
        };
    const auto& [links, back] = game.at(name);
    auto* layer = new Screen(name, links, back);
    layer->autorelease();
    layer->build();
    Scene* scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

struct Game {
    // The faults and the leak count are set before the player starts, since the first screen may
    // already read them.
    explicit Game(Faults faults) {
        g_faults = faults;
        g_leaked = 0;
        ScriptPlayer::Setup setup;
        // Opens Start only when no scene is running, so a repeated call keeps the current screen.
        // It captures this, so a Game must stay where it was constructed.
        setup.host.rendererInit = [this](int, int) {
            if (!h.runningScene()) {
                h.runScene(screen("Start"));
            }
        };
        player.emplace(h.engine(), std::move(setup));
        player->start();
    }
    // Clears the faults so that they don't reach a later test.
    ~Game() { g_faults = {}; }

    // Declared before the player, which was given this harness's engine, so the player is
    // destroyed first.
    salon::test::Harness h;
    std::optional<ScriptPlayer> player;
};

// Runs `body` with standard error captured; returns what it wrote.
std::string stderrOf(const std::function<void()>& body) {
    ::testing::internal::CaptureStderr();
    body();
    return ::testing::internal::GetCapturedStderr();
}

struct MonkeyCase {
    const char* name;
    Faults faults;
    bool holds;
    // Text that must appear in the captured standard error.
    const char* says;
};

class MonkeyOnTheFixture : public ::testing::TestWithParam<MonkeyCase> {};

TEST_P(MonkeyOnTheFixture, FindsEveryScreenAndCatchesEachFault) {
    const MonkeyCase& c = GetParam();
    Game game(c.faults);
    bool held = false;
    const std::string err = stderrOf([&] {
        // The 6000 and the 3 come back in the failure message as --monkey 6000 --seed 3, so a
        // failed run can be repeated exactly.
        Monkey monkey(game.h.engine(), *game.player, nullptr, {6000, 3, 0, 600});
        held = monkey.run();
    });
    EXPECT_EQ(held, c.holds) << err;
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
    // A run that holds must also prove that it entered all four screens, or a monkey stuck on
    // Start would pass.
    if (c.holds) {
        for (const char* name : {"Start ", "Select ", "ActA ", "ActB "}) {
            EXPECT_NE(err.find(name), std::string::npos) << name << " never entered:\n" << err;
        }
    } else {
        EXPECT_NE(err.find("run again with --monkey 6000 --seed 3"), std::string::npos) << err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, MonkeyOnTheFixture,
    ::testing::Values(MonkeyCase{"sound", {}, true, "every check held"},
                      MonkeyCase{"leak", {true, false}, false, "node count of ActA keeps growing"},
                      MonkeyCase{"assertion",
                                 {false, true},
                                 false,
                                 "log reports an assertion: Assertion `tool != nullptr' failed"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Soak, FindsTheActivitiesFromTheSelectScreenAndCatchesTheOneThatGrows) {
    for (const bool leak : {false, true}) {
        SCOPED_TRACE(leak ? "leaking" : "sound");
        // A new Game for each pass sets the leak count back to zero.
        Game game({leak, false});
        bool held = false;
        const std::string err = stderrOf([&] {
            Soak soak(game.h.engine(), *game.player, {8, 5, 600});
            held = soak.run();
        });
        EXPECT_EQ(held, !leak) << err;
        // Select also has a picture leading home to Start, which must not be counted as an
        // activity.
        EXPECT_NE(err.find("2 activities: ActA ActB"), std::string::npos) << err;
        // Expected in both passes: a leak in ActA must not spoil the verdict on ActB.
        EXPECT_NE(err.find("ActB: steady after 8 simulated minutes"), std::string::npos) << err;
        EXPECT_NE(err.find(leak ? "ActA: FAILED" : "ActA: steady"), std::string::npos) << err;
        EXPECT_NE(err.find("ActA minute 8:"), std::string::npos) << err;
    }
}

} // namespace
} // namespace engine::headless
