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
