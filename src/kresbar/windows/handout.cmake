# The Windows program as it is handed out, included by src/kresbar/CMakeLists.txt on WIN32:
# a zip with kresbar.exe and a short read-me (Windows line ends) in the build folder. Only the
# 32-bit build is handed out; the 64-bit one stands in for it in the tests on machines that
# cannot run 32-bit code.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(_handout ${CMAKE_CURRENT_BINARY_DIR}/handout)
  set(KRESBAR_ZIP ${PROJECT_BINARY_DIR}/kresbar-${PROJECT_VERSION}-windows.zip)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/read-me.txt ${_handout}/read-me.txt @ONLY NEWLINE_STYLE CRLF)
  add_custom_command(
    OUTPUT ${KRESBAR_ZIP}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:kresbar> ${_handout}/kresbar.exe
    COMMAND ${CMAKE_COMMAND} -E rm -f ${KRESBAR_ZIP}
    COMMAND ${CMAKE_COMMAND} -E chdir ${_handout}
            ${CMAKE_COMMAND} -E tar cf ${KRESBAR_ZIP} --format=zip kresbar.exe read-me.txt
    DEPENDS kresbar ${_handout}/read-me.txt
    COMMENT "Packing kresbar.exe and its read-me"
    VERBATIM)
  add_custom_target(kresbar_zip ALL DEPENDS ${KRESBAR_ZIP})
endif()
