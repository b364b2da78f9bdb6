# fuzz/<kind>_fuzz.cpp: a libFuzzer target over the code of one library (make fuzz builds them
# with clang). In the normal build the same entry points run over the seeds and every input that
# once crashed, all from one program (replay_fuzz KIND INPUT...), so an edit of the game relinks
# one replay program, not one per target.
if(RENOVARA_TESTS AND NOT RENOVARA_FUZZ)
  add_executable(replay_fuzz ${CMAKE_SOURCE_DIR}/fuzz/replay_main.cpp)
  target_include_directories(replay_fuzz PRIVATE ${CMAKE_BINARY_DIR}/fuzz-kinds)
endif()

function(rv_fuzz_target kind lib)
  set(src ${CMAKE_SOURCE_DIR}/fuzz/${kind}_fuzz.cpp)
  if(RENOVARA_FUZZ)
    add_executable(fuzz_${kind} ${src})
    target_link_libraries(fuzz_${kind} PRIVATE ${lib})
    target_link_options(fuzz_${kind} PRIVATE -fsanitize=fuzzer)
  elseif(RENOVARA_TESTS)
    # The entry point under a name of its own, so the replay program holds every target.
    add_library(replay_${kind} OBJECT ${src})
    target_link_libraries(replay_${kind} PRIVATE ${lib})
    target_compile_definitions(replay_${kind} PRIVATE LLVMFuzzerTestOneInput=rv_fuzz_${kind})
    target_link_libraries(replay_fuzz PRIVATE replay_${kind} ${lib})
    set(RV_FUZZ_KIND_LINES "${RV_FUZZ_KIND_LINES}RV_FUZZ_KIND(${kind})\n" PARENT_SCOPE)
    add_test(NAME fuzz_inputs/${kind} COMMAND replay_fuzz ${kind}
      ${CMAKE_SOURCE_DIR}/fuzz/corpus/${kind} ${CMAKE_SOURCE_DIR}/fuzz/crashes/${kind})
    if(RENOVARA_SANITIZE)
      set_tests_properties(fuzz_inputs/${kind} PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
    endif()
  endif()
endfunction()

rv_fuzz_target(house rv_scenes)
rv_fuzz_target(scenario rv_app)
rv_fuzz_target(task_lists rv_game)

if(TARGET replay_fuzz)
  # The kinds the replay program knows, one RV_FUZZ_KIND(kind) a line.
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/fuzz-kinds/fuzz_kinds.inc CONTENT "${RV_FUZZ_KIND_LINES}")
endif()
