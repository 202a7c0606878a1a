# Helpers shared by the folders of the project.

# Adds QML files to the Brisalumen module of the app library. Every file sits
# flat at the module's root (qrc:/Brisalumen/<name>.qml), whatever folder of
# the source tree holds it, so any view can use any other by its type name.
# Mark singletons before the call:
#   set_source_files_properties(Tema.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
function(brisalumen_qml)
  _brisalumen_al_modulo(QML_FILES ${ARGN})
endfunction()

# qt_target_qml_sources attaches its qmlcachegen rules to the folder it runs
# in, and only the folder that defines the target builds them. So the files
# (with their properties) are noted here and added by the app library's
# folder through brisalumen_qml_pendientes() once it has read its subfolders
# (before the module's qmldir is written at the end of that folder).
function(_brisalumen_al_modulo tipo)
  get_target_property(dir_app app SOURCE_DIR)
  foreach(f IN LISTS ARGN)
    get_filename_component(nombre "${f}" NAME)
    get_filename_component(ruta "${f}" ABSOLUTE)
    get_source_file_property(singleton "${f}" QT_QML_SINGLETON_TYPE)
    set_source_files_properties("${ruta}" DIRECTORY "${dir_app}" PROPERTIES QT_RESOURCE_ALIAS "${nombre}")
    if(singleton)
      set_source_files_properties("${ruta}" DIRECTORY "${dir_app}" PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endif()
    set_property(GLOBAL APPEND PROPERTY BRISALUMEN_PENDIENTES_${tipo} "${ruta}")
  endforeach()
endfunction()

function(brisalumen_qml_pendientes)
  foreach(tipo QML_FILES RESOURCES)
    get_property(archivos GLOBAL PROPERTY BRISALUMEN_PENDIENTES_${tipo})
    if(archivos)
      qt_target_qml_sources(app ${tipo} ${archivos})
    endif()
    set_property(GLOBAL PROPERTY BRISALUMEN_PENDIENTES_${tipo} "")
  endforeach()
  _brisalumen_agrupar_cache_qml()
endfunction()

# Every C++ file qmlcachegen writes starts by parsing QtQml's private
# headers, some 4 s of a compiler's time each, far more than the view's own
# code: compiled one by one, the 200 views were a third of a cold build.
# They are compiled in a dozen unity groups instead. A file's group comes
# from a hash of its name, so adding a view recompiles only its own group.
set(BRISALUMEN_GRUPOS_CACHE_QML 12)
function(_brisalumen_agrupar_cache_qml)
  get_target_property(fuentes app SOURCES)
  set(alguna FALSE)
  foreach(f IN LISTS fuentes)
    if(f MATCHES "/\\.rcc/qmlcache/app_.*_(qml|js|mjs)\\.cpp$")
      get_filename_component(nombre "${f}" NAME)
      string(MD5 huella "${nombre}")
      string(SUBSTRING "${huella}" 0 6 huella)
      math(EXPR grupo "0x${huella} % ${BRISALUMEN_GRUPOS_CACHE_QML}")
      set_source_files_properties("${f}" PROPERTIES UNITY_GROUP "cache_qml_${grupo}")
      set(alguna TRUE)
    endif()
  endforeach()
  if(alguna)
    set_target_properties(app PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  endif()
endfunction()

# Adds files (images, fonts) to the module's resources under qrc:/Brisalumen/.
function(brisalumen_recursos)
  _brisalumen_al_modulo(RESOURCES ${ARGN})
endfunction()

# brisalumen_prueba(nombre SOURCES a.cpp ... [LIBS x ...] [GUI] [DBUS] [LLAVERO] [TIMEOUT s] [A_MANO])
# A QtTest suite linked to the app library, registered with CTest (A_MANO:
# built the same way but only run by hand, through entorno-prueba.sh). Each run
# gets a fresh HOME and XDG folders (so suites never share stored state),
# GUI suites render through Xvfb with Mesa, DBUS suites get a private session
# bus, LLAVERO suites also an unlocked gnome-keyring on it.
function(brisalumen_prueba nombre)
  cmake_parse_arguments(P "GUI;DBUS;LLAVERO;A_MANO" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${nombre} ${P_SOURCES})
  target_link_libraries(${nombre} PRIVATE app pruebas_comun Qt6::Test brisalumen_avisos ${P_LIBS})
  # tests/CMakeLists.txt gives it pruebas_comun's precompiled header.
  set_property(GLOBAL APPEND PROPERTY BRISALUMEN_PCH_PRUEBAS ${nombre})
  brisalumen_moc_sin_pch(${nombre})
  set(opciones)
  if(P_GUI)
    list(APPEND opciones --gui)
    if(BRISALUMEN_SANITIZADORES)
      target_sources(${nombre} PRIVATE "${PROJECT_SOURCE_DIR}/tests/comun/saneado/fijar_gl.cpp")
    endif()
  endif()
  if(P_DBUS)
    list(APPEND opciones --dbus)
  endif()
  if(P_LLAVERO)
    list(APPEND opciones --llavero)
  endif()
  if(P_A_MANO)
    return()
  endif()
  add_test(NAME ${nombre}
    COMMAND "${PROJECT_SOURCE_DIR}/tests/comun/entorno-prueba.sh" ${opciones} -- $<TARGET_FILE:${nombre}>)
  if(NOT P_TIMEOUT)
    set(P_TIMEOUT 300)
  endif()
  # A fresh tree has no timings of earlier runs: the GUI suites, the long
  # ones, start first so the short ones fill the cores at the end.
  set(coste 1)
  if(P_GUI)
    set(coste 10)
  endif()
  # Labels let a run pick a kind of suite: ctest -L consola (no window), -L gui.
  if(P_GUI)
    set(etiqueta gui)
  else()
    set(etiqueta consola)
    set_property(GLOBAL APPEND PROPERTY BRISALUMEN_PRUEBAS_CONSOLA ${nombre})
  endif()
  set_tests_properties(${nombre} PROPERTIES TIMEOUT ${P_TIMEOUT} COST ${coste} LABELS ${etiqueta}
    ENVIRONMENT "BRISALUMEN_DEMO=$<TARGET_FILE:brisalumen-demo>;BRISALUMEN_FUENTES=${PROJECT_SOURCE_DIR}")
  brisalumen_entorno_saneado(${nombre})
endfunction()

# A suite's moc output is nearly always included by its own .cpp, which
# leaves AUTOMOC's mocs_compilation.cpp empty; with the precompiled header
# that empty file would still cost seconds (GCC instantiates the header's
# pending templates in every file that takes it).
function(brisalumen_moc_sin_pch objetivo)
  set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${objetivo}_autogen/mocs_compilation.cpp"
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# Under the sanitizers a test stops at the first finding and reports leaks
# at exit; leaks inside system libraries are suppressed by the file beside
# this one (tests/comun/lsan.supp), each line saying why.
function(brisalumen_entorno_saneado prueba)
  if(BRISALUMEN_SANITIZADORES)
    set_property(TEST ${prueba} APPEND PROPERTY ENVIRONMENT
      "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=0"
      "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/comun/lsan.supp:print_suppressions=0"
      "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  endif()
endfunction()

# Adds C++ sources of one folder to the app library. Code includes a header
# of another folder by its path under src/app ("api/api.h"). The folder
# joins the library's private include path only because the generated QML
# type registration names headers by their bare file name (so header names
# stay unique across the library); tests and programs never see it.
function(brisalumen_fuentes)
  target_sources(app PRIVATE ${ARGN})
  target_include_directories(app PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
endfunction()
