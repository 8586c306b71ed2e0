# Shared settings for every target: warnings, sanitizers and precompiled Qt headers.

function(plexwork_settings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Woverloaded-virtual)
  if(PLEXWORK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(PLEXWORK_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS_FOR_SIGNALS
                                               QT_USE_QSTRINGBUILDER)
endfunction()

# One library a folder. Sources are every .cpp and .h in the folder itself.
function(plexwork_library target folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARGN})
  target_precompile_headers(${target} PRIVATE <QString> <QStringList> <QByteArray> <vector> <memory> <optional>)
  plexwork_settings(${target})
endfunction()

# One test program a folder, run through CTest off screen.
function(plexwork_test target)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARGN} plexwork_test_support GTest::gtest GTest::gtest_main)
  target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <QString> <QStringList> <QByteArray>)
  plexwork_settings(${target})
  include(GoogleTest)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;PLEXWORK_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures")
endfunction()
