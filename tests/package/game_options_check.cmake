# The game's --help and --version answer on standard output with status 0 and without a display;
# an unknown option gets the usage on standard error and status 2, and no window.
#
# cmake -DGAME=<vellumark2> -DVERSION=<version> -P game_options_check.cmake

function(run_game expected_status)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
      --unset=QT_QPA_PLATFORM ${GAME} ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
  if(NOT status STREQUAL expected_status)
    message(FATAL_ERROR "vellumark2 ${ARGN}: status ${status}, expected ${expected_status}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

run_game(0 --help)
if(NOT out MATCHES "^Usage: vellumark2 \\[OPTION\\]\\.\\.\\. \\[FILE\\]\\.\\.\\.\n" OR NOT err STREQUAL "")
  message(FATAL_ERROR "vellumark2 --help:\n${out}${err}")
endif()
run_game(0 some.png -h)
run_game(0 --version)
if(NOT out STREQUAL "vellumark2 ${VERSION}\n")
  message(FATAL_ERROR "vellumark2 --version: ${out}")
endif()
run_game(2 --bogus a.png)
if(NOT out STREQUAL "" OR NOT err MATCHES "^vellumark2: unknown option --bogus\nusage: vellumark2 ")
  message(FATAL_ERROR "vellumark2 --bogus:\n${out}${err}")
endif()
