/*
 * Runs particle systems inside an engine harness and checks what they emit, load, log and journal.
 * The usual path is to write a plist into a temporary asset folder, create a system from it by
 * name, add it to the running scene, step the virtual clock, then look at counts, warnings or
 * positions. The clock makes sixty frames a second, so expected counts follow from rate times
 * frames. Nothing is emitted until the system is in the running scene. A finished system may
 * remove itself and be freed, so tests that look at one after its removal hold a RefPtr or a
 * WeakPtr.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/WeakPtr.h"
#include "engine/nodes/Scene.h"
#include "engine/particles/ParticleFileParser.h"
#include "engine/particles/PlistFixture.h"
#include "engine/textures/Texture2D.h"
#include "support/Harness.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <zlib.h>

#include <cmath>
#include <sstream>

using namespace engine;
using namespace particles_test;
using salon::test::Harness;
using salon::test::TempDir;

namespace {

// A harness whose first asset folder is a temporary one the test writes particle files to.
struct SystemFixture : ::testing::Test {
    // Declared before the harness because members are built in declaration order and the harness
    // takes dir.str(). At teardown the harness goes first, then the folder it reads from.
    TempDir dir;
    Harness h{{768.f, 1024.f}, {dir.str()}};
    Scene* scene = nullptr;

    void SetUp() override {
        scene = Scene::create();
        h.runScene(scene);
    }

    void write(const std::string& name, const std::string& text) { dir.writeFile(name, text); }

    // Parses the whole journal text again on each call and returns copies of the matching events,
    // so a result taken earlier does not grow; call it again after more has happened. A line that
    // is not JSON throws and fails the test.
    std::vector<nlohmann::json> journal(const std::string& ev) {
        std::vector<nlohmann::json> out;
        std::istringstream in(h.journalText());
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line);
            // On a non-const object operator[] adds a null for a missing key, so an event without
            // "ev" compares unequal and is passed over.
            if (j["ev"] == ev) {
                out.push_back(j);
            }
        }
        return out;
    }
};

// The emission rate follows from the first two arguments as maxParticles / life: 60 with a life of
// 1 s gives 60 a second, 40 with 0.5 s gives 80. A duration of -1 emits forever, while a positive
// one makes a burst that ends.
Entries steady(int maxParticles, double life, double duration) {
    return {{"maxParticles", integer(maxParticles)},
            {"particleLifespan", real(life)},
            {"duration", real(duration)},
            {"startParticleSize", real(8)}};
}

// Looks at direct children only; a grandchild is not found.
bool isChild(Node* parent, Node* child) {
    const auto& c = parent->getChildren();
    return std::find(c.begin(), c.end(), child) != c.end();
}

// Standard base64 with padding. The single byte 0x4D (01001101) gives 010011 = 19, 'T', then the
// two bits left over are filled up to 010000 = 16, 'Q', and the result is "TQ==". Empty input
// gives an empty string.
std::string base64(const std::vector<std::uint8_t>& in) {
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::uint32_t acc = 0;
    int bits = 0;
    for (std::uint8_t b : in) {
        // Old bits shifted out at the top of the accumulator do no harm: at most 4 bits wait from
        // earlier bytes, so with the new byte only the low 12 bits matter.
        acc = (acc << 8) | b;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out += abc[(acc >> bits) & 63];
        }
    }
    // Two or four bits remain when the input length is not a multiple of three; they become the
    // high bits of one last character.
    if (bits > 0) {
        out += abc[(acc << (6 - bits)) & 63];
    }
    while (out.size() % 4) {
        out += '=';
    }
    return out;
}

std::vector<std::uint8_t> gzip(const std::vector<std::uint8_t>& in) {
    // Zeroing the struct leaves the allocator fields null, which tells zlib to use its own.
    z_stream zs{};
    // 15 is the largest window (32 KB), and adding 16 makes zlib write a gzip header and trailer
    // instead of its own wrapper.
    deflateInit2(&zs, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // With the whole bound available as output, one deflate call with Z_FINISH can complete the
    // stream, so no loop is needed.
    std::vector<std::uint8_t> out(deflateBound(&zs, in.size()) + 32);
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

} // namespace

TEST_F(SystemFixture, EmitsItsRateOnTheVirtualClockAndStaysWithinCapacity) {
    write("steady.plist", plist(steady(60, 1.0, -1)));
    ParticleSystem* ps = ParticleSystem::create("steady.plist");
    scene->addChild(ps, 5);
    EXPECT_FLOAT_EQ(ps->getEmissionRate(), 60.f);
    // Keeps the peak over all frames, since an overshoot that has fallen back by the last frame
    // would not show in the final count.
    std::size_t most = 0;
    for (int i = 0; i < 180; ++i) {
        h.stepFrames(1);
        most = std::max(most, ps->particleCount());
    }
    EXPECT_LE(most, 60u);
    // One short of full is allowed, as a particle may have died in this frame before its successor
    // is born.
    EXPECT_GE(ps->particleCount(), 59u);
    EXPECT_TRUE(ps->isActive());
    EXPECT_FALSE(ps->isAutoRemoveOnFinish());
    EXPECT_TRUE(h.warnings().empty());
}

TEST_F(SystemFixture, BurstStopsAfterItsDurationAndRemovesItselfWhenItsParticlesDie) {
    write("burst.plist", plist(steady(40, 0.5, 0.1))); // 80 a second for 0.1 s
    // The scene lets go of the system when it finishes; this reference keeps it alive for the
    // checks made after that.
    RefPtr<ParticleSystem> ps = ParticleSystem::create("burst.plist");
    scene->addChild(ps.get());
    EXPECT_TRUE(ps->isAutoRemoveOnFinish());

    // Five frames are 0.083 s, still inside the 0.1 s of emission; two more make 0.117 s, just
    // past it.
    h.stepFrames(5);
    EXPECT_TRUE(ps->isActive());
    h.stepFrames(2);
    EXPECT_FALSE(ps->isActive());
    const std::size_t born = ps->particleCount();
    // 80 a second for 0.1 s is 8; the margin covers emission that starts and ends on whole frames.
    EXPECT_NEAR(double(born), 8.0, 2.0);

    // The last particles, born about 0.1 s in, live 0.5 s; the system goes with them.
    int frames = 7;
    // The loop ends when the system leaves the scene, and the cap of 600 frames (10 s) stops the
    // test from hanging if it never does. Inside it the count must stay above zero, so an empty
    // system may not linger even for one frame.
    while (isChild(scene, ps.get()) && frames < 600) {
        EXPECT_GT(ps->particleCount(), 0u) << "frame " << frames;
        h.stepFrames(1);
        ++frames;
    }
    // 0.1 s of emission plus 0.5 s of life is 0.6 s, or 36 frames.
    EXPECT_NEAR(frames, 36, 2);
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_EQ(ps->getParent(), nullptr);
}

// Sets three systems side by side: a burst told to stay, an endless one told to go, and an endless
// one left at its default. Once all have run dry, only the second may be missing from the scene.
TEST_F(SystemFixture, AutoRemoveCanBeSwitchedEitherWay) {
    write("burst.plist", plist(steady(40, 0.5, 0.1)));
    write("forever.plist", plist(steady(40, 0.5, -1)));

    ParticleSystem* kept = ParticleSystem::create("burst.plist");
    kept->setAutoRemoveOnFinish(false);
    ParticleSystem* stopped = ParticleSystem::create("forever.plist");
    stopped->setAutoRemoveOnFinish(true);
    ParticleSystem* foreverStopped = ParticleSystem::create("forever.plist");
    for (ParticleSystem* ps : {kept, stopped, foreverStopped}) {
        scene->addChild(ps);
    }
    // Ten frames are 0.167 s, so the burst has already ended by itself while the two endless
    // systems are still emitting.
    h.stepFrames(10);
    stopped->stopSystem();
    foreverStopped->stopSystem();
    // Stopping ends emission only; particles already born live out their 0.5 s, which this second
    // outlasts.
    h.stepSeconds(1.0);

    EXPECT_TRUE(kept->isFinished());
    EXPECT_TRUE(isChild(scene, kept));
    EXPECT_TRUE(isChild(scene, foreverStopped)) << "runs forever: not removed by default";
    EXPECT_TRUE(foreverStopped->isFinished());
    // `stopped` was released with its removal; only its absence can be checked.
    EXPECT_EQ(scene->getChildrenCount(), 2u);

    // A kept system starts over on reset.
    kept->resetSystem();
    // At 80 a second one frame is worth 1.33 particles, so a single frame is enough to see the
    // first one.
    h.stepFrames(1);
    EXPECT_TRUE(kept->isActive());
    EXPECT_GT(kept->particleCount(), 0u);
}

// The guard a scene keeps on a system that may remove itself: once it is gone, the handle
// says so instead of dangling.
TEST_F(SystemFixture, AWeakHandleOfASystemThatRemovedItselfIsEmpty) {
    write("burst.plist", plist(steady(40, 0.5, 0.1)));
    // The weak pointer keeps nothing alive, so from here on the burst depends on the scene's hold
    // on it, and ends when the scene drops it.
    WeakPtr<ParticleSystem> burst = ParticleSystem::create("burst.plist");
    scene->addChild(burst.get());
    h.stepFrames(5);
    ASSERT_TRUE(burst);
    // The burst needs about 0.6 s in all, emission and last particle together, so it is gone well
    // within this second.
    h.stepSeconds(1.0);
    EXPECT_EQ(burst.get(), nullptr);
    EXPECT_TRUE(burst.expired());
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(SystemFixture, OnlyRunsWhileInTheRunningScene) {
    write("steady.plist", plist(steady(60, 1.0, -1)));
    RefPtr<ParticleSystem> ps = ParticleSystem::create("steady.plist");
    Node* offstage = Node::create();
    offstage->addChild(ps.get());
    // This node is in no scene and has no parent, so a reference has to hold it while frames are
    // stepped.
    RefPtr<Node> keepOffstage = offstage;
    h.stepFrames(30);
    EXPECT_EQ(ps->particleCount(), 0u);

    // The system must leave its old parent before it can be given a new one.
    ps->removeFromParent();
    scene->addChild(ps.get());
    h.stepFrames(30);
    const auto count = ps->particleCount();
    // One particle is born per frame at this rate and none has reached its 1 s life yet, so the
    // count equals the frames spent in the scene. The 30 offstage frames must not be made up for.
    EXPECT_NEAR(double(count), 30.0, 1.0);

    // Removed with cleanup and added again: it goes on where it was.
    ps->removeFromParent();
    h.stepFrames(30);
    // Frames spent outside the scene neither add particles nor age them, so the count has to be
    // exactly the same.
    EXPECT_EQ(ps->particleCount(), count);
    scene->addChild(ps.get());
    h.stepFrames(10);
    // 30 frames before and 10 after make 40, still short of the 60 at which the first particle
    // dies.
    EXPECT_NEAR(double(ps->particleCount()), 40.0, 1.0);
}

TEST_F(SystemFixture, UnreadableFilesGiveAnEmptySystemAndOneWarning) {
    // Cut off before its closing tags. Of the four names below, missing.plist is left unwritten on
    // purpose, to cover a file that does not exist.
    write("broken.plist", "<plist><dict><key>maxParticles</key><integer>5</integer>");
    write("notaplist.plist", "<html/>");
    write("empty.plist", "");
    for (const char* name : {"missing.plist", "broken.plist", "notaplist.plist", "empty.plist"}) {
        // Warnings pile up over the loop, so each name is measured against the count before it.
        const auto before = h.warnings().size();
        ParticleSystem* ps = ParticleSystem::create(name);
        scene->addChild(ps);
        h.stepFrames(60);
        EXPECT_EQ(ps->particleCount(), 0u) << name;
        EXPECT_FALSE(ps->isActive()) << name;
        EXPECT_TRUE(ps->isFinished()) << name;
        EXPECT_TRUE(isChild(scene, ps)) << name << ": the game may still hold it";
        EXPECT_EQ(ps->file(), name);
        // Checked after 60 frames, so this also rules out a warning repeated on each frame.
        ASSERT_EQ(h.warnings().size(), before + 1) << name;
        EXPECT_NE(h.warnings().back().find(name), std::string::npos);
    }
}

TEST_F(SystemFixture, AFileOverTheSizeLimitIsRefusedUnread) {
    write("huge.plist", "");
    // resize_file needs an existing file, hence the empty write first. It grows the file to 1 <<
    // 30 bytes (1 GiB) without the test having to write that much.
    std::filesystem::resize_file(dir.path() / "huge.plist", std::uintmax_t(1) << 30);
    ParticleSystem* ps = ParticleSystem::create("huge.plist");
    EXPECT_EQ(ps->getTotalParticles(), 0);
    ASSERT_EQ(h.warnings().size(), 1u);
    EXPECT_NE(h.warnings()[0].find("huge.plist"), std::string::npos);
    EXPECT_NE(h.warnings()[0].find("larger than " +
                                   std::to_string(ParticleFileParser::kMaxFileBytes) + " bytes"),
              std::string::npos)
        << h.warnings()[0];
}

TEST_F(SystemFixture, UnusableValuesAreNamedInOneWarning) {
    Entries e = steady(1000000, 1.0, -1);
    e.push_back({"speed", string("fast")});
    // The value is given as finished XML, since this entry needs the text "nan" in an element that
    // should hold a number.
    e.push_back({"angle", "<real>nan</real>"});
    write("odd.plist", plist(e));
    ParticleSystem* ps = ParticleSystem::create("odd.plist");
    // Three bad values, one warning: the problems of a file are gathered and reported together.
    ASSERT_EQ(h.warnings().size(), 1u);
    const std::string w = h.warnings()[0];
    for (const char* key : {"maxParticles", "speed", "angle"}) {
        EXPECT_NE(w.find(key), std::string::npos) << w;
    }
    // The count is cut to the limit instead of being refused, so the system still runs.
    EXPECT_EQ(ps->getTotalParticles(), ParticleConfig::kMaxParticlesLimit);
    EXPECT_TRUE(ps->isActive());
}

TEST_F(SystemFixture, HugeParticlesAreClampedWithOneWarningNamingTheFile) {
    Entries e = steady(50, 1.0, -1);
    // steady() already lists startParticleSize as 8, so the key is there twice. The warning
    // expected for it below holds only if the later entry wins.
    e.push_back({"startParticleSize", real(1e8)});
    e.push_back({"finishParticleSize", real(2e9)});
    write("giant.plist", plist(e));
    ParticleSystem* ps = ParticleSystem::create("giant.plist");
    scene->addChild(ps);
    h.stepFrames(30);
    ASSERT_EQ(h.warnings().size(), 1u);
    const std::string w = h.warnings()[0];
    for (const char* word : {"giant.plist", "startParticleSize", "finishParticleSize", "clamped"}) {
        EXPECT_NE(w.find(word), std::string::npos) << w;
    }
    ASSERT_GT(ps->particleCount(), 0u);
    for (std::size_t i = 0; i < ps->particleCount(); ++i) {
        EXPECT_LE(ps->particles().size[i], ParticleConfig::kMaxParticleSize);
    }
}

// A radius emitter spinning at 1e30 degrees a second would overflow the emitter's
// whole-turn arithmetic (float to int); clamped, its particles keep circling.
TEST_F(SystemFixture, AHugeSpinIsClampedAndItsParticlesStayOnTheirCircle) {
    Entries e = steady(50, 1.0, -1);
    e.push_back({"emitterType", integer(1)});
    // With equal outer and inner radius a particle keeps its distance of 100 for life and only its
    // angle changes, so any drift from the circle comes from the spin.
    e.push_back({"maxRadius", real(100)});
    e.push_back({"minRadius", real(100)});
    e.push_back({"rotatePerSecond", real(1e30)});
    e.push_back({"rotatePerSecondVariance", real(1e30)});
    write("spin.plist", plist(e));
    ParticleSystem* ps = ParticleSystem::create("spin.plist");
    scene->addChild(ps);
    h.stepFrames(30);
    ASSERT_EQ(h.warnings().size(), 1u);
    EXPECT_NE(h.warnings()[0].find("rotatePerSecond"), std::string::npos) << h.warnings()[0];
    ASSERT_GT(ps->particleCount(), 0u);
    for (std::size_t i = 0; i < ps->particleCount(); ++i) {
        const ParticleArrays& p = ps->particles();
        EXPECT_NEAR(std::hypot(p.x[i], p.y[i]), 100.0, 0.1) << i;
    }
}

// Looks at where a texture may come from. The name in the plist is tried beside the plist first,
// the embedded picture is the fallback, and of a foreign absolute path only the last part counts,
// so "/Users/x/Desktop/dot.png" finds fx/dot.png.
TEST_F(SystemFixture, TexturesComeFromBesideTheFileOrFromTheFileItself) {
    // The three pictures are 6, 3 and 7 pixels wide, so the width alone tells which one was
    // loaded; 7 must never turn up.
    const auto png = salon::test::makePng(6, 4, 0x00ff00ffu);
    // Embedded pictures are compressed first and then turned into text, so a reader has to undo
    // the two steps in reverse.
    const std::string embedded = base64(gzip(png));
    std::filesystem::create_directories(dir.path() / "fx");
    salon::test::writePng(dir.path() / "fx", "dot.png", 3, 5);
    // Lies in the asset root, one level above the plists in fx, which is just where
    // "../secret.png" would lead.
    salon::test::writePng(dir.path(), "secret.png", 7, 7);

    const struct {
        const char* name;
        Entries entries;
        int width; // 0: no texture
    } cases[] = {
        {"embedded only", {{"textureImageData", string(embedded)}}, 6},
        {"file beside it wins",
         {{"textureFileName", string("dot.png")}, {"textureImageData", string(embedded)}},
         3},
        {"missing file, embedded copy",
         {{"textureFileName", string("gone.png")}, {"textureImageData", string(embedded)}},
         6},
        {"designer's absolute path", {{"textureFileName", string("/Users/x/Desktop/dot.png")}}, 3},
        // Names from a file cannot climb out of the asset folders.
        {"climbing", {{"textureFileName", string("../secret.png")}}, 0},
        {"absolute elsewhere",
         {{"textureFileName", string((dir.path() / "secret.png").string())}},
         0},
        {"none", {}, 0},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string file = "fx/t" + std::to_string(n++) + ".plist";
        write(file, plist(c.entries));
        ParticleSystem* ps = ParticleSystem::create(file);
        if (c.width == 0) {
            EXPECT_EQ(ps->getTexture(), nullptr) << c.name;
        } else {
            ASSERT_NE(ps->getTexture(), nullptr) << c.name;
            EXPECT_EQ(ps->getTexture()->width(), c.width) << c.name;
        }
    }
}

TEST_F(SystemFixture, SnowFallsFromTheTopOfTheWindowForever) {
    ParticleSystem* snow = ParticleSystem::createSnow(200);
    scene->addChild(snow);
    EXPECT_EQ(snow->getTotalParticles(), 200);
    EXPECT_FALSE(snow->isAutoRemoveOnFinish());
    EXPECT_EQ(snow->getDuration(), ParticleConfig::kForever);
    EXPECT_NEAR(snow->getPositionY(), 1024.f, 20.f);

    Texture2D* dot = snow->getTexture();
    ASSERT_NE(dot, nullptr);
    // Pixels are four bytes each with alpha last: for a width of 8, (1, 2) is at (2 * 8 + 1) * 4 +
    // 3 = 71.
    const auto alphaAt = [dot](int x, int y) {
        return dot->pixels()[static_cast<std::size_t>((y * dot->width() + x) * 4 + 3)];
    };
    EXPECT_GT(alphaAt(dot->width() / 2, dot->height() / 2), 240);
    EXPECT_EQ(alphaAt(0, 0), 0);
    EXPECT_EQ(dot->pixels()[0], 255); // white

    h.stepSeconds(3.0);
    ASSERT_GT(snow->particleCount(), 0u);
    for (std::size_t i = 0; i < snow->particleCount(); ++i) {
        const Particle p = snow->particles().at(i);
        EXPECT_LT(p.dir.y, 0.f);
        EXPECT_EQ(p.color, (Color4F{1.f, 1.f, 1.f, 1.f}));
        const Vec2 at = snow->particlePosition(i);
        // The system sits at the top of the window and falling lowers y, so in its own space
        // flakes are below zero.
        EXPECT_LT(at.y, 0.f); // below where it started, in the system's own space
        EXPECT_LE(std::fabs(at.x), 768.f / 2 + 100.f);
    }
    // Another snow system shares the generated picture.
    EXPECT_EQ(ParticleSystem::createSnow(1)->getTexture(), dot);
}

TEST_F(SystemFixture, OneFlakeClippingShowsAtOnceAndGoesAway) {
    RefPtr<ParticleSystem> clip = ParticleSystem::createSnow(1);
    clip->setPosition(300.f, 400.f);
    clip->setGravity({-300.f, -400.f});
    clip->setDuration(2.f);
    clip->setScale(3.f);
    scene->addChild(clip.get(), 4);
    // Snow starts out endless and stays in the scene; giving it a finite duration is enough to
    // make it remove itself, with no call to setAutoRemoveOnFinish.
    EXPECT_TRUE(clip->isAutoRemoveOnFinish());
    // One frame must be enough. With a capacity of one, a rate of capacity over life would
    // otherwise leave the screen empty for a whole flake life.
    h.stepFrames(1);
    EXPECT_EQ(clip->particleCount(), 1u);
    h.stepSeconds(2.0);
    EXPECT_FALSE(clip->isActive());
    h.stepSeconds(61.0); // past the longest flake life
    EXPECT_EQ(clip->getParent(), nullptr);
}

TEST_F(SystemFixture, JournalsOnceWhenFirstPlaced) {
    write("burst.plist", plist(steady(10, 1.0, -1)));
    RefPtr<ParticleSystem> ps = ParticleSystem::create("burst.plist");
    // Must come before addChild, as the event is written on placing and records the position of
    // that moment.
    ps->setPosition(120.f, 340.f);
    EXPECT_TRUE(journal("particle").empty()) << "nothing known of the place yet";
    scene->addChild(ps.get(), 5000);
    auto events = journal("particle");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["file"], "burst.plist");
    EXPECT_EQ(events[0]["x"], 120.0);
    EXPECT_EQ(events[0]["y"], 340.0);
    EXPECT_EQ(events[0]["z"], 5000);

    // Adding the same system again, even at another z, writes no second event.
    ps->removeFromParent();
    scene->addChild(ps.get(), 1);
    EXPECT_EQ(journal("particle").size(), 1u);

    scene->addChild(ParticleSystem::createSnow(5), 2);
    events = journal("particle");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1]["file"], "");
}

TEST_F(SystemFixture, PositionTypeDecidesWhetherLiveParticlesFollowTheSystem) {
    ParticleConfig c;
    c.maxParticles = 1;
    c.particleLifespan = 10.f;
    // One particle with a 10 s life, in a system that holds only one, stays the same particle at
    // index 0 through all the moves below.
    c.duration = 0.f;
    const struct {
        PositionType type;
        Vec2 expected; // the particle, in the system's space, after the move
    } cases[] = {
        {PositionType::Free, {-100.f, 0.f}},
        {PositionType::Relative, {-100.f, 0.f}},
        {PositionType::Grouped, {0.f, 0.f}},
    };
    for (const auto& k : cases) {
        Node* holder = Node::create();
        holder->setPosition(50.f, 50.f);
        scene->addChild(holder);
        c.positionType = k.type;
        ParticleSystem* ps = ParticleSystem::createWithConfig(c);
        ps->setPosition(200.f, 200.f);
        holder->addChild(ps);
        h.stepFrames(2);
        ASSERT_EQ(ps->particleCount(), 1u);
        // The system moves 100 to the right. A particle that stays behind is then at -100 in the
        // system's space, and a grouped one moves along and stays at 0.
        ps->setPosition(300.f, 200.f);
        const Vec2 at = ps->particlePosition(0);
        EXPECT_NEAR(at.x, k.expected.x, 1e-3f) << int(k.type);
        EXPECT_NEAR(at.y, k.expected.y, 1e-3f) << int(k.type);

        // Moving the parent: only a free particle stays put in the world.
        holder->setPosition(80.f, 50.f);
        const Vec2 moved = ps->particlePosition(0);
        // The parent moves by 80 - 50 = 30. A free particle ends up at -100 - 30 = -130, a
        // relative one stays at -100 and a grouped one at 0.
        EXPECT_NEAR(moved.x, k.expected.x - (k.type == PositionType::Free ? 30.f : 0.f), 1e-3f)
            << int(k.type);
    }
}

TEST(ParticleSystemDeterminism, SameSeedSameParticles) {
    ParticleConfig c;
    c.maxParticles = 30;
    c.particleLifespan = 1.f;
    c.speed = 60.f;
    c.speedVariance = 50.f;
    c.angleVariance = 180.f;
    c.startParticleSizeVariance = 5.f;
    // Each run builds its own engine and destroys it on return, so the seed is the only thing that
    // differs between runs.
    const auto runOnce = [&c](std::uint64_t seed) {
        Harness h;
        // Seeded before the system exists, so that no random number is drawn from another state.
        h.engine().random().seed(seed);
        Scene* scene = Scene::create();
        h.runScene(scene);
        ParticleSystem* ps = ParticleSystem::createWithConfig(c);
        scene->addChild(ps);
        h.stepFrames(40);
        std::vector<float> out;
        for (std::size_t i = 0; i < ps->particleCount(); ++i) {
            out.push_back(ps->particles().x[i]);
            out.push_back(ps->particles().size[i]);
        }
        return out;
    };
    const auto a = runOnce(7);
    // Two empty lists would be equal too, so the comparison below means something only if
    // particles were born.
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, runOnce(7));
    EXPECT_NE(a, runOnce(8));
}
