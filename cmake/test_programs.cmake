# The GoogleTest programs. An engine folder's tests (tests/<folder>/ beside a library rv_<folder>
# below the game, and the generator's) are the program test_<folder>, linked with that library
# alone, so a folder builds and tests on its own. The game's test folders link the whole game and
# share three programs, so a one-line edit of a feature relinks three test programs, not one per
# folder:
#   test_drawing  the folders whose tests draw with GL (the houses' pictures, the ads, sharing and
#                 the restless player, who taps Share too)
#   test_play     the other play_* folders: the play scene driven headless
#   test_game     the rest (the app and its command line, scenarios, house files, menus, the player)
# Test names stay as each suite names them.
set(RENOVARA_DRAWING_TESTS builder play_ads play_houses play_monkey play_drawing play_reveal)

# Mesa's GL drivers keep a few allocations to the end of the process; under the sanitizers the
# drawing tests check memory errors but not leaks.
function(rv_test_program name lib)
  cmake_parse_arguments(T "DRAWS" "" "SOURCES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${lib} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  # A precompiled header costs about as much as eight test files save with it.
  list(LENGTH T_SOURCES nsources)
  if(nsources GREATER_EQUAL 8)
    rv_precompile(${name} TESTS)
  endif()
  if(TARGET generate_assets)
    add_dependencies(${name} generate_assets)
  endif()
  target_compile_definitions(${name} PRIVATE
    RENOVARA_BIN="$<TARGET_FILE:renovara>" RENOVARA_SRC_DIR="${CMAKE_SOURCE_DIR}")
  set(tenv "")
  if(RENOVARA_SANITIZE AND T_DRAWS)
    set(tenv "ASAN_OPTIONS=detect_leaks=0")
  endif()
  # The sanitizer build runs the game several times slower (the kill test starts it 24 times).
  set(ttimeout 300)
  if(RENOVARA_SANITIZE)
    set(ttimeout 900)
  endif()
  if(EMSCRIPTEN)
    rv_web_test(${name})
  endif()
  # Names come from each suite's own name generator, never from the printed parameter bytes
  # (those change from build to build).
  gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${ttimeout} ENVIRONMENT "${tenv}")
endfunction()

file(GLOB test_dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*)
set(drawing_srcs)
set(play_srcs)
set(game_srcs)
foreach(d ${test_dirs})
  get_filename_component(tname ${d} NAME)
  if(NOT IS_DIRECTORY ${d} OR (EMSCRIPTEN AND NOT tname IN_LIST RENOVARA_WEB_TESTS))
    continue()
  endif()
  file(GLOB_RECURSE tsrcs CONFIGURE_DEPENDS ${d}/*.cpp)
  if(NOT tsrcs)
    continue()
  elseif(TARGET rv_${tname} AND NOT tname MATCHES "^(game|scenes|app)$")
    set(draws)
    if(tname STREQUAL "render")
      set(draws DRAWS)
    endif()
    rv_test_program(test_${tname} rv_${tname} ${draws} SOURCES ${tsrcs})
  elseif(tname IN_LIST RENOVARA_DRAWING_TESTS)
    list(APPEND drawing_srcs ${tsrcs})
  elseif(tname MATCHES "^play_")
    list(APPEND play_srcs ${tsrcs})
  else()
    list(APPEND game_srcs ${tsrcs})
  endif()
endforeach()
if(drawing_srcs)
  rv_test_program(test_drawing rv_app DRAWS SOURCES ${drawing_srcs})
endif()
if(play_srcs)
  rv_test_program(test_play rv_app SOURCES ${play_srcs})
endif()
if(game_srcs)
  rv_test_program(test_game rv_app SOURCES ${game_srcs})
endif()
