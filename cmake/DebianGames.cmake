# Run by CPack after it has installed the package's files into its staging folder: Debian keeps the
# programs of a package in the games section in /usr/games. They still find their data at
# ../share/vellumark2.
set(staged ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
file(GLOB programs ${staged}/bin/*)
if(programs)
  file(MAKE_DIRECTORY ${staged}/games)
  foreach(program IN LISTS programs)
    get_filename_component(name ${program} NAME)
    file(RENAME ${program} ${staged}/games/${name})
  endforeach()
  file(REMOVE_RECURSE ${staged}/bin)
endif()
