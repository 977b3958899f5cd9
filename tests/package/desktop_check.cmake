# The desktop entry passes desktop-file-validate with nothing to say (skipped where it is missing),
# and opens files: its Exec line takes them, and it offers the four picture types and fighter files.
#
# cmake -DENTRY=<dist/vellumark2.desktop> -P desktop_check.cmake

file(READ ${ENTRY} entry)
if(NOT entry MATCHES "\nExec=vellumark2 %F\n")
  message(FATAL_ERROR "the entry does not hand files to the game:\n${entry}")
endif()
foreach(type image/bmp image/gif image/jpeg image/png application/x-vellumark2-fighter)
  if(NOT entry MATCHES "\nMimeType=([^\n]*;)?${type};")
    message(FATAL_ERROR "the entry does not open ${type}:\n${entry}")
  endif()
endforeach()

find_program(VALIDATE desktop-file-validate)
if(NOT VALIDATE)
  message("skipped: desktop-file-validate is missing (Debian's desktop-file-utils; scripts/deps.sh installs it)")
  return()
endif()
execute_process(COMMAND ${VALIDATE} ${ENTRY} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0 OR NOT output STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate (${status}):\n${output}")
endif()
