// Built into its own binary, test_jni_native: the game and its native methods linked into
// the test, bound to org.salon.host.SalonNative with RegisterNatives, and called from Java
// in an embedded VM, so the game's state is in reach. Elsewhere this file is empty.
#ifdef SALON_JNI_NATIVE_CLASSES

#include "platform/jni/NativeEntry.h"
#include "engine/Engine.h"
#include "engine/core/NotificationCenter.h"
#include "engine/director/Director.h"
#include "engine/director/MainThreadQueue.h"
#include "engine/nodes/Scene.h"
#include "engine/settings/SettingsStore.h"
#include "platform/headless/RecordingAudioEngine.h"
#include "platform/jni/JniEnvironment.h"
#include "platform/jni/JniHostBridge.h"
#include "platform/jni/TestJavaVm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using salon_test::NativeHost;

// Registers the seven native methods against the functions linked into this binary, so no library
// has to be loaded. The casts are there because JNINativeMethod takes plain char pointers, while
// RegisterNatives only reads the texts. Each signature must match the Java declaration exactly:
// "(II)V" is two ints and no result.
bool bindNatives(JNIEnv* env) {
    static const JNINativeMethod methods[] = {
        {const_cast<char*>("nativeInit"), const_cast<char*>("(II)V"),
         reinterpret_cast<void*>(&Java_org_salon_host_SalonNative_nativeInit)},
        {const_cast<char*>("nativeRender"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_org_salon_host_SalonNative_nativeRender)},
        {const_cast<char*>("nativeOnPause"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_org_salon_host_SalonNative_nativeOnPause)},
        {const_cast<char*>("nativeOnResume"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_org_salon_host_SalonNative_nativeOnResume)},
        {const_cast<char*>("nativeScaleMyView"), const_cast<char*>("(Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&Java_org_salon_host_SalonNative_nativeScaleMyView)},
        {const_cast<char*>("nativeAdAvailable"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_org_salon_host_SalonNative_nativeAdAvailable)},
        {const_cast<char*>("nativeAdVideoShown"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_org_salon_host_SalonNative_nativeAdVideoShown)},
    };
    // A class that is not found leaves a Java exception pending, and most JNI calls are not
    // allowed until it is cleared.
    jclass cls = env->FindClass(NativeHost::kNative);
    if (!cls) {
        env->ExceptionClear();
        return false;
    }
    // The result is taken before the exception is cleared. A name or signature that the class does
    // not declare as native gives a negative code and a pending NoSuchMethodError.
    const bool bound =
        env->RegisterNatives(cls, methods, sizeof methods / sizeof methods[0]) == JNI_OK;
    env->ExceptionClear();
    env->DeleteLocalRef(cls);
    return bound;
}

// A log line and the thread that wrote it.
struct LogLine {
    std::string text;
    std::thread::id thread;
};

// The VM and the bound methods last for the whole process, while the engine and the native entry's
// state start afresh in each test. The thread running the tests created the VM, so it plays the
// rendering thread.
class NativeEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The class path counts only in the process's first call; later tests get the same VM back
        // whatever they pass.
        m_vm = salon_test::sharedJavaVm(
            {std::string("-Djava.class.path=") + SALON_JNI_NATIVE_CLASSES});
        ASSERT_NE(m_vm, nullptr) << "cannot start a Java VM";
        m_env = salon_test::creatorEnv(m_vm);
        ASSERT_NE(m_env, nullptr);
        // Bound once per process. The static keeps the answer, so after a failed binding every
        // later test stops here too instead of calling unbound methods.
        static const bool bound = bindNatives(m_env);
        ASSERT_TRUE(bound) << "SalonNative not on the class path";
        // What the VM does when it loads the library.
        ASSERT_EQ(JNI_OnLoad(m_vm, nullptr), JNI_VERSION_1_4);
        // TearDown sets this pointer to null, so JNI_OnLoad has to store it again for each test.
        ASSERT_EQ(engine::jni::javaVM(), m_vm);
        m_host = std::make_unique<NativeHost>(m_env);
        // The recorded requests live in a Java class of the shared VM and would otherwise carry
        // over from the test before.
        m_host->clearHostCalls();
    }
    void TearDown() override {
        // The native entry is reset while an engine from provideEngine is still alive, and the VM
        // pointer goes last, after both. Tests that assert at their start that no engine is
        // current depend on this cleanup.
        resetNativeEntry();
        m_ownEngine.reset();
        engine::jni::setJavaVM(nullptr);
    }

    // Stands in for a desktop front end that built its engine before the host's calls.
    engine::RecordingAudioEngine& provideEngine() {
        auto audio = std::make_unique<engine::RecordingAudioEngine>();
        // Moving the unique_ptr below hands over ownership but leaves the object where it is, so
        // this reference stays usable while the engine holds the audio. Call this before start(),
        // so that nativeInit finds an engine already there.
        engine::RecordingAudioEngine& kept = *audio;
        engine::Platform platform;
        platform.audio = std::move(audio);
        platform.host = std::make_unique<engine::JniHostBridge>(m_vm);
        m_ownEngine = std::make_unique<engine::Engine>(std::move(platform));
        return kept;
    }

    // The game as the host leaves it after its first surface and half a second of frames.
    void start() {
        // An ASSERT in a helper only leaves the helper, which is why callers wrap start() in
        // ASSERT_NO_FATAL_FAILURE.
        m_host->init(768, 1024);
        m_host->frames(30);
        ASSERT_TRUE(engine::Engine::hasCurrent());
    }

    // Needs a current engine, so it can only follow nativeInit, and it sees no line logged before
    // it was called. The thread id is read inside the sink, for each line.
    void recordLog() {
        engine::Engine::current().log().addSink([this](const std::string& line) {
            m_log.push_back({line, std::this_thread::get_id()});
        });
    }
    // Threads that wrote a line containing `text`.
    std::vector<std::thread::id> loggedBy(const std::string& text) const {
        // One entry for each matching line, repeats included, so comparing with a list of one id
        // also proves that the line was written once.
        std::vector<std::thread::id> out;
        for (const LogLine& line : m_log) {
            if (line.text.find(text) != std::string::npos) {
                out.push_back(line.thread);
            }
        }
        return out;
    }

    // Looked up on each call, so an engine must be current. Being static, it can be used from
    // lambdas that capture nothing.
    static engine::SettingsStore& settings() { return engine::Engine::current().settings(); }

    JavaVM* m_vm = nullptr;
    JNIEnv* m_env = nullptr;
    std::unique_ptr<NativeHost> m_host;
    // Stays empty unless a test calls provideEngine; otherwise nativeInit makes the engine.
    std::unique_ptr<engine::Engine> m_ownEngine;
    std::vector<LogLine> m_log;
};

TEST_F(NativeEntryTest, TheFirstSurfaceMakesTheEngineAndStartsTheSplashInTheNextFrame) {
    ASSERT_FALSE(engine::Engine::hasCurrent());
    m_host->init(768, 1024);
    ASSERT_TRUE(engine::Engine::hasCurrent());
    // Queued for the rendering thread: nothing of the game has run yet.
    EXPECT_EQ(m_host->hostCalls(), "");
    EXPECT_EQ(engine::Engine::current().director().getRunningScene(), nullptr);

    m_host->frames(30);
    engine::Director& director = engine::Engine::current().director();
    EXPECT_NE(director.getRunningScene(), nullptr);
    EXPECT_EQ(director.getWinSize().width, 768.f);
    EXPECT_EQ(director.getWinSize().height, 1024.f);
    // The splash asked the host, through the VM that JNI_OnLoad handed over.
    EXPECT_EQ(m_host->hostCalls(), "hideMore@main");
    // The fallbacks here and below differ from the expected values, so a key that was never stored
    // fails the check.
    EXPECT_EQ(settings().getFloat("Scale_Ratio", 0.f), 1.0f);
    EXPECT_TRUE(settings().getBool("Ad_Gravity_Bottom", false));
}

TEST_F(NativeEntryTest, ASecondSurfaceKeepsTheRunningGame) {
    ASSERT_NO_FATAL_FAILURE(start());
    engine::Engine* first = &engine::Engine::current();
    engine::Scene* splash = first->director().getRunningScene();
    ASSERT_NE(splash, nullptr);
    int comeToForeground = 0;
    // Registered after the first launch has settled, so it counts only what the second surface
    // causes.
    first->notifications().addObserver(splash, "event_come_to_foreground",
                                       [&](engine::Ref*) { ++comeToForeground; });
    // A fresh launch would store 1.0 again.
    settings().setFloat("Scale_Ratio", 0.5f);

    m_host->init(768, 1024);
    m_host->frames(30);

    EXPECT_EQ(&engine::Engine::current(), first);
    EXPECT_EQ(first->director().getRunningScene(), splash);
    // The list was not cleared after start(), so a second splash would show as a second hideMore.
    EXPECT_EQ(m_host->hostCalls(), "hideMore@main");
    EXPECT_EQ(settings().getFloat("Scale_Ratio", 0.f), 0.5f);
    EXPECT_EQ(comeToForeground, 1);
}

TEST_F(NativeEntryTest, CallbacksReachTheGameInTheNextFrame) {
    ASSERT_NO_FATAL_FAILURE(start());
    struct Case {
        const char* name;
        void (*call)(NativeHost&);
        const char* key;
        float expected; // a boolean key reads 1 or 0
    };
    // In order: each case starts from what the one before left.
    const Case cases[] = {
        // 89 + 1 points of the 100 give a scale of 0.90 + 0.01.
        {"screen fit", [](NativeHost& h) { h.scale("89"); }, "Scale_Ratio", 0.91f},
        // A null text has no digits: 0 + 1 points.
        {"null screen fit", [](NativeHost& h) { h.scale(nullptr); }, "Scale_Ratio", 0.02f},
        {"ad available", [](NativeHost& h) { h.adAvailable(); }, "isAdColonyAdAvailable", 1.f},
        {"ad video shown", [](NativeHost& h) { h.videoShown(); }, "isAdColonyAdAvailable", 0.f},
    };
    // The fallback is never the expected value, so a missing key cannot pass. For "ad available",
    // 1 is expected and the fallback is false, read as 0; for "ad video shown", 0 is expected and
    // the fallback is true, read as 1.
    auto value = [](const Case& c) {
        if (std::string(c.key) == "Scale_Ratio") {
            return settings().getFloat(c.key, -1.f);
        }
        return settings().getBool(c.key, c.expected == 0.f) ? 1.f : 0.f;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.call(*m_host);
        // This works only if each case changes its key: the scale goes from 1.0 to 0.91 to 0.02,
        // and the flag from unset to 1 to 0. Two neighbouring cases with the same result would
        // fail here.
        EXPECT_NE(value(c), c.expected) << "ran before the frame";
        m_host->frames(1);
        EXPECT_FLOAT_EQ(value(c), c.expected);
    }
}

TEST_F(NativeEntryTest, CallbacksFromAHostThreadRunInTheNextFrameOnTheRenderingThread) {
    ASSERT_NO_FATAL_FAILURE(start());
    recordLog();
    struct Case {
        const char* which;
        const char* key;
        bool expected;
    };
    for (const Case& c : {Case{"ad-available", "isAdColonyAdAvailable", true},
                          Case{"video-shown", "isAdColonyAdAvailable", false}}) {
        SCOPED_TRACE(c.which);
        // Returns once the Java thread has made its call, so the check below does not race with
        // it.
        m_host->onHostThread(c.which);
        EXPECT_NE(settings().getBool(c.key, !c.expected), c.expected) << "ran on the host thread";
        m_host->frames(1);
        EXPECT_EQ(settings().getBool(c.key, !c.expected), c.expected);
    }

    m_host->onHostThread("scale", "89");
    EXPECT_TRUE(loggedBy("89 View Scale").empty());
    EXPECT_EQ(settings().getFloat("Scale_Ratio", 0.f), 1.0f);
    m_host->frames(1);
    // One id means the text was logged once, and it is this thread's although the call came from
    // another.
    EXPECT_EQ(loggedBy("89 View Scale"), std::vector<std::thread::id>{std::this_thread::get_id()});
    EXPECT_FLOAT_EQ(settings().getFloat("Scale_Ratio", 0.f), 0.91f);
}

TEST_F(NativeEntryTest, CallsBeforeTheFirstSurfaceAreDroppedWithAWarning) {
    ASSERT_FALSE(engine::Engine::hasCurrent());
    ::testing::internal::CaptureStderr();
    m_host->scale("89");
    m_host->adAvailable();
    m_host->videoShown();
    m_host->pause();
    m_host->resume();
    m_host->onHostThread("ad-available");
    // Frames without an engine must neither fail nor create one.
    m_host->frames(3);
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(engine::Engine::hasCurrent());
    for (const char* what : {"nativeScaleMyView", "nativeAdAvailable", "nativeAdVideoShown",
                             "nativeOnPause", "nativeOnResume"}) {
        EXPECT_NE(
            warnings.find(std::string("warning: ") + what + " before the first surface; ignored"),
            std::string::npos)
            << what << " in:\n"
            << warnings;
    }

    // Dropped, not kept for later.
    m_host->init(768, 1024);
    // Placed between nativeInit, which makes the log, and the first frame, where a call kept from
    // earlier would run. A kept "89" would log its line and store 0.91 instead of 1.0.
    recordLog();
    m_host->frames(30);
    EXPECT_TRUE(loggedBy("View Scale").empty());
    EXPECT_FALSE(settings().getBool("isAdColonyAdAvailable", false));
    EXPECT_EQ(settings().getFloat("Scale_Ratio", 0.f), 1.0f);
    EXPECT_EQ(m_host->hostCalls(), "hideMore@main");
}

TEST_F(NativeEntryTest, ThePauseAndResumeOfAHostThreadWaitForAFrameThoseOfTheRenderingThreadDoNot) {
    engine::RecordingAudioEngine& audio = provideEngine();
    ASSERT_NO_FATAL_FAILURE(start());
    // The engine the front end built is the one the host drives.
    EXPECT_EQ(&engine::Engine::current(), m_ownEngine.get());
    // Music has to be playing, or the pause and resume below would have nothing to change.
    audio.playBackgroundMusic("twinkla makeover BGM.mp3", true);
    ASSERT_FALSE(audio.isMusicPaused());

    struct Case {
        const char* name;
        bool fromHostThread;
    };
    // Each pass ends with the music playing, which is the state the next one starts from.
    for (const Case& c : {Case{"rendering thread", false}, Case{"host thread", true}}) {
        SCOPED_TRACE(c.name);
        if (c.fromHostThread) {
            m_host->onHostThread("pause");
        } else {
            m_host->pause();
        }
        // A host that stops drawing in the background still gets its pause at once.
        EXPECT_EQ(audio.isMusicPaused(), !c.fromHostThread);
        m_host->frames(1);
        EXPECT_TRUE(audio.isMusicPaused());

        if (c.fromHostThread) {
            m_host->onHostThread("resume");
        } else {
            m_host->resume();
        }
        // From the rendering thread the music plays again already; from the host thread it is
        // still paused until the next frame.
        EXPECT_EQ(audio.isMusicPaused(), c.fromHostThread);
        m_host->frames(1);
        EXPECT_FALSE(audio.isMusicPaused());
    }

    // Run at once, a call still comes after what a host thread queued before it.
    m_host->onHostThread("pause");
    // The resume must first let the queued pause run, then take effect. If it overtook the pause,
    // the music would still be playing at the first check, and the frame would then pause it,
    // which the second check catches.
    m_host->resume();
    EXPECT_FALSE(audio.isMusicPaused());
    m_host->frames(1);
    EXPECT_FALSE(audio.isMusicPaused());
}

// A host calling while the game is paused (no frames drain its calls) cannot pile up
// memory: the calls wait in a bounded queue, and the newest screen fit is the one applied.
TEST_F(NativeEntryTest, CallbacksWhilePausedAreBoundedAndTheNewestWins) {
    ASSERT_NO_FATAL_FAILURE(start());
    recordLog();
    m_host->pause();
    const engine::MainThreadQueue& queue = engine::Engine::current().mainThreadQueue();
    const std::string large = "20" + std::string(1u << 20, ' ');
    for (int i = 0; i < 200; ++i) {
        m_host->scale(large.c_str());
        ASSERT_LE(queue.pendingCallbackBytes(), engine::MainThreadQueue::kMaxCallbackBytes + 4);
    }
    for (int i = 0; i < 1000; ++i) {
        m_host->scale("30");
        ASSERT_LE(queue.pendingCallbacks(), engine::MainThreadQueue::kMaxCallbacks);
    }
    m_host->scale("89");
    m_host->resume();
    m_host->frames(1);
    EXPECT_FLOAT_EQ(settings().getFloat("Scale_Ratio", -1.f), 0.91f);
    EXPECT_EQ(loggedBy("host callbacks: ").size(), 1u);
}

} // namespace

#endif // SALON_JNI_NATIVE_CLASSES
