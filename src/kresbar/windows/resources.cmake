# The Windows side of the kresbar program, included by src/kresbar/CMakeLists.txt on WIN32
# once the kresbar target exists: the resource script (icon, window description, manifest),
# and the resource reader.
set(_kresbar_windows ${CMAKE_CURRENT_LIST_DIR})
set(_kresbar_icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(_kresbar_description ${PROJECT_SOURCE_DIR}/src/platno/platno.form)

# The icon is drawn at build time, the same artwork as the Linux program's.
add_custom_command(
  OUTPUT ${_kresbar_icon_dir}/kresbar.ico
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/make-icon ${_kresbar_icon_dir}
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/make-icon
  COMMENT "Drawing the program icon"
  VERBATIM)
add_custom_target(kresbar_icon DEPENDS ${_kresbar_icon_dir}/kresbar.ico)

set_source_files_properties(${_kresbar_windows}/kresbar.rc PROPERTIES
  INCLUDE_DIRECTORIES "${_kresbar_windows};${_kresbar_icon_dir};${PROJECT_SOURCE_DIR}/src/platno"
  OBJECT_DEPENDS "${_kresbar_icon_dir}/kresbar.ico;${_kresbar_description};${_kresbar_windows}/kresbar.manifest")

target_sources(kresbar PRIVATE
  ${_kresbar_windows}/kresbar.rc
  ${_kresbar_windows}/RegisterResources.cpp)
add_dependencies(kresbar kresbar_icon)
