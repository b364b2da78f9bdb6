# Compiler warnings for every target. RENOVARA_WERROR (on in CI) turns them into errors.
option(RENOVARA_WERROR "Treat compiler warnings as errors" OFF)

add_compile_options(-Wall -Wextra -Wshadow)
if(RENOVARA_WERROR)
  add_compile_options(-Werror)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 at -O2 reports a -Wrestrict overlap inside libstdc++'s char_traits.h when std::string
    # is inlined (GCC bug 105329); it is still shown, it only does not stop the build.
    add_compile_options(-Wno-error=restrict)
  endif()
endif()
