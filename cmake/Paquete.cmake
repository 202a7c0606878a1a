# The Debian package: `cpack -G DEB` in a build folder (scripts/empaquetar).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brisalumen-music)
set(CPACK_PACKAGE_VERSION "${BRISALUMEN_VERSION}")
set(CPACK_PACKAGE_VENDOR Brisalumen)
set(CPACK_PACKAGE_CONTACT "Brisalumen <soporte@brisalumen.test>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cliente de escritorio de Brisalumen Music")
set(CPACK_PACKAGE_DESCRIPTION "Explora el catálogo de Brisalumen Music (openings, endings, bandas sonoras,
canciones de personajes y temas especiales), reprodúcelo con una sola cola
con fundidos, velocidad, temporizador y letras, y descarga canciones para
escucharlas sin conexión.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_STRIP_FILES ON)
# Libraries the program links: found by dpkg-shlibdeps. What it loads at run
# time has to be named: libmpv (opened on first play), the QML modules, the
# Qt platform plugins and the secret store client.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libmpv2, qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtquick-layouts, qml6-module-qtquick-shapes, qml6-module-qtquick-window, qml6-module-qtqml, qml6-module-qtqml-models, qml6-module-qtqml-workerscript, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring | kwalletmanager")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
