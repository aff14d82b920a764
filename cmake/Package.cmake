# Debian packages of the release build, one per install component:
#   tramble           the game (component "game")
#   tramble-services  the web services and their system service ("services")
# Shared-library dependencies are read from the binaries by dpkg-shlibdeps;
# what the game only opens at run time (GL drivers, fonts) is named here.
# scripts/package configures with -DCMAKE_INSTALL_PREFIX=/usr
# -DTRAMBLE_GAME_BIN_DIR=games and runs cpack.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tramble)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tramble developers")
set(CPACK_PACKAGE_CONTACT "The Tramble developers <developers@tramble.example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${TRAMBLE_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_COMPONENTS_ALL game services)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_STRIP_FILES ON)

# What every Debian package carries in /usr/share/doc/<package>/.
set(debian_doc ${CMAKE_BINARY_DIR}/debian/doc)
configure_file(${CMAKE_SOURCE_DIR}/dist/debian/copyright ${debian_doc}/copyright @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/debian/changelog ${debian_doc}/changelog @ONLY)
execute_process(COMMAND gzip -9nf -k ${debian_doc}/changelog RESULT_VARIABLE gzip_failed)
if(gzip_failed)
  message(WARNING "gzip failed: the packages go without a changelog")
endif()
foreach(component game services)
  set(package tramble)
  if(component STREQUAL "services")
    set(package tramble-services)
  endif()
  install(FILES ${debian_doc}/copyright DESTINATION share/doc/${package} COMPONENT ${component})
  if(EXISTS ${debian_doc}/changelog.gz)
    install(FILES ${debian_doc}/changelog.gz DESTINATION share/doc/${package} COMPONENT ${component})
  endif()
endforeach()

set(CPACK_DEBIAN_GAME_PACKAGE_NAME tramble)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "libegl1, libgles2 | libgl1, fonts-noto-core, fonts-droid-fallback | fonts-noto-cjk")
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS "fonts-noto-cjk, libgl1-mesa-dri, xdg-utils, ca-certificates")
# CPack indents the lines after the first one itself.
set(CPACK_COMPONENT_GAME_DESCRIPTION "three-lane endless runner through a streamed city
Sprint down a street with a tram conductor at your heels: swipe to change
lane, jump and roll, ride a hoverboard, collect coins and keys. Plays with
touch, mouse, keyboard or a gamepad, in eleven languages.")

set(CPACK_DEBIAN_SERVICES_PACKAGE_NAME tramble-services)
set(CPACK_DEBIAN_SERVICES_PACKAGE_SECTION net)
set(CPACK_DEBIAN_SERVICES_PACKAGE_DEPENDS "adduser")
set(CPACK_DEBIAN_SERVICES_PACKAGE_SUGGESTS "postgresql")
set(CPACK_COMPONENT_SERVICES_DESCRIPTION "web services for the Tramble game
Record posts, rival and ranking lists, the mission and challenge of the
day and avatar hosting, over HTTPS, on SQLite or PostgreSQL. Runs as the
systemd service tramble-services, configured in
/etc/tramble-services/tramble-services.conf.")

# The maintainer scripts must carry their Debian names.
set(services_control ${CMAKE_BINARY_DIR}/debian/services)
foreach(script postinst prerm postrm)
  configure_file(${CMAKE_SOURCE_DIR}/dist/debian/services-${script} ${services_control}/${script} COPYONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/dist/debian/services-conffiles ${services_control}/conffiles COPYONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(CPACK_DEBIAN_SERVICES_PACKAGE_CONTROL_EXTRA
    "${services_control}/postinst;${services_control}/prerm;${services_control}/postrm;${services_control}/conffiles")
set(CPACK_DEBIAN_SERVICES_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)

include(CPack)
