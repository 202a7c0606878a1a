# Checks the service origin given at configure time. Only loopback may be
# reached over plain http; anything else must be https, because the program
# sends a bearer token with its requests.
function(brisalumen_validar_origen origen salida)
  string(REGEX REPLACE "/+$" "" limpio "${origen}")
  if(NOT limpio MATCHES "^(https?)://([^/:?#@]+|\\[[0-9a-fA-F:.]+\\])(:[0-9]+)?$")
    message(FATAL_ERROR
      "BRISALUMEN_ORIGEN='${origen}' is not a web origin: expected scheme://host[:port] "
      "with no path, e.g. https://music.example.org")
  endif()
  set(esquema "${CMAKE_MATCH_1}")
  string(TOLOWER "${CMAKE_MATCH_2}" host)
  set(loopback FALSE)
  if(host STREQUAL "localhost" OR host MATCHES "^127\\.[0-9]+\\.[0-9]+\\.[0-9]+$" OR host STREQUAL "[::1]")
    set(loopback TRUE)
  endif()
  if(esquema STREQUAL "http" AND NOT loopback)
    message(FATAL_ERROR
      "BRISALUMEN_ORIGEN='${origen}' uses plain http on a host that is not loopback. "
      "Use https:// for any service outside this machine.")
  endif()
  set(${salida} "${limpio}" PARENT_SCOPE)
endfunction()
