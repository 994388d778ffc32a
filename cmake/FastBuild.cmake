# ccache (tools/build.sh installs it); precompiled headers are set per target
# (see corvane_use_pch); the service, the UI library and the tests build in
# batches (see corvane_unity_build).
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # Precompiled headers are only cacheable with these sloppiness settings.
  # Paths below the checkout are hashed relative to it and the working folder
  # is left out, so that checkouts in other folders (worktrees) share results.
  # A result is found only by the contents of every file the compiler read
  # (depend mode), never by equal preprocessor output: a header changed only
  # in a directive preprocesses the same, and a precompiled header taken on
  # that would carry the old file's checksum, so GCC would no longer know the
  # header as included and read it a second time. Results stored before
  # depend mode may be such ones, and a cache that holds one finds it again
  # by the new file's contents, so results are kept apart from those by name.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_NAMESPACE=corvane-depend
      ${CCACHE_PROGRAM})
endif()

# With CORVANE_STEP_CPU_LOG set to a file, every compile and link runs under
# tools/step-cputime.sh, which adds its CPU time there (tools/build-times.sh):
# what each step costs, however long other work on the cores made it take.
set(CORVANE_STEP_CPU_LOG "" CACHE FILEPATH "File that records the CPU time of every compile and link")
if(CORVANE_STEP_CPU_LOG)
  set(corvane_step_logger ${CMAKE_SOURCE_DIR}/tools/step-cputime.sh ${CORVANE_STEP_CPU_LOG})
  if(CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${corvane_step_logger} ${CMAKE_CXX_COMPILER_LAUNCHER})
  else()
    set(CMAKE_CXX_COMPILER_LAUNCHER ${corvane_step_logger})
  endif()
  set(CMAKE_CXX_LINKER_LAUNCHER ${corvane_step_logger})
endif()

option(CORVANE_UNITY_BUILD "Build the service, the UI library and the test executables in batches of sources" ON)
set(CORVANE_UNITY_BATCH 8 CACHE STRING "Sources per unity batch")

# Unity build in batches of CORVANE_UNITY_BATCH sources of one folder, in
# name order: a file added to a folder moves only that folder's batches.
# Sources of one batch share a translation unit, so file-local names
# (anonymous namespaces, static functions) must differ between the files of
# a folder: give helpers specific names. A file that cannot share one is
# marked SKIP_UNITY_BUILD_INCLUSION.
function(corvane_unity_build target)
  if(NOT CORVANE_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # A source included into a batch is no longer the main file, and GCC
    # then warns about its classes that use file-local types.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(SORT sources)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(src ${sources})
    get_filename_component(folder ${src} ABSOLUTE BASE_DIR ${source_dir})
    get_filename_component(folder ${folder} DIRECTORY)
    file(RELATIVE_PATH folder ${source_dir} ${folder})
    string(MAKE_C_IDENTIFIER "f_${folder}" key)
    if(NOT DEFINED count_${key})
      set(count_${key} 0)
    endif()
    math(EXPR batch "${count_${key}} / ${CORVANE_UNITY_BATCH}")
    math(EXPR count_${key} "${count_${key}} + 1")
    set_source_files_properties(${src} PROPERTIES UNITY_GROUP "${key}_${batch}")
  endforeach()
endfunction()

# Precompiled headers: a header here is parsed once per target instead of
# once per batch. Measured with GCC, a larger header than the sources need
# costs more in every batch that loads it than it saves, so the client's
# libraries keep a small one; the service and the tests, whose sources
# nearly all include the facade (and the tests Qt's test and widget
# modules), have those in theirs.
set(CORVANE_PCH_STD <string> <list> <map> <memory> <vector> <functional> <algorithm>)
set(CORVANE_PCH_FACADE
    ${CMAKE_SOURCE_DIR}/service/include/ServiceManager.h
    ${CMAKE_SOURCE_DIR}/service/include/SvcResult.h
    ${CMAKE_SOURCE_DIR}/service/include/SvcEvents.h)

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
    <QtCore/QThread> <QtCore/QDateTime> <QtCore/QJsonObject> <QtCore/QJsonArray> <QtCore/QJsonDocument>
    <string> <list> <map> <set> <memory> <vector> <mutex> <atomic> <algorithm> <sqlite3.h>
    ${CORVANE_PCH_FACADE}
    ${CMAKE_SOURCE_DIR}/service/sim/core/Service.h ${CMAKE_SOURCE_DIR}/service/sim/core/Store.h
    ${CMAKE_SOURCE_DIR}/service/sim/core/Control.h ${CMAKE_SOURCE_DIR}/service/sim/core/Log.h)
endfunction()

# Every test executable (and the gallery, the benchmarks) parses Qt's test
# and widget modules and the facade once, in the precompiled header of a
# small target of their own (OWNER), built with the same flags.
function(corvane_shared_pch owner)
  target_precompile_headers(${owner} PRIVATE ${ARGN})
  set_target_properties(${owner} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()
function(corvane_use_shared_pch target owner)
  target_precompile_headers(${target} REUSE_FROM ${owner})
  # Not for what AUTOMOC adds, which only paid for the header set: moc read
  # all of it (Qt's test and widget modules) again for every target, and
  # the compiler loaded it (a quarter of a gigabyte) for every target's file
  # of moc output, which the sources leave empty by including their own.
  get_target_property(owner_dir ${owner} BINARY_DIR)
  set_source_files_properties(${owner_dir}/CMakeFiles/${owner}.dir/cmake_pch.hxx TARGET_DIRECTORY ${target}
      PROPERTIES SKIP_AUTOMOC ON SKIP_AUTOUIC ON)
  get_target_property(target_dir ${target} BINARY_DIR)
  set_source_files_properties(${target_dir}/${target}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${target}
      PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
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
