# What `cmake --install` puts where. The programs keep their build layout:
# the program folder (client, web-pane engine, phrase files, table server,
# hall stand-in) is lib/drovash/bin and the hall's shared sounds are its
# sibling lib/drovash/common, where the client looks for them. Only the
# practice table launcher goes on the PATH. The program folder holds a marker
# that sends everything the client writes to the user's data folder.
include(GNUInstallDirs)

set(DROVASH_PROGRAM_DIR lib/drovash/bin)
set(DROVASH_APP_ID org.drovash.Drovash)

# The software centre shows the newest release of the metainfo file as the
# program's version: it has to be this one.
file(READ resources/desktop/${DROVASH_APP_ID}.metainfo.xml drovash_metainfo)
string(FIND "${drovash_metainfo}" "<release version=\"${PROJECT_VERSION}\"" drovash_release_at)
if(drovash_release_at EQUAL -1)
  message(FATAL_ERROR "${DROVASH_APP_ID}.metainfo.xml has no release ${PROJECT_VERSION}")
endif()

install(TARGETS drovash RUNTIME DESTINATION ${DROVASH_PROGRAM_DIR})
install(TARGETS drovash_camera_plugin drovash_chart_plugin LIBRARY DESTINATION ${DROVASH_PROGRAM_DIR})
if(TARGET drovash_webengine_plugin)
  install(TARGETS drovash_webengine_plugin LIBRARY DESTINATION ${DROVASH_PROGRAM_DIR})
endif()
install(FILES resources/chat1.txt resources/chat2.txt resources/chatfilter.ini
              resources/desktop/installed-copy
        DESTINATION ${DROVASH_PROGRAM_DIR})
install(DIRECTORY resources/common/ DESTINATION lib/drovash/common FILES_MATCHING PATTERN "*.wav")

if(DROVASH_TOOLS)
  install(TARGETS kelvra-server hall RUNTIME DESTINATION ${DROVASH_PROGRAM_DIR})
  install(PROGRAMS ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/drovash-practice
          DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES resources/desktop/${DROVASH_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES resources/desktop/${DROVASH_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  configure_file(resources/desktop/drovash-practice.6.in ${CMAKE_BINARY_DIR}/man/drovash-practice.6
                 @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/man/drovash-practice.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  foreach(size 16 24 32 48 64 128 256)
    install(FILES resources/desktop/icons/${size}x${size}/${DROVASH_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  install(FILES resources/desktop/icons/${DROVASH_APP_ID}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()
