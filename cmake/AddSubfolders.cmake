# add_subfolders(): adds every subfolder of the current folder that has a CMakeLists.txt,
# in name order, so a new tool, test suite or benchmark needs no edit of its parent.
function(add_subfolders)
  file(GLOB _subdirs LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _subdirs)
  foreach(dir IN LISTS _subdirs)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
