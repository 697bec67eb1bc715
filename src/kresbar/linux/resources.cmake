# The program's resources on Linux, compiled in: the window description from platno and the
# icon "MAINICON" drawn at build time by scripts/make-icon (PNG pictures for the icon theme
# and an .ico file for the window). kresbar_resources is linked by the program, its tests and
# its benchmark.
set(KRESBAR_ICON_SIZES 16 32 48 64 128 256)
set(KRESBAR_ICON_DIR ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(_make_icon ${PROJECT_SOURCE_DIR}/scripts/make-icon)
set(_compiled_icon ${CMAKE_CURRENT_BINARY_DIR}/CompiledIcon.cpp)

set(KRESBAR_ICON_PICTURES)
foreach(size IN LISTS KRESBAR_ICON_SIZES)
  list(APPEND KRESBAR_ICON_PICTURES ${KRESBAR_ICON_DIR}/kresbar-${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${KRESBAR_ICON_PICTURES} ${KRESBAR_ICON_DIR}/kresbar.ico
  COMMAND bash ${_make_icon} ${KRESBAR_ICON_DIR}
  DEPENDS ${_make_icon}
  COMMENT "Drawing the program's icon")
add_custom_command(
  OUTPUT ${_compiled_icon}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${KRESBAR_ICON_DIR}/kresbar.ico -DOUTPUT=${_compiled_icon} -DNAMESPACE=kresbar
          -DFUNCTION=CompiledIcon -P ${PROJECT_SOURCE_DIR}/cmake/EmbedBytes.cmake
  DEPENDS ${KRESBAR_ICON_DIR}/kresbar.ico ${PROJECT_SOURCE_DIR}/cmake/EmbedBytes.cmake
  COMMENT "Embedding the program's icon")

add_library(kresbar_resources STATIC ${CMAKE_CURRENT_LIST_DIR}/RegisterResources.cpp ${_compiled_icon})
target_include_directories(kresbar_resources PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kresbar_resources PUBLIC platno_resources ui)
