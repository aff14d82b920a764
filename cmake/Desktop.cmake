# The game on a Linux desktop: its desktop entry, its icon (drawn by code at
# build time, PNG in the usual sizes and SVG) and its AppStream metadata.
# Everything goes into the build folder under share/ as it is installed.

set(TRAMBLE_APP_ID "org.tramble.Tramble" CACHE STRING "Desktop and AppStream identifier of the game")
set(TRAMBLE_HOMEPAGE "https://tramble.example.org" CACHE STRING "Home page; screenshots are published under /screenshots")
set(TRAMBLE_LICENSE "LicenseRef-proprietary" CACHE STRING "SPDX licence expression of the game")

set(TRAMBLE_DESKTOP_DIR ${CMAKE_BINARY_DIR}/desktop)
configure_file(${CMAKE_SOURCE_DIR}/dist/game/tramble.desktop.in ${TRAMBLE_DESKTOP_DIR}/${TRAMBLE_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/game/tramble.metainfo.xml.in
               ${TRAMBLE_DESKTOP_DIR}/${TRAMBLE_APP_ID}.metainfo.xml @ONLY)

if(TARGET engine_picture)
  tramble_program(tramble-icon
    SOURCES dist/icon/main.cpp dist/icon/IconArt.cpp dist/icon/IconRaster.cpp dist/icon/IconShape.cpp dist/icon/IconSvg.cpp
    DEPS engine_picture)
  set(icon_sizes 16 24 32 48 64 128 256 512)
  set(icon_files ${TRAMBLE_DESKTOP_DIR}/icons/hicolor/scalable/apps/${TRAMBLE_APP_ID}.svg)
  foreach(size IN LISTS icon_sizes)
    list(APPEND icon_files ${TRAMBLE_DESKTOP_DIR}/icons/hicolor/${size}x${size}/apps/${TRAMBLE_APP_ID}.png)
  endforeach()
  add_custom_command(OUTPUT ${icon_files}
    COMMAND tramble-icon ${TRAMBLE_DESKTOP_DIR}/icons ${TRAMBLE_APP_ID}
    DEPENDS tramble-icon
    COMMENT "Drawing the game's icon")
  add_custom_target(tramble_icons ALL DEPENDS ${icon_files})
endif()

if(TARGET tramble)
  target_compile_definitions(tramble PRIVATE TRAMBLE_APP_ID="${TRAMBLE_APP_ID}")
endif()

# Screenshots for the store listing, made by the game itself (they need GL:
# a display or SDL's offscreen driver). scripts/package builds them.
if(TARGET tramble)
  set(TRAMBLE_SCREENSHOT_DIR ${TRAMBLE_DESKTOP_DIR}/screenshots)
  set(shots "old-town\;0\;900" "harbour-line\;1\;700" "lantern-market\;2\;800")
  set(shot_files)
  foreach(shot IN LISTS shots)
    list(GET shot 0 name)
    list(GET shot 1 theme)
    list(GET shot 2 frame)
    set(file ${TRAMBLE_SCREENSHOT_DIR}/${name}.png)
    add_custom_command(OUTPUT ${file}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${TRAMBLE_SCREENSHOT_DIR}/data
      COMMAND ${CMAKE_COMMAND} -E env XDG_CONFIG_HOME=${TRAMBLE_SCREENSHOT_DIR}/config ASAN_OPTIONS=detect_leaks=0
              $<TARGET_FILE:tramble> --quiet --autoplay --seed 3 --frames ${frame} --screenshot ${file}
              --set trackTheme=${theme} --set dataDir=${TRAMBLE_SCREENSHOT_DIR}/data/${name}
      DEPENDS tramble
      COMMENT "Screenshot ${name}")
    list(APPEND shot_files ${file})
  endforeach()
  add_custom_target(tramble_screenshots DEPENDS ${shot_files})
endif()
