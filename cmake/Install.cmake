# What `cmake --install` puts under the prefix. The game and the services look
# for their data relative to their own binary (bin/../share/...), so this
# layout is fixed rather than taken from GNUInstallDirs.
#   bin/tramble, share/tramble/track/...          component "game"
#   bin/tramble-services, share/tramble-services/ component "services"

include(${CMAKE_CURRENT_LIST_DIR}/Desktop.cmake)

if(TARGET tramble)
  install(TARGETS tramble RUNTIME DESTINATION bin COMPONENT game)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/game/content/track/ DESTINATION share/tramble/track COMPONENT game
          FILES_MATCHING PATTERN "*.json")
  install(FILES ${TRAMBLE_DESKTOP_DIR}/${TRAMBLE_APP_ID}.desktop DESTINATION share/applications COMPONENT game)
  install(FILES ${TRAMBLE_DESKTOP_DIR}/${TRAMBLE_APP_ID}.metainfo.xml DESTINATION share/metainfo COMPONENT game)
  if(TARGET tramble_icons)
    install(DIRECTORY ${TRAMBLE_DESKTOP_DIR}/icons/ DESTINATION share/icons COMPONENT game)
  endif()
endif()

if(TARGET tramble-services)
  install(TARGETS tramble-services RUNTIME DESTINATION bin COMPONENT services)
  install(FILES ${CMAKE_SOURCE_DIR}/services/data/offers.json DESTINATION share/tramble-services COMPONENT services)
endif()
