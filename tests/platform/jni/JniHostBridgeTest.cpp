// Built into its own binary, test_jni, with the bridge and an embedded Java VM; elsewhere
// this file is empty.
#ifdef SALON_HAVE_JNI

#include "platform/jni/JniHostBridge.h"
#include "platform/jni/JniEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace engine {
namespace {

// JNI wants slashes rather than dots in class names.
constexpr const char* kHost = "salon/test/SalonTestHost";

// One VM for the whole process: a VM cannot be created again once destroyed.
JavaVM* testVM() {
    // The static runs this once, so a failed start is remembered too and each later call returns
    // null again.
    static JavaVM* vm = [] {
        // The option below points into this string, so it has to live until the VM has been
        // created.
        std::string classPath = std::string("-Djava.class.path=") + SALON_JNI_TEST_CLASSES;
        // With -Xrs the VM makes less use of operating system signals, leaving them to the test
        // process.
        JavaVMOption options[] = {{classPath.data(), nullptr},
                                  {const_cast<char*>("-Xrs"), nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        // An option the VM does not know makes the start fail instead of being ignored.
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
            // The cast gives both returns the same type, which the lambda needs to deduce its
            // result.
            return static_cast<JavaVM*>(nullptr);
        }
        return created;
    }();
    return vm;
}

class JniHostBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_vm = testVM();
        ASSERT_NE(m_vm, nullptr) << "cannot start a Java VM";
        m_env = jni::threadEnv(m_vm);
        ASSERT_NE(m_env, nullptr);
        m_class = m_env->FindClass(kHost);
        ASSERT_NE(m_class, nullptr) << "SalonTestHost not on the class path";
        // The counter is a static Java field in a VM shared by all tests, so it would otherwise
        // carry over from the test before.
        m_env->SetStaticIntField(m_class, field("calls", "I"), 0);
    }
    void TearDown() override {
        // TearDown also runs after SetUp has failed, when the class may never have been found. The
        // reference is deleted by hand because this native thread does not return to Java, which
        // would free it.
        if (m_class) {
            m_env->DeleteLocalRef(m_class);
        }
    }

    jfieldID field(const char* name, const char* sig) {
        return m_env->GetStaticFieldID(m_class, name, sig);
    }
    int calls() { return m_env->GetStaticIntField(m_class, field("calls", "I")); }
    // Expects the field to hold a string. The characters are copied before they are released, so
    // the result does not depend on the VM.
    std::string stringField(const char* name) {
        auto s = static_cast<jstring>(
            m_env->GetStaticObjectField(m_class, field(name, "Ljava/lang/String;")));
        const char* chars = m_env->GetStringUTFChars(s, nullptr);
        std::string out(chars);
        m_env->ReleaseStringUTFChars(s, chars);
        m_env->DeleteLocalRef(s);
        return out;
    }

    JavaVM* m_vm = nullptr;
    JNIEnv* m_env = nullptr;
    jclass m_class = nullptr;
};

TEST_F(JniHostBridgeTest, CallsAPresentStaticMethodOfAnyReturnKind) {
    JniHostBridge host(m_vm);
    struct Case {
        const char* method;
        const char* signature;
    };
    // Void, object and boolean results each need a different JNI call.
    for (const Case& c : {Case{"showMore", "()V"}, Case{"getInstance", "()Ljava/lang/Object;"},
                          Case{"isReady", "()Z"}}) {
        SCOPED_TRACE(c.method);
        const int before = calls();
        EXPECT_TRUE(host.callStatic(kHost, c.method, c.signature));
        EXPECT_EQ(calls(), before + 1);
        EXPECT_EQ(stringField("last"), c.method);
    }
}

TEST_F(JniHostBridgeTest, AFailedLookupIsSkippedAndTheNextCallStillWorks) {
    JniHostBridge host(m_vm);
    struct Case {
        const char* name;
        const char* cls;
        const char* method;
        const char* signature;
    };
    const Case cases[] = {
        {"missing class", "salon/test/NoSuchHost", "showMore", "()V"},
        {"missing method", kHost, "noSuchMethod", "()V"},
        {"wrong signature", kHost, "showMore", "()I"},
        {"malformed signature", kHost, "showMore", "V"},
        {"instance method", "java/lang/Object", "hashCode", "()I"},
        // It exists, but the bridge passes no arguments, so it must not be called.
        {"takes arguments", kHost, "takesText", "(Ljava/lang/String;)V"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = calls();
        EXPECT_FALSE(host.callStatic(c.cls, c.method, c.signature));
        // A failed JNI lookup leaves an exception pending, and most JNI calls are not allowed
        // until it is cleared. This is checked before calls(), which itself goes through JNI.
        EXPECT_FALSE(m_env->ExceptionCheck());
        EXPECT_EQ(calls(), before);
        EXPECT_TRUE(host.callStatic(kHost, "showMore", "()V"));
        EXPECT_EQ(calls(), before + 1);
    }
}

TEST_F(JniHostBridgeTest, AnExceptionThrownByTheHostIsClearedAndTheVmStaysUsable) {
    JniHostBridge host(m_vm);
    // True means that the method was found and called, even though it threw.
    EXPECT_TRUE(host.callStatic(kHost, "fails", "()V"));
    EXPECT_FALSE(m_env->ExceptionCheck());
    EXPECT_TRUE(host.callStatic(kHost, "showMore", "()V"));
    // The throwing method counts as a call too, so the total is 2.
    EXPECT_EQ(calls(), 2);
}

TEST_F(JniHostBridgeTest, AThreadUnknownToTheVmIsAttachedForTheCallAndDetachedAtItsEnd) {
    jmethodID liveThreads = m_env->GetStaticMethodID(m_class, "liveThreads", "()I");
    ASSERT_NE(liveThreads, nullptr);
    // Counted before the new thread starts, to compare with the count after it has ended.
    const jint threadsBefore = m_env->CallStaticIntMethod(m_class, liveThreads);

    jni::setJavaVM(m_vm);
    bool called = false;
    std::thread render([&] {
        JniHostBridge host; // takes the VM handed over with setJavaVM
        called = host.callStatic(kHost, "showMore", "()V");
    });
    // Joining first makes it safe to read called, and the thread has ended before the live threads
    // are counted again.
    render.join();
    // Takes the VM away again so that a later bridge built without arguments does not pick it up.
    jni::setJavaVM(nullptr);

    EXPECT_TRUE(called);
    EXPECT_EQ(calls(), 1);
    // Shows that the call ran on the new thread rather than being passed to the main one.
    EXPECT_NE(stringField("lastThread"), "main");
    // A thread still attached would raise this count.
    EXPECT_EQ(m_env->CallStaticIntMethod(m_class, liveThreads), threadsBefore);
}

// Uses no fixture, so it needs no running VM, and it clears the shared pointer itself rather than
// rely on the order of the tests.
TEST(JniHostBridgeWithoutVm, SkipsEveryRequest) {
    jni::setJavaVM(nullptr);
    JniHostBridge host;
    EXPECT_FALSE(host.callStatic(kHost, "showMore", "()V"));
}

} // namespace
} // namespace engine

#endif // SALON_HAVE_JNI
