# The fighter file type: update-mime-database takes it without a complaint, and beside the
# freedesktop.org types a fighter file is recognised by its name, and by its content where the
# name says nothing, while other text stays text. Skipped where the tools are missing.
#
# cmake -DTYPES=<dist/vellumark2-mime.xml> -DWORK=<scratch folder> -P mime_check.cmake

find_program(UPDATE update-mime-database)
find_program(GIO gio)
set(system_types /usr/share/mime/packages/freedesktop.org.xml)
if(NOT UPDATE OR NOT GIO OR NOT EXISTS ${system_types})
  message("skipped: update-mime-database, gio or the freedesktop.org types are missing "
    "(Debian's shared-mime-info and libglib2.0-bin; scripts/deps.sh installs them)")
  return()
endif()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/mime/packages ${WORK}/files)
file(COPY ${system_types} DESTINATION ${WORK}/mime/packages)
file(COPY_FILE ${TYPES} ${WORK}/mime/packages/vellumark2.xml)
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${WORK} ${UPDATE} ${WORK}/mime RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0 OR NOT output STREQUAL "")
  message(FATAL_ERROR "update-mime-database (${status}):\n${output}")
endif()

# A fighter file begins with its quote and the picture's path, then CR LF.
string(ASCII 13 cr)
file(WRITE ${WORK}/files/竜.vk2 "\"pics/竜.png${cr}\n")
file(WRITE ${WORK}/files/fighter-without-extension "\"C:\\pics\\a.jpg${cr}\n/00${cr}\n")
file(WRITE ${WORK}/files/quoted-note.txt "\"quoted\" text${cr}\n")
file(WRITE ${WORK}/files/plain-note "no quote first${cr}\n")
set(cases
  "竜.vk2=application/x-vellumark2-fighter"
  "fighter-without-extension=application/x-vellumark2-fighter"
  "quoted-note.txt=text/plain"
  "plain-note=text/plain")
foreach(case IN LISTS cases)
  string(REPLACE "=" ";" pair "${case}")
  list(GET pair 0 name)
  list(GET pair 1 type)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${WORK} XDG_DATA_HOME=${WORK}/none
      ${GIO} info -a standard::content-type ${WORK}/files/${name}
    OUTPUT_VARIABLE info RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT info MATCHES "standard::content-type: ${type}\n")
    message(FATAL_ERROR "${name} should be ${type}:\n${info}")
  endif()
endforeach()
