# The JNI host bridge tested in a real embedded Java VM: a small Java host class is compiled
# with javac and put on the VM's class path. Only when a JDK was found.
if(NOT SALON_HAVE_JNI)
  return()
endif()

set(_jni_classes ${CMAKE_CURRENT_BINARY_DIR}/jni_classes)
set(_jni_host_src ${CMAKE_SOURCE_DIR}/tests/platform/jni/SalonTestHost.java)
set(_jni_host_class ${_jni_classes}/salon/test/SalonTestHost.class)
add_custom_command(
  OUTPUT ${_jni_host_class}
  COMMAND ${Java_JAVAC_EXECUTABLE} --release 17 -d ${_jni_classes} ${_jni_host_src}
  DEPENDS ${_jni_host_src}
  COMMENT "Compiling the Java test host")
add_custom_target(salon_jni_test_classes DEPENDS ${_jni_host_class})

add_executable(test_jni ${CMAKE_SOURCE_DIR}/tests/platform/jni/JniHostBridgeTest.cpp)
target_link_libraries(test_jni PRIVATE salon_jni GTest::gtest_main)
target_compile_definitions(test_jni PRIVATE SALON_JNI_TEST_CLASSES="${_jni_classes}")
add_dependencies(test_jni salon_jni_test_classes)
# The VM uses SIGSEGV on purpose (null checks, safepoints) and keeps its allocations to
# the end: AddressSanitizer must leave both alone.
gtest_discover_tests(
  test_jni DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
  PROPERTIES TIMEOUT 300 ENVIRONMENT
             "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0:abort_on_error=1")
