# The files an installation holds beside the data folder, relative to the prefix, for the install
# and package checks: vk2_installed_files(VAR) with GAME, MANUALS and APPSTREAM_ID set.
function(vk2_installed_files var)
  set(files
    bin/vellumark2-cli
    share/applications/vellumark2.desktop
    share/metainfo/${APPSTREAM_ID}.metainfo.xml
    share/mime/packages/vellumark2.xml
    share/bash-completion/completions/vellumark2-cli
    share/doc/vellumark2/README.md.gz
    share/doc/vellumark2/changelog.gz
    share/doc/vellumark2/copyright)
  foreach(side 16 24 32 48 64 128 256)
    list(APPEND files share/icons/hicolor/${side}x${side}/apps/vellumark2.png)
  endforeach()
  if(MANUALS)
    list(APPEND files share/man/man6/vellumark2-cli.6.gz)
  endif()
  if(GAME)
    list(APPEND files bin/vellumark2)
    if(MANUALS)
      list(APPEND files share/man/man6/vellumark2.6.gz)
    endif()
  endif()
  set(${var} ${files} PARENT_SCOPE)
endfunction()
