# Installing, and the Debian package built from the installed tree by CPack: the programs, the data
# folder, what a desktop needs to show and open the game (desktop entry, icons, AppStream metainfo,
# the fighter file type), the manual pages, the shell completion and the documents.
#
# An installed program finds its data folder at ../share/vellumark2 (core/data_folder.h), so the
# programs go to bin/ and the data to share/ whatever the platform's usual folder names.

set(VK2_HOMEPAGE "https://vellumark2.example" CACHE STRING
  "Where the project is published: the package's homepage; the AppStream screenshots lie below it")
set(VK2_APPSTREAM_ID org.vellumark2.vellumark2)
set(VK2_MAINTAINER "The Vellumark2 developers <developers@vellumark2.example>")

# `make install` installs what was built, without building everything first: the package needs
# the programs and their files, not the tests and benchmarks.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

install(TARGETS vellumark2-cli RUNTIME DESTINATION bin)
if(VK2_BUILD_GAME)
  install(TARGETS vellumark2 RUNTIME DESTINATION bin)
endif()
install(DIRECTORY ${CMAKE_BINARY_DIR}/data/ DESTINATION share/vellumark2)

# The desktop: the menu entry, which opens pictures and fighter files; the application icon in
# every size of the icon theme; the fighter file type; the page in a software centre.
set(VK2_THEME_ICONS ${CMAKE_BINARY_DIR}/package/icons)
add_custom_command(OUTPUT ${VK2_THEME_ICONS}/256x256/apps/vellumark2.png
  COMMAND vk2-pictures --icon-theme ${VK2_THEME_ICONS}
  DEPENDS vk2-pictures
  COMMENT "Drawing the application icon in every size"
  VERBATIM)
set(VK2_METAINFO ${CMAKE_BINARY_DIR}/package/${VK2_APPSTREAM_ID}.metainfo.xml)
configure_file(dist/vellumark2.metainfo.xml.in ${VK2_METAINFO} @ONLY)
install(FILES dist/vellumark2.desktop DESTINATION share/applications)
install(DIRECTORY ${VK2_THEME_ICONS}/ DESTINATION share/icons/hicolor)
install(FILES dist/vellumark2-mime.xml DESTINATION share/mime/packages RENAME vellumark2.xml)
install(FILES ${VK2_METAINFO} DESTINATION share/metainfo)
install(FILES dist/vellumark2-cli.bash-completion DESTINATION share/bash-completion/completions
  RENAME vellumark2-cli)

# The documents, compressed as Debian keeps them: the README, the changelog, the copyright.
set(VK2_DOCS ${CMAKE_BINARY_DIR}/package/doc)
set(VK2_DOC_FILES ${VK2_DOCS}/README.md.gz ${VK2_DOCS}/changelog.gz)
add_custom_command(OUTPUT ${VK2_DOC_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VK2_DOCS}
  COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/README.md > ${VK2_DOCS}/README.md.gz
  COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/dist/changelog > ${VK2_DOCS}/changelog.gz
  DEPENDS README.md dist/changelog
  COMMENT "Compressing the documents")
install(FILES ${VK2_DOC_FILES} dist/copyright DESTINATION share/doc/vellumark2)

# The manual pages, made by help2man from each program's --help and --version with the sections
# in dist/NAME.h2m, so they say what the programs say.
set(VK2_PACKAGE_FILES ${VK2_THEME_ICONS}/256x256/apps/vellumark2.png ${VK2_DOC_FILES})
set(VK2_MANUAL_PROGRAMS vellumark2-cli)
if(VK2_BUILD_GAME)
  list(APPEND VK2_MANUAL_PROGRAMS vellumark2)
endif()
find_program(VK2_HELP2MAN help2man)
if(VK2_HELP2MAN)
  foreach(program IN LISTS VK2_MANUAL_PROGRAMS)
    set(page ${CMAKE_BINARY_DIR}/package/man/${program}.6)
    add_custom_command(OUTPUT ${page}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/package/man
      COMMAND ${VK2_HELP2MAN} --no-info --section=6 --include=${PROJECT_SOURCE_DIR}/dist/${program}.h2m
        --output=${page} $<TARGET_FILE:${program}>
      COMMAND gzip -9nf ${page}
      DEPENDS ${program} dist/${program}.h2m
      COMMENT "Writing the manual page ${program}(6)"
      VERBATIM)
    list(APPEND VK2_PACKAGE_FILES ${page}.gz)
    install(FILES ${page}.gz DESTINATION share/man/man6)
  endforeach()
else()
  message(STATUS "help2man not found: no manual pages (scripts/deps.sh installs it)")
endif()
# Everything the package holds; scripts/package.sh builds this alone.
add_custom_target(vk2_package_files ALL DEPENDS ${VK2_PACKAGE_FILES})
add_dependencies(vk2_package_files vellumark2-cli vk2_pictures vk2_sound_effects)
if(VK2_BUILD_GAME)
  add_dependencies(vk2_package_files vellumark2)
endif()

add_test(NAME install.layout
  COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DPREFIX=${CMAKE_BINARY_DIR}/install-check
    -DGAME=${VK2_BUILD_GAME} -DMANUALS=$<BOOL:${VK2_HELP2MAN}> -DAPPSTREAM_ID=${VK2_APPSTREAM_ID}
    -P ${PROJECT_SOURCE_DIR}/tests/assets/install_layout.cmake)

# The Debian package. Its library dependencies come from the binaries (dpkg-shlibdeps); the
# packages the game needs at run time beyond them are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vellumark2)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT ${VK2_MAINTAINER})
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianStaging.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VK2_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window needs a platform plugin to open at all, and a Japanese font for every text it shows.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-noto-cjk | fonts-ipafont-gothic")
# The music: MIDI through a General MIDI sound font (the small one first), MP3 and WAV through
# GStreamer's good plugins, WMA through its libav plugin; Qt's dialogs in Japanese.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "timgm6mb-soundfont | fluid-soundfont-gm, gstreamer1.0-plugins-good, gstreamer1.0-libav, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fluid-soundfont-gm")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picture battle game: any picture becomes a fighter")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Vellumark2 turns any picture into a fighter: sixteen sample pixels and the
size of a BMP, GIF, JPEG or PNG picture decide its element, level, abilities,
weaknesses, weapon skills, commands and items, always the same for the same
picture. Up to three fighters a side fight an active-time battle with about
180 commands; fighters grow in battle and are saved beside their pictures.
.
The package also holds vellumark2-cli, which analyses pictures, runs scripted
scenarios and plays whole battles without a window.")
include(CPack)

# Checks of what the package holds and of the files a desktop reads, each skipped with the reason
# where its tool is missing (scripts/deps.sh installs them all).
set(VK2_PACKAGE_CHECK ${PROJECT_SOURCE_DIR}/tests/package)
add_test(NAME package.deb
  COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DVERSION=${PROJECT_VERSION} -DGAME=${VK2_BUILD_GAME}
    -DMANUALS=$<BOOL:${VK2_HELP2MAN}> -DAPPSTREAM_ID=${VK2_APPSTREAM_ID} -P ${VK2_PACKAGE_CHECK}/deb_check.cmake)
add_test(NAME package.metainfo
  COMMAND ${CMAKE_COMMAND} -DMETAINFO=${VK2_METAINFO} -DVERSION=${PROJECT_VERSION}
    -DCHANGELOG=${PROJECT_SOURCE_DIR}/dist/changelog -DSCREENSHOTS=${PROJECT_SOURCE_DIR}/dist/screenshots -P ${VK2_PACKAGE_CHECK}/metainfo_check.cmake)
add_test(NAME package.desktop_entry
  COMMAND ${CMAKE_COMMAND} -DENTRY=${PROJECT_SOURCE_DIR}/dist/vellumark2.desktop
    -P ${VK2_PACKAGE_CHECK}/desktop_check.cmake)
add_test(NAME package.mime_type
  COMMAND ${CMAKE_COMMAND} -DTYPES=${PROJECT_SOURCE_DIR}/dist/vellumark2-mime.xml -DWORK=${CMAKE_BINARY_DIR}/mime-check
    -P ${VK2_PACKAGE_CHECK}/mime_check.cmake)
add_test(NAME package.completion
  COMMAND bash ${VK2_PACKAGE_CHECK}/completion_check.sh ${PROJECT_SOURCE_DIR}/dist/vellumark2-cli.bash-completion
    $<TARGET_FILE:vellumark2-cli>)
if(VK2_BUILD_GAME)
  add_test(NAME package.game_options
    COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:vellumark2> -DVERSION=${PROJECT_VERSION}
      -P ${VK2_PACKAGE_CHECK}/game_options_check.cmake)
endif()
# A skipped check says why and counts as skipped, not passed.
set_tests_properties(package.deb package.metainfo package.desktop_entry package.mime_type package.completion
  PROPERTIES SKIP_REGULAR_EXPRESSION "skipped: ")
