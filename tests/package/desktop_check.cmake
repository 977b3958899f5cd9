# The desktop entry passes desktop-file-validate with nothing to say (skipped where it is missing),
# and opens files: its Exec line takes them, and it offers the four picture types and fighter files.
#
# cmake -DENTRY=<dist/vellumark2.desktop> -P desktop_check.cmake

file(STRINGS ${ENTRY} exec REGEX "^Exec=")
file(STRINGS ${ENTRY} types REGEX "^MimeType=")
if(NOT exec STREQUAL "Exec=vellumark2 %F")
  message(FATAL_ERROR "the entry does not hand files to the game: ${exec}")
endif()
foreach(type image/bmp image/gif image/jpeg image/png application/x-vellumark2-fighter)
  if(NOT types MATCHES "[=;]${type};")
    message(FATAL_ERROR "the entry does not open ${type}: ${types}")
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
