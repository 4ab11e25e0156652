# The game's native methods driven from a real Java VM, two ways: test_jni_native links the
# game into the test and binds the natives with RegisterNatives, so the game's state is in
# reach; test_jni_library holds no game code and has the VM load libsalon_native.so the way
# a host does. Only when a JDK was found.
if(NOT SALON_HAVE_JNI)
  return()
endif()

set(_native_java_dir ${CMAKE_SOURCE_DIR}/tests/platform/jni)
set(_native_java
    ${_native_java_dir}/org/salon/host/SalonNative.java
    ${_native_java_dir}/org/salon/host/BaseActivity.java
    ${_native_java_dir}/org/salon/host/SalonActivity.java
    ${_native_java_dir}/salon/test/NativeDriver.java)
set(_native_classes ${CMAKE_CURRENT_BINARY_DIR}/jni_native_classes)
set(_native_stamp ${_native_classes}/compiled.stamp)
add_custom_command(
  OUTPUT ${_native_stamp}
  COMMAND ${Java_JAVAC_EXECUTABLE} --release 17 -d ${_native_classes} ${_native_java}
  COMMAND ${CMAKE_COMMAND} -E touch ${_native_stamp}
  DEPENDS ${_native_java}
  COMMENT "Compiling the Java host of the native methods")
add_custom_target(salon_jni_native_classes DEPENDS ${_native_stamp})

# The VM uses SIGSEGV on purpose and keeps its allocations to the end: AddressSanitizer
# must leave both alone.
set(_native_vm_env
    "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0:abort_on_error=1")

add_executable(test_jni_native ${_native_java_dir}/NativeEntryTest.cpp)
target_include_directories(test_jni_native PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(test_jni_native PRIVATE salon_native_entry salon_headless GTest::gtest_main)
target_compile_definitions(test_jni_native PRIVATE SALON_JNI_NATIVE_CLASSES="${_native_classes}")
add_dependencies(test_jni_native salon_jni_native_classes)
gtest_discover_tests(test_jni_native DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                     PROPERTIES TIMEOUT 300 ENVIRONMENT "${_native_vm_env}")

add_executable(test_jni_library ${_native_java_dir}/NativeLibraryTest.cpp)
target_include_directories(test_jni_library PRIVATE ${CMAKE_SOURCE_DIR}/tests ${JNI_INCLUDE_DIRS})
target_link_libraries(test_jni_library PRIVATE ${JNI_LIBRARIES} GTest::gtest_main ${CMAKE_DL_LIBS})
target_compile_definitions(
  test_jni_library PRIVATE SALON_JNI_NATIVE_CLASSES="${_native_classes}"
                           SALON_NATIVE_LIBRARY="$<TARGET_FILE:salon_native>")
add_dependencies(test_jni_library salon_jni_native_classes salon_native)
gtest_discover_tests(test_jni_library DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                     PROPERTIES TIMEOUT 300 ENVIRONMENT "${_native_vm_env}")
