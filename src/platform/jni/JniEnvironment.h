#pragma once

#include <jni.h>

// The process's Java VM, as handed over by the library's JNI_OnLoad, and the JNIEnv of the
// calling thread.
namespace engine::jni {

// Keeps `vm` for the bridge. May be called from any thread; null forgets it.
void setJavaVM(JavaVM* vm);
// The VM set last, or null.
JavaVM* javaVM();

// The calling thread's JNIEnv of `vm`, attaching the thread first if it is not attached.
// A thread attached here is detached when it ends. Null when `vm` is null or attaching
// fails.
JNIEnv* threadEnv(JavaVM* vm);

} // namespace engine::jni
