# add_subdirectory for every direct subfolder that has a CMakeLists.txt, in
# name order, so a new folder joins the build without editing its parent.
macro(brisalumen_subcarpetas)
  file(GLOB _subs LIST_DIRECTORIES true RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT _subs)
  foreach(_s IN LISTS _subs)
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${_s}" AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${_s}/CMakeLists.txt")
      add_subdirectory(${_s})
    endif()
  endforeach()
endmacro()
