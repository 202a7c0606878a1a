# Compiler warnings and strict Qt string rules for every target of ours.
add_library(brisalumen_avisos INTERFACE)
target_compile_options(brisalumen_avisos INTERFACE -Wall -Wextra -Wpedantic -Wno-gnu-zero-variadic-macro-arguments)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(brisalumen_avisos INTERFACE -Wno-pedantic)
endif()
if(BRISALUMEN_WERROR)
  target_compile_options(brisalumen_avisos INTERFACE -Werror)
endif()
target_compile_definitions(brisalumen_avisos INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_USE_QSTRINGBUILDER
  QT_NO_URL_CAST_FROM_STRING
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_FOREACH
  # Q_SIGNALS, Q_SLOTS and Q_EMIT only: the bare words clash with other headers.
  QT_NO_KEYWORDS
  QT_STRICT_ITERATORS)
