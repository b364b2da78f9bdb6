# The browser build (emscripten): the libraries come from the prefix scripts/web-deps.sh builds
# from Debian's source packages (RENOVARA_WEB_DEPS), the header-only ones from the host's Debian
# packages, the art and sound from a host build's generator (RENOVARA_HOST_ASSETS).
set(RENOVARA_WEB_DEPS "" CACHE PATH "prefix of the libraries built for the web")
set(RENOVARA_HOST_ASSETS "" CACHE PATH "the generated art and sound of a host build")
if(NOT EXISTS "${RENOVARA_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "RENOVARA_WEB_DEPS (${RENOVARA_WEB_DEPS}) holds no web libraries; use `make web`")
endif()
set(RENOVARA_BENCH OFF CACHE BOOL "" FORCE)

# The engine catches errors around every engine-called moment: exceptions must work.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Its libc++ has coroutines only under std::experimental, which this clang flags as going away.
add_compile_options(-Wno-deprecated-experimental-coroutine)

set(dep ${RENOVARA_WEB_DEPS})
# Header-only libraries of the host (glm, nlohmann-json, stb), without the rest of /usr/include.
set(hostinc ${CMAKE_BINARY_DIR}/host-include)
file(MAKE_DIRECTORY ${hostinc})
foreach(h glm nlohmann stb)
  if(NOT EXISTS ${hostinc}/${h})
    file(CREATE_LINK /usr/include/${h} ${hostinc}/${h} SYMBOLIC)
  endif()
endforeach()

function(rv_web_lib name)
  cmake_parse_arguments(L "" "" "INCLUDES;LIBS;OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${L_INCLUDES}"
    INTERFACE_LINK_LIBRARIES "${L_LIBS}" INTERFACE_LINK_OPTIONS "${L_OPTIONS}")
endfunction()

# The same target names as the desktop build's packages.
rv_web_lib(glm::glm INCLUDES ${hostinc})
rv_web_lib(nlohmann_json::nlohmann_json INCLUDES ${hostinc})
rv_web_lib(Threads::Threads)
rv_web_lib(SQLite::SQLite3 INCLUDES ${dep}/include LIBS ${dep}/lib/libsqlite3.a)
# SDL2 2.26's audio needs these library functions; CMake would mangle the `$` for Ninja, so they
# go through a response file.
file(WRITE ${CMAKE_BINARY_DIR}/sdl-funcs.rsp "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[\"$autoResumeAudioContext\",\"$dynCall\"]\n")
rv_web_lib(SDL2::SDL2 INCLUDES ${dep}/include/SDL2 ${dep}/include LIBS ${dep}/lib/libSDL2.a
  OPTIONS "@${CMAKE_BINARY_DIR}/sdl-funcs.rsp")
rv_web_lib(PkgConfig::SDL2_TTF INCLUDES ${dep}/include/SDL2 LIBS ${dep}/lib/libSDL2_ttf.a ${dep}/lib/libfreetype.a)
rv_web_lib(PkgConfig::SDL2_MIXER INCLUDES ${dep}/include/SDL2 LIBS ${dep}/lib/libSDL2_mixer.a)
rv_web_lib(PkgConfig::BULLET INCLUDES ${dep}/include/bullet
  LIBS ${dep}/lib/libBulletDynamics.a ${dep}/lib/libBulletCollision.a ${dep}/lib/libLinearMath.a)
# OpenGL ES 3.0 is WebGL 2; there is no EGL.
rv_web_lib(OpenGL::GL OPTIONS -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
rv_web_lib(OpenGL::EGL)

# GoogleTest from the source Debian's libgtest-dev ships, for the engine's tests under node.
if(RENOVARA_TESTS)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  foreach(t gtest gtest_main gmock)
    if(NOT TARGET GTest::${t})
      add_library(GTest::${t} ALIAS ${t})
    endif()
  endforeach()
endif()
# The engine's test folders; the rest drive the whole game through its binary or draw with GL.
set(RENOVARA_WEB_TESTS core time tween prefs services physics ui audio)

# The game as a page: build/web/index.html with its script, wasm and a small data package (the
# houses). The art and sound are not sent: the page draws them with the generator, built for a
# worker (assetgen.js), while the game itself downloads; web/pack.mjs (`make web`) then adds the fonts,
# icons, manifest and service worker, versions the files and precompresses them.
set(RENOVARA_WEB_OUT ${CMAKE_SOURCE_DIR}/build/web CACHE PATH "where the page goes")
function(rv_web_game target)
  if(NOT EXISTS "${RENOVARA_HOST_ASSETS}/manifest.txt")
    message(FATAL_ERROR "RENOVARA_HOST_ASSETS (${RENOVARA_HOST_ASSETS}) holds no generated assets; use `make web`")
  endif()
  set(web ${CMAKE_SOURCE_DIR}/web)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX ".html"
    RUNTIME_OUTPUT_DIRECTORY ${RENOVARA_WEB_OUT})
  target_link_options(${target} PRIVATE
    "SHELL:--shell-file ${web}/shell.html" "SHELL:--js-library ${web}/pixel_ratio.js" -sMINIFY_HTML=0
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
    -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXPORTED_RUNTIME_METHODS=FS,ccall
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/game/assets")

  # The generator for the page's worker.
  file(GLOB ag_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/assetgen/*.cpp)
  add_executable(assetgen_page ${ag_srcs})
  target_include_directories(assetgen_page PRIVATE ${CMAKE_SOURCE_DIR}/tools/assetgen)
  target_include_directories(assetgen_page SYSTEM PRIVATE /usr/include/stb)
  set_target_properties(assetgen_page PROPERTIES OUTPUT_NAME assetgen SUFFIX ".js"
    RUNTIME_OUTPUT_DIRECTORY ${RENOVARA_WEB_OUT})
  target_link_options(assetgen_page PRIVATE -sMODULARIZE=1 -sEXPORT_NAME=makeAssetgen -sENVIRONMENT=worker
    -sINVOKE_RUN=0 -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1 -sEXPORTED_RUNTIME_METHODS=FS,callMain)
  add_dependencies(${target} assetgen_page)

  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    ${web}/shell.html ${web}/pixel_ratio.js ${RENOVARA_HOST_ASSETS}/.stamp)
endfunction()

# The engine's tests run under node with the machine's own files (temporary folders, fixtures).
function(rv_web_test target)
  target_link_options(${target} PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
   )
endfunction()
