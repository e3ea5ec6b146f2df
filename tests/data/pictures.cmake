# The committed maps, hit-test grid and pictures: checked where they live in
# the source tree, since they are generated outside the build.
add_executable(pictures_test ${CMAKE_CURRENT_LIST_DIR}/pictures_test.cpp)
target_compile_definitions(pictures_test PRIVATE
  TASMIRA_PICTURES_DIR="${PROJECT_SOURCE_DIR}/data/pictures")
target_link_libraries(pictures_test PRIVATE GTest::gtest_main)
gtest_discover_tests(pictures_test)
