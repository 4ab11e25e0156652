/*
 * Checks two static front ends by their effect on the engine: QelSound against the fixture's audio
 * player, QelNavigation against the director's running scene. Effects are addressed by the handle
 * playEffect returns, while music has a single track and needs none. Scene changes are read only
 * after a frame has run, and a child that counts its own instances shows whether the replaced
 * scene was really destroyed.
 */
#include "app/AppFixture.h"
#include "toolkit/QelNavigation.h"
#include "toolkit/QelSound.h"

#include <gtest/gtest.h>

namespace {

using salon::test::AppFixture;

TEST(QelSound, DrivesTheAudioPlayer) {
    AppFixture app;
    const unsigned once = QelSound::playEffect("selection button.mp3");
    // The second argument asks for looping; the call above leaves it out and must play once.
    const unsigned looping = QelSound::playEffect("apply cream.mp3", true);
    EXPECT_NE(once, 0u);
    EXPECT_TRUE(app.audio->isEffectLooping("apply cream.mp3"));
    EXPECT_FALSE(app.audio->isEffectLooping("selection button.mp3"));
    QelSound::pauseEffect(looping);
    EXPECT_TRUE(app.audio->isEffectPaused("apply cream.mp3"));
    QelSound::resumeEffect(looping);
    EXPECT_FALSE(app.audio->isEffectPaused("apply cream.mp3"));
    QelSound::stopAllEffects();
    // Asked by handle, because the stop has to end this very playback and not just pause it.
    EXPECT_FALSE(app.audio->isEffectActive(looping));

    QelSound::playMusic("twinkla makeover BGM.mp3", true);
    EXPECT_TRUE(QelSound::checkMusicPlaying());
    QelSound::pauseMusic();
    EXPECT_TRUE(app.audio->isMusicPaused());
    QelSound::resumeMusic();
    EXPECT_TRUE(app.audio->isBackgroundMusicPlaying());
    QelSound::applyMusicVolume(0.2f);
    QelSound::applyEffectsVolume(0.f);
    EXPECT_FLOAT_EQ(QelSound::fetchMusicVolume(), 0.2f);
    EXPECT_FLOAT_EQ(QelSound::fetchEffectsVolume(), 0.f);
    QelSound::stopMusic();
    EXPECT_FALSE(QelSound::checkPlayMusic());
}

// A missing file is reported through the return value: 0 is the handle of no effect, which is why
// the test above requires a nonzero one.
TEST(QelSound, MissingSoundsAreSilent) {
    AppFixture app;
    EXPECT_EQ(QelSound::playEffect("no such sound.mp3"), 0u);
    QelSound::playMusic("no such music.mp3");
    EXPECT_FALSE(QelSound::checkMusicPlaying());
}

// Counts its own instances, to see the old scene go.
class Counted : public engine::Node {
public:
    // The caller doesn't own the result. After autorelease it lives on only if something retains
    // it, here the scene it is added to.
    static Counted* create(int* alive) {
        auto* n = new Counted(alive);
        n->autorelease();
        return n;
    }
    ~Counted() override { --*m_alive; }

private:
    explicit Counted(int* alive) : m_alive(alive) { ++*m_alive; }
    // Borrowed from the test. The int must outlive each instance, since the destructor writes
    // through it.
    int* m_alive;
};

TEST(QelNavigation, PresentViewReplacesAndReleasesTheOldScene) {
    AppFixture app;
    int alive = 0;
    engine::Scene* first = engine::Scene::create();
    first->addChild(Counted::create(&alive));
    QelNavigation::presentView(first); // no scene yet: it becomes the first
    EXPECT_EQ(app.scene(), first);
    app.frames(1);

    engine::Scene* second = engine::Scene::create();
    QelNavigation::presentView(second);
    // The swap takes effect with the frame. Only then is the first scene let go, and its Counted
    // child brings alive from 1 back to 0.
    app.frames(1);
    EXPECT_EQ(app.scene(), second);
    EXPECT_EQ(alive, 0);
}

TEST(QelNavigation, PushPopAndPause) {
    AppFixture app;
    engine::Scene* root = engine::Scene::create();
    QelNavigation::presentView(root);
    QelNavigation::pushView(engine::Scene::create());
    app.frames(1);
    // The pushed scene covers root without releasing it, so popView can bring the same object
    // back.
    EXPECT_NE(app.scene(), root);
    QelNavigation::popView();
    app.frames(1);
    EXPECT_EQ(app.scene(), root);
    QelNavigation::pause();
    EXPECT_TRUE(app.director().isPaused());
    QelNavigation::resume();
    EXPECT_FALSE(app.director().isPaused());
    QelNavigation::end();
    EXPECT_TRUE(app.director().hasEnded());
}

} // namespace
