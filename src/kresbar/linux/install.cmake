# Installation on Linux: the program, its desktop entry and its icon in the hicolor theme.
# The icon's pictures are drawn at build time by scripts/make-icon.
include(GNUInstallDirs)

install(TARGETS kresbar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/linux/kresbar.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(_make_icon ${PROJECT_SOURCE_DIR}/scripts/make-icon)
if(EXISTS ${_make_icon})
  set(_icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icons)
  set(_icon_sizes 16 32 48 64 128 256)
  set(_icon_pictures)
  foreach(size IN LISTS _icon_sizes)
    list(APPEND _icon_pictures ${_icon_dir}/kresbar-${size}.png)
  endforeach()
  add_custom_command(
    OUTPUT ${_icon_pictures} ${_icon_dir}/kresbar.ico
    COMMAND bash ${_make_icon} ${_icon_dir}
    DEPENDS ${_make_icon}
    COMMENT "Drawing the program's icon")
  add_custom_target(kresbar_icons ALL DEPENDS ${_icon_pictures})
  foreach(size IN LISTS _icon_sizes)
    install(FILES ${_icon_dir}/kresbar-${size}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
      RENAME kresbar.png)
  endforeach()
else()
  message(STATUS "scripts/make-icon not found: kresbar is installed without its icon")
endif()
