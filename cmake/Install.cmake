# cmake --install: a runnable client under the prefix.
#   <prefix>/lib/corvane/          the program, its libraries, res/, lang/ and
#                                  the documents, as in the build's bin/
#   <prefix>/bin/corvane-client    a link to the program
#   <prefix>/share/applications/corvane-client.desktop
#   <prefix>/share/metainfo/com.corvane.client.metainfo.xml
#   <prefix>/share/icons/hicolor/scalable/apps/corvane-client.svg
# The program folder is only read at run time: what the client writes goes
# to the user's data and configuration folders.

set(CORVANE_INSTALL_APPDIR lib/corvane)

# The programs and libraries are installed stripped, as a desktop program
# is (the build's copies keep their debug information): about a twentieth
# of the size. Set to OFF to install them as built, for debugging.
option(CORVANE_INSTALL_STRIP "Strip the installed programs and libraries" ON)
if(CORVANE_INSTALL_STRIP)
  # Before the targets' rules, which strip when this is set (as
  # cmake --install --strip sets it).
  install(CODE "set(CMAKE_INSTALL_DO_STRIP 1)")
endif()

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
configure_file(${CMAKE_SOURCE_DIR}/dist/com.corvane.client.metainfo.xml.in
    ${CMAKE_BINARY_DIR}/dist/com.corvane.client.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/com.corvane.client.metainfo.xml DESTINATION share/metainfo)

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
