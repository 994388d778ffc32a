# ccache when installed; precompiled headers are set per target (see corvane_use_pch).
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # Precompiled headers are only cacheable with these sloppiness settings.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CCACHE_PROGRAM})
endif()

function(corvane_use_pch target)
  target_precompile_headers(${target} PRIVATE
    <QtCore/QObject> <QtCore/QString> <QtCore/QList> <QtCore/QMap> <QtCore/QVariant>
    <QtCore/QDebug> <QtCore/QThread> <QtGui/QColor> <QtGui/QPixmap>
    <QtWidgets/QWidget> <QtWidgets/QLabel> <QtWidgets/QPushButton> <QtWidgets/QFrame>
    <QtWidgets/QLayout> <string> <list> <map> <memory> <vector>)
endfunction()

function(corvane_use_pch_core target)
  target_precompile_headers(${target} PRIVATE
    <QtCore/QObject> <QtCore/QString> <QtCore/QList> <QtCore/QMap> <QtCore/QVariant>
    <QtCore/QThread> <string> <list> <map> <memory> <vector> <mutex>)
endfunction()

# The autogen step of a target does not notice a source added since the last
# build (its dependency scan only knows the files it saw), so a new file's moc
# output would be missing. When the list of sources changed at configure
# time, drop the autogen timestamp so that moc runs again.
function(corvane_autogen_follows_sources target)
  get_target_property(sources ${target} SOURCES)
  string(MD5 digest "${sources}")
  get_target_property(bindir ${target} BINARY_DIR)
  set(stamp ${bindir}/${target}_autogen/timestamp)
  set(record ${bindir}/CMakeFiles/${target}_sources.md5)
  if(EXISTS ${record})
    file(READ ${record} previous)
  else()
    set(previous "")
  endif()
  if(NOT previous STREQUAL digest)
    file(REMOVE ${stamp})
    file(WRITE ${record} ${digest})
  endif()
endfunction()
