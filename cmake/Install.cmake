# cmake --install: a runnable client under the prefix.
#   <prefix>/lib/corvane/          the program, its libraries, res/, lang/ and
#                                  the documents, as in the build's bin/
#   <prefix>/bin/corvane-client    a link to the program
#   <prefix>/share/applications/corvane-client.desktop
#   <prefix>/share/icons/hicolor/scalable/apps/corvane-client.svg
# The program folder is only read at run time: what the client writes goes
# to the user's data and configuration folders.

set(CORVANE_INSTALL_APPDIR lib/corvane)

install(TARGETS corvane-client CorvaneUiBase CorvaneUiPages CorvaneSvc corvane_sound corvane_voice corvane_media
    RUNTIME DESTINATION ${CORVANE_INSTALL_APPDIR}
    LIBRARY DESTINATION ${CORVANE_INSTALL_APPDIR})
# Earlier clients wrote the recoloured pictures into res/custom_pic/svg of the
# build; they are the user's, not the program's.
install(DIRECTORY ${CORVANE_OUT}/res DESTINATION ${CORVANE_INSTALL_APPDIR}
    REGEX "/res/custom_pic/svg$" EXCLUDE)
install(DIRECTORY ${CORVANE_OUT}/lang DESTINATION ${CORVANE_INSTALL_APPDIR}
    FILES_MATCHING PATTERN "*.qm")
install(FILES ${CORVANE_DOCUMENTS} DESTINATION ${CORVANE_INSTALL_APPDIR})

install(FILES ${CMAKE_SOURCE_DIR}/dist/corvane-client.svg DESTINATION share/icons/hicolor/scalable/apps)

# The link and the desktop entry name the prefix given at install time.
install(CODE [[
  set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  file(MAKE_DIRECTORY "${root}/bin" "${root}/share/applications")
  file(REMOVE "${root}/bin/corvane-client")
  file(CREATE_LINK ../lib/corvane/corvane-client "${root}/bin/corvane-client" SYMBOLIC)
  message(STATUS "Installing: ${root}/bin/corvane-client")
  set(EXEC "${CMAKE_INSTALL_PREFIX}/bin/corvane-client")
  if(EXEC MATCHES "[ \t\"'\\\\$`]")
    string(REGEX REPLACE "([\"\\\\$`])" "\\\\\\1" EXEC "${EXEC}")
    set(EXEC "\"${EXEC}\"")
  endif()
]])
install(CODE "set(CORVANE_DESKTOP_IN \"${CMAKE_SOURCE_DIR}/dist/corvane-client.desktop.in\")")
install(CODE [[
  configure_file("${CORVANE_DESKTOP_IN}" "${root}/share/applications/corvane-client.desktop" @ONLY)
  message(STATUS "Installing: ${root}/share/applications/corvane-client.desktop")
]])
