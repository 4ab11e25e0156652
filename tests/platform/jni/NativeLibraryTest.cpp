// Built into its own binary, test_jni_library, which holds no game code: the embedded VM
// loads libsalon_native.so with System.loadLibrary, as a host does, and finds the native
// methods in it by name. Elsewhere this file is empty.
#ifdef SALON_NATIVE_LIBRARY

#include "platform/jni/TestJavaVm.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <string>

namespace {

using salon_test::NativeHost;

TEST(NativeLibrary, AHostSessionFromLoadingToResume) {
    const std::filesystem::path library(SALON_NATIVE_LIBRARY);
    JavaVM* vm =
        salon_test::sharedJavaVm({std::string("-Djava.class.path=") + SALON_JNI_NATIVE_CLASSES,
                                  "-Djava.library.path=" + library.parent_path().string()});
    ASSERT_NE(vm, nullptr) << "cannot start a Java VM";
    JNIEnv* env = salon_test::creatorEnv(vm);
    ASSERT_NE(env, nullptr);
    NativeHost host(env);
    host.clearHostCalls();

    // The VM refuses a library whose JNI_OnLoad answers a version it does not know.
    ASSERT_EQ(host.loadLibrary(), "");

    // Nothing but the VM's names leaves the library, so a process that holds its own
    // copy of the engine (a front end embedding the VM) keeps the two apart.
    void* loaded = dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(loaded, nullptr) << "the VM loaded another file";
    EXPECT_NE(dlsym(loaded, "JNI_OnLoad"), nullptr);
    EXPECT_NE(dlsym(loaded, "Java_org_salon_host_SalonNative_nativeRender"), nullptr);
    EXPECT_EQ(dlsym(loaded, "_ZN6engine6Engine7currentEv"), nullptr); // engine::Engine::current
    EXPECT_EQ(dlsym(loaded, "_Z12rendererInitii"), nullptr);          // rendererInit(int, int)
    dlclose(loaded);

    {
        SCOPED_TRACE("before the first surface");
        host.scale("89");
        host.adAvailable();
        host.videoShown();
        host.pause();
        host.resume();
        host.onHostThread("ad-available");
        host.frames(2);
        EXPECT_EQ(host.hostCalls(), "");
    }
    {
        SCOPED_TRACE("first surface");
        host.init(768, 1024);
        host.frames(30);
        // The splash reached the host through the VM the library was handed.
        EXPECT_EQ(host.hostCalls(), "hideMore@main");
    }
    {
        SCOPED_TRACE("callbacks");
        host.scale("89");
        host.onHostThread("scale", "-40");
        host.adAvailable();
        host.onHostThread("video-shown");
        host.scale(nullptr);
        host.frames(30);
    }
    {
        SCOPED_TRACE("background and back, then a recreated surface");
        host.pause();
        host.onHostThread("resume");
        host.frames(5);
        host.onHostThread("pause");
        host.resume();
        host.init(768, 1024);
        host.frames(30);
        EXPECT_EQ(host.hostCalls(), "hideMore@main");
    }
}

} // namespace

#endif // SALON_NATIVE_LIBRARY
