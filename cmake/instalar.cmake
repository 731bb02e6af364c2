# The installed layout, as desktop games are installed on Linux:
#   PREFIX/bin/tobolino, its data in PREFIX/share/tobolino/ (the game looks there, relative to
#   its own folder, when no data lies beside it), and what desktops read: a menu entry, icons in
#   the hicolor theme, AppStream metadata with screenshots, a manual page.
# `cmake --install build --prefix P` installs; `cmake --build build --target package` builds a
# .deb with CPack.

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
  install(FILES ${salida}/captura.png DESTINATION share/tobolino/capturas RENAME ${nombre}.png)
endforeach()
add_custom_target(escritorio ALL DEPENDS ${CAPTURAS} ${DIR_GENERADO}/tobolino.6.gz)
add_dependencies(escritorio datos)

install(TARGETS tobolino RUNTIME DESTINATION bin)
# iconos/ too: the game may set its window icon from them.
install(DIRECTORY ${DIR_JUEGO}/gfcs ${DIR_JUEGO}/msc ${DIR_JUEGO}/dat ${DIR_JUEGO}/lanzador
                  ${DIR_JUEGO}/iconos
        DESTINATION share/tobolino)
install(FILES ${DIR_GENERADO}/${TOBOLINO_ID}.desktop DESTINATION share/applications)
install(FILES ${DIR_GENERADO}/${TOBOLINO_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${DIR_GENERADO}/tobolino.6.gz DESTINATION share/man/man6)
foreach(lado 32 48 64 128 256)
  install(FILES ${DIR_JUEGO}/iconos/tobolino_${lado}.png
          DESTINATION share/icons/hicolor/${lado}x${lado}/apps RENAME ${TOBOLINO_ID}.png)
endforeach()
install(FILES ${DIR_JUEGO}/iconos/tobolino.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME ${TOBOLINO_ID}.svg)

# The Debian package. Its dependencies are those of the libraries the game links, as
# dpkg-shlibdeps finds them; libGL, which SDL opens at run time and so no link shows; and the
# fonts the launcher asks fontconfig for.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tobolino)
set(CPACK_PACKAGE_VERSION ${TOBOLINO_VERSION})
set(CPACK_PACKAGE_CONTACT "Tobolino Adventures developers <tobolino@tobolino.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "2D platform game: free Tobolino's friends in six worlds")
set(CPACK_PACKAGE_DESCRIPTION
    "The heroine Tobolino crosses 30 levels in six worlds to free her small friends from the
villain Grumbolt: find the key, open the door, dodge the creatures that cannot be beaten,
gather strawberries, and in the castle drop coconuts on Grumbolt himself.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TOBOLINO_WEB})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, fonts-dejavu-core, fonts-dejavu-extra")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/paquete)
include(CPack)
