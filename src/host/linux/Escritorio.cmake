# What a Linux desktop needs besides the program: the menu entry, the icon at
# the usual sizes and as a scalable picture, the software centre's metainfo,
# and the package's documentation files.
set(_linux "${CMAKE_CURRENT_LIST_DIR}")
set(_gen "${CMAKE_CURRENT_BINARY_DIR}/linux")
file(MAKE_DIRECTORY "${_gen}")

install(FILES "${_linux}/brisalumen-music.desktop" DESTINATION share/applications)

string(REGEX REPLACE "\\+.*$" "" BRISALUMEN_VERSION_CORTA "${BRISALUMEN_VERSION}")
string(TIMESTAMP BRISALUMEN_FECHA "%Y-%m-%d" UTC)
string(TIMESTAMP _fecha_changelog "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file("${_linux}/org.brisalumen.Music.metainfo.xml.in" "${_gen}/org.brisalumen.Music.metainfo.xml" @ONLY)
install(FILES "${_gen}/org.brisalumen.Music.metainfo.xml" DESTINATION share/metainfo)

# Icons: the 256-pixel logo as it is, smaller sizes scaled from it, and the SVG.
install(FILES "${PROJECT_SOURCE_DIR}/assets/logo.png"
        DESTINATION share/icons/hicolor/256x256/apps RENAME brisalumen-music.png)
install(FILES "${PROJECT_SOURCE_DIR}/assets/logo.svg"
        DESTINATION share/icons/hicolor/scalable/apps RENAME brisalumen-music.svg)
find_program(BRISALUMEN_CONVERT NAMES convert magick)
if(BRISALUMEN_CONVERT)
  set(_iconos)
  foreach(lado 16 24 32 48 64 128)
    set(_png "${_gen}/iconos/${lado}/brisalumen-music.png")
    add_custom_command(OUTPUT "${_png}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${_gen}/iconos/${lado}"
      COMMAND "${BRISALUMEN_CONVERT}" "${PROJECT_SOURCE_DIR}/assets/logo.png" -resize ${lado}x${lado} -strip "${_png}"
      DEPENDS "${PROJECT_SOURCE_DIR}/assets/logo.png" VERBATIM)
    list(APPEND _iconos "${_png}")
    install(FILES "${_png}" DESTINATION share/icons/hicolor/${lado}x${lado}/apps)
  endforeach()
  add_custom_target(iconos_escritorio ALL DEPENDS ${_iconos})
else()
  message(STATUS "ImageMagick not found: only the 256-pixel and scalable icons are installed")
endif()

# Debian wants a copyright file and a compressed changelog for every package.
set(_changelog "${_gen}/changelog")
file(WRITE "${_changelog}.in"
  "brisalumen-music (${BRISALUMEN_VERSION}) unstable; urgency=medium\n\n"
  "  * Brisalumen Music ${BRISALUMEN_VERSION_CORTA}.\n\n"
  " -- Brisalumen <soporte@brisalumen.test>  ${_fecha_changelog}\n")
configure_file("${_changelog}.in" "${_changelog}" COPYONLY)
add_custom_command(OUTPUT "${_changelog}.gz"
  COMMAND sh -c "gzip -9nc '${_changelog}' > '${_changelog}.gz'"
  DEPENDS "${_changelog}" VERBATIM)
add_custom_target(changelog_paquete ALL DEPENDS "${_changelog}.gz")
install(FILES "${_linux}/copyright" "${_changelog}.gz" DESTINATION share/doc/brisalumen-music)
