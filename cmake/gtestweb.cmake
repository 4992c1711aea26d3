# GoogleTest for the WebAssembly build, compiled from Debian's sources (package googletest): the
# toolkit-free suite runs under node with the same assertions as the native one.
set(hf_gtest_src /usr/src/googletest/googletest)
if(NOT EXISTS ${hf_gtest_src}/src/gtest-all.cc)
  message(FATAL_ERROR "GoogleTest's sources are missing: apt-get install googletest")
endif()
add_library(hf_gtest_web STATIC ${hf_gtest_src}/src/gtest-all.cc)
target_include_directories(hf_gtest_web SYSTEM PUBLIC ${hf_gtest_src}/include PRIVATE ${hf_gtest_src})
add_library(GTest::gtest ALIAS hf_gtest_web)
