# Precompiled headers for the game, the scenes and the tests: the standard library and glm (and
# GoogleTest for the tests), third-party headers only. A project header in them would make every
# edit of it recompile everything; these change only with the system's packages.
option(RENOVARA_PCH "Precompile the standard library and glm headers of the game, scenes and tests" ON)

set(RENOVARA_PCH_HEADERS
  <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <set> <stdexcept>
  <mutex> <random> <string> <string_view> <typeindex> <unordered_map> <utility> <variant> <vector>
  <glm/geometric.hpp> <glm/gtc/quaternion.hpp> <glm/mat4x4.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>)
set(RENOVARA_TEST_PCH_HEADERS ${RENOVARA_PCH_HEADERS} <filesystem> <gtest/gtest.h>)

# rv_precompile(target [TESTS])
function(rv_precompile target)
  cmake_parse_arguments(P "TESTS" "" "" ${ARGN})
  if(NOT RENOVARA_PCH)
    return()
  endif()
  if(P_TESTS)
    target_precompile_headers(${target} PRIVATE ${RENOVARA_TEST_PCH_HEADERS})
  else()
    target_precompile_headers(${target} PRIVATE ${RENOVARA_PCH_HEADERS})
  endif()
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Without the time stamps in it, a precompiled header ccache hands back is still valid.
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12's false overflow in `"text" + std::string&&` (bug 105651; -Wno-error=restrict is
    # for the same) comes out under these three names in some files once the string code is
    # precompiled. The clang build, and the sanitizers at run time, still catch a real one.
    target_compile_options(${target} PRIVATE -Wno-stringop-overflow -Wno-array-bounds -Wno-restrict)
  endif()
endfunction()

# ccache caches a compile that uses a precompiled header only when it may leave the header's
# macros and time stamps out of its hash (it compiles such files uncached otherwise): the
# launcher gets that setting added to the user's own.
if(RENOVARA_PCH)
  foreach(lang C CXX)
    set(launcher ${CMAKE_${lang}_COMPILER_LAUNCHER})
    if(launcher MATCHES "(^|/)ccache$")
      execute_process(COMMAND ${launcher} --get-config sloppiness OUTPUT_VARIABLE sloppy
        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      string(REPLACE " " "" sloppy "${sloppy}")
      foreach(s pch_defines time_macros)
        if(NOT sloppy MATCHES "(^|,)${s}(,|$)")
          string(APPEND sloppy ",${s}")
        endif()
      endforeach()
      string(REGEX REPLACE "^," "" sloppy "${sloppy}")
      set(CMAKE_${lang}_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=${sloppy} ${launcher})
    endif()
  endforeach()
endif()
