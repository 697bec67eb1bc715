# Installation on Linux: the program, its desktop entry, its icon in the hicolor theme, the
# AppStream metainfo that software centres read, and the manual page.
include(GNUInstallDirs)

install(TARGETS kresbar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/linux/kresbar.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/linux/io.github.kresbar.kresbar.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/linux/kresbar.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

add_custom_target(kresbar_icons ALL DEPENDS ${KRESBAR_ICON_PICTURES})
foreach(size IN LISTS KRESBAR_ICON_SIZES)
  install(FILES ${KRESBAR_ICON_DIR}/kresbar-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME kresbar.png)
endforeach()
