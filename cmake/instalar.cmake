# The installed layout, as desktop games are installed on Linux:
#   PREFIX/games/tobolino, its data in PREFIX/share/tobolino/ (the game looks there, relative to
#   its own folder, when no data lies beside it), and what desktops read: a menu entry, icons in
#   the hicolor theme, AppStream metadata with screenshots, a manual page; the copyright and the
#   changelog in share/doc/.
# `cmake --install build --prefix P` installs; `cmake --build build --target package` builds two
# .deb files with CPack: tobolino (the game) and tobolino-data (its data, for every architecture).

set(TOBOLINO_ID org.tobolino.adventures)
set(TOBOLINO_WEB "https://tobolino.org/" CACHE STRING
    "Web site of the game; the AppStream screenshots are published under its capturas/")
set(DIR_ESCRITORIO ${CMAKE_SOURCE_DIR}/escritorio)
set(DIR_GENERADO ${CMAKE_BINARY_DIR}/escritorio)

# The version is the newest release in the AppStream metadata: one place to raise it.
file(READ ${DIR_ESCRITORIO}/tobolino.metainfo.xml.in METAINFO)
if(NOT METAINFO MATCHES "<release version=\"([0-9.]+)\"")
  message(FATAL_ERROR "escritorio/tobolino.metainfo.xml.in names no release version")
endif()
set(TOBOLINO_VERSION ${CMAKE_MATCH_1})

# The packages' copyright file holds the repository's LICENSE, indented as the format wants.
set(CPACK_PACKAGE_CONTACT "Tobolino Adventures developers <tobolino@tobolino.org>")
file(STRINGS ${CMAKE_SOURCE_DIR}/LICENSE lineas_licencia)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/LICENSE)
set(LICENCIA "")
foreach(linea IN LISTS lineas_licencia)
  if(linea STREQUAL "")
    set(linea ".")
  endif()
  string(APPEND LICENCIA " ${linea}\n")
endforeach()
string(STRIP "${LICENCIA}" LICENCIA)
set(LICENCIA " ${LICENCIA}")
configure_file(${DIR_ESCRITORIO}/copyright.in ${DIR_GENERADO}/copyright @ONLY)
configure_file(${DIR_ESCRITORIO}/tobolino.desktop.in ${DIR_GENERADO}/${TOBOLINO_ID}.desktop @ONLY)
configure_file(${DIR_ESCRITORIO}/tobolino.metainfo.xml.in
               ${DIR_GENERADO}/${TOBOLINO_ID}.metainfo.xml @ONLY)

add_custom_command(
  OUTPUT ${DIR_GENERADO}/tobolino.6.gz
  COMMAND gzip -9 -n -c ${DIR_ESCRITORIO}/tobolino.6 > ${DIR_GENERADO}/tobolino.6.gz
  DEPENDS ${DIR_ESCRITORIO}/tobolino.6)

# Screenshots: one simulator script each, run on the data just forged.
file(GLOB GUIONES_CAPTURAS CONFIGURE_DEPENDS ${DIR_ESCRITORIO}/capturas/*.guion)
set(CAPTURAS)
foreach(guion ${GUIONES_CAPTURAS})
  get_filename_component(nombre ${guion} NAME_WE)
  set(salida ${CMAKE_BINARY_DIR}/capturas/${nombre})
  add_custom_command(
    OUTPUT ${salida}/captura.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${salida}
    COMMAND tobolino-sim ${guion} --out ${salida} --game ${DIR_JUEGO} > /dev/null
    DEPENDS tobolino-sim ${guion} ${CMAKE_BINARY_DIR}/datos.sello
    COMMENT "Screenshot ${nombre}")
  list(APPEND CAPTURAS ${salida}/captura.png)
  install(FILES ${salida}/captura.png DESTINATION share/tobolino/capturas RENAME ${nombre}.png
          COMPONENT datos)
endforeach()
# The changelog of both packages, written from the metadata's releases.
add_custom_command(
  OUTPUT ${DIR_GENERADO}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -DMETAINFO=${DIR_ESCRITORIO}/tobolino.metainfo.xml.in
          -DSALIDA=${DIR_GENERADO}/changelog "-DAUTOR=${CPACK_PACKAGE_CONTACT}"
          -P ${CMAKE_SOURCE_DIR}/cmake/cambios.cmake
  COMMAND gzip -9 -n -f ${DIR_GENERADO}/changelog
  DEPENDS ${DIR_ESCRITORIO}/tobolino.metainfo.xml.in ${CMAKE_SOURCE_DIR}/cmake/cambios.cmake
  VERBATIM)
add_custom_target(escritorio ALL DEPENDS ${CAPTURAS} ${DIR_GENERADO}/tobolino.6.gz
                                         ${DIR_GENERADO}/changelog.gz)
add_dependencies(escritorio datos)

# Two components, one package each: the game, and its data that is the same on every machine.
install(TARGETS tobolino RUNTIME DESTINATION games COMPONENT juego)
# What a packager's strip also removes: the compilers' names.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment --remove-section=.note
                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/tobolino\"
                  COMMAND_ERROR_IS_FATAL ANY)
endif()" COMPONENT juego)
# iconos/ too: the game may set its window icon from them.
install(DIRECTORY ${DIR_JUEGO}/gfcs ${DIR_JUEGO}/msc ${DIR_JUEGO}/dat ${DIR_JUEGO}/lanzador
                  ${DIR_JUEGO}/iconos
        DESTINATION share/tobolino COMPONENT datos)
install(FILES ${DIR_GENERADO}/${TOBOLINO_ID}.desktop DESTINATION share/applications
        COMPONENT juego)
install(FILES ${DIR_GENERADO}/${TOBOLINO_ID}.metainfo.xml DESTINATION share/metainfo
        COMPONENT juego)
install(FILES ${DIR_GENERADO}/tobolino.6.gz DESTINATION share/man/man6 COMPONENT juego)
foreach(lado 32 48 64 128 256)
  install(FILES ${DIR_JUEGO}/iconos/tobolino_${lado}.png
          DESTINATION share/icons/hicolor/${lado}x${lado}/apps RENAME ${TOBOLINO_ID}.png
          COMPONENT juego)
endforeach()
install(FILES ${DIR_JUEGO}/iconos/tobolino.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME ${TOBOLINO_ID}.svg COMPONENT juego)
foreach(componente juego datos)
  set(paquete tobolino)
  if(componente STREQUAL datos)
    set(paquete tobolino-data)
  endif()
  install(FILES ${DIR_GENERADO}/copyright ${DIR_GENERADO}/changelog.gz
          DESTINATION share/doc/${paquete} COMPONENT ${componente})
endforeach()

# The Debian packages. The game's dependencies are those of the libraries it links, as
# dpkg-shlibdeps finds them; libGL with its GLX, which SDL opens at run time and so no link shows
# (the game links only libOpenGL); the fonts the launcher asks fontconfig for; and its data of
# the same version. Description lines stay within 80 characters.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL juego datos)
set(CPACK_COMPONENT_JUEGO_DEPENDS datos)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_PACKAGE_NAME tobolino)
set(CPACK_PACKAGE_VERSION ${TOBOLINO_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TOBOLINO_WEB})

set(CPACK_DEBIAN_JUEGO_PACKAGE_NAME tobolino)
set(CPACK_DEBIAN_JUEGO_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_JUEGO_PACKAGE_DEPENDS "libgl1, fonts-dejavu-core, fonts-dejavu-extra")
set(CPACK_DEBIAN_JUEGO_DESCRIPTION "2D platform game: free Tobolino's friends in six worlds
The heroine Tobolino crosses 30 levels in six worlds to free her small
friends from the villain Grumbolt: find the key, open the door, dodge the
creatures that cannot be beaten, gather strawberries, and in the castle
drop coconuts on Grumbolt himself.")

set(CPACK_DEBIAN_DATOS_PACKAGE_NAME tobolino-data)
set(CPACK_DEBIAN_DATOS_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATOS_DESCRIPTION "pictures, sounds, music and levels of Tobolino Adventures
Tobolino Adventures is a 2D platform game: the heroine Tobolino crosses 30
levels in six worlds to free her small friends from the villain Grumbolt.

This package holds the game's data, the same on every architecture.")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/paquete)
include(CPack)
