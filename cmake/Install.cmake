# What `cmake --install` puts under the prefix. The game and the services look
# for their data relative to their own binary (bin/../share/...), so this
# layout is fixed rather than taken from GNUInstallDirs.
#   bin/tramble, share/tramble/track/..., share/tramble/languages/*.json   component "game"
#   bin/tramble-services, share/tramble-services/ component "services"

include(${CMAKE_CURRENT_LIST_DIR}/Desktop.cmake)

# Debian keeps games in /usr/games (scripts/package sets "games"); the data
# is found from either, as both sit beside share/.
set(TRAMBLE_GAME_BIN_DIR bin CACHE STRING "Folder of the game's binary under the prefix (bin or games)")

if(TARGET tramble)
  install(TARGETS tramble RUNTIME DESTINATION ${TRAMBLE_GAME_BIN_DIR} COMPONENT game)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/game/content/track/ DESTINATION share/tramble/track COMPONENT game
          FILES_MATCHING PATTERN "*.json")
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/game/localisation/data/ DESTINATION share/tramble/languages COMPONENT game
          FILES_MATCHING PATTERN "*.json")
  install(FILES ${TRAMBLE_DESKTOP_DIR}/${TRAMBLE_APP_ID}.desktop DESTINATION share/applications COMPONENT game)
  install(FILES ${TRAMBLE_DESKTOP_DIR}/${TRAMBLE_APP_ID}.metainfo.xml DESTINATION share/metainfo COMPONENT game)
  if(TARGET tramble_icons)
    install(DIRECTORY ${TRAMBLE_DESKTOP_DIR}/icons/ DESTINATION share/icons COMPONENT game)
  endif()
endif()

# A system install (prefix /usr, as the packages have) keeps the service's
# config in /etc; any other prefix keeps it under itself, so that installing
# into a test folder never writes outside it.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(TRAMBLE_SERVICES_CONF_DIR /etc/tramble-services)
  set(services_conf_destination /etc/tramble-services)
else()
  set(TRAMBLE_SERVICES_CONF_DIR ${CMAKE_INSTALL_PREFIX}/etc/tramble-services)
  set(services_conf_destination etc/tramble-services)
endif()
# Manual pages, compressed as Debian ships them.
function(tramble_man_page page section component)
  set(out ${CMAKE_BINARY_DIR}/man/${page}.${section})
  configure_file(${CMAKE_SOURCE_DIR}/dist/man/${page}.${section} ${out} @ONLY)
  execute_process(COMMAND gzip -9nf -k ${out} RESULT_VARIABLE failed)
  if(NOT failed)
    install(FILES ${out}.gz DESTINATION share/man/man${section} COMPONENT ${component})
  endif()
endfunction()
if(TARGET tramble)
  tramble_man_page(tramble 6 game)
endif()
if(TARGET tramble-services)
  tramble_man_page(tramble-services 8 services)
endif()

set(TRAMBLE_BIN_DIR ${CMAKE_INSTALL_PREFIX}/bin)
set(TRAMBLE_DOC_DIR ${CMAKE_INSTALL_PREFIX}/share/doc/tramble-services)

if(TARGET tramble-services)
  install(TARGETS tramble-services RUNTIME DESTINATION bin COMPONENT services)
  install(FILES ${CMAKE_SOURCE_DIR}/services/data/offers.json DESTINATION share/tramble-services COMPONENT services)
  install(FILES ${CMAKE_SOURCE_DIR}/services/README.md DESTINATION share/doc/tramble-services COMPONENT services)
  install(FILES ${CMAKE_SOURCE_DIR}/dist/services/tramble-services.conf
          DESTINATION ${services_conf_destination} COMPONENT services)
  configure_file(${CMAKE_SOURCE_DIR}/dist/services/tramble-services.service.in
                 ${CMAKE_BINARY_DIR}/systemd/tramble-services.service @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/systemd/tramble-services.service DESTINATION lib/systemd/system COMPONENT services)
  install(FILES ${CMAKE_SOURCE_DIR}/dist/services/tramble-services.sysusers
          DESTINATION lib/sysusers.d RENAME tramble-services.conf COMPONENT services)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
