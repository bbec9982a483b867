# Checks that every folder includes only from itself and from the folders below it, and
# that no part of the main window includes the window's own header.
# Run as: cmake -DROOT=<source folder> -DLAYERS="platform;store;...;app" -P check-includes.cmake
# LAYERS lists the folders lowest first, as the top-level CMakeLists.txt adds them.
if(NOT ROOT OR NOT LAYERS)
  message(FATAL_ERROR "ROOT and LAYERS must be given")
endif()
set(faults "")
list(LENGTH LAYERS count)
math(EXPR last "${count} - 1")
foreach(rank RANGE ${last})
  list(GET LAYERS ${rank} folder)
  file(GLOB_RECURSE sources LIST_DIRECTORIES false
    "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(source ${sources})
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[A-Za-z0-9_]+/")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([A-Za-z0-9_]+)/.*$" "\\1" included
        "${line}")
      list(FIND LAYERS "${included}" includedRank)
      if(includedRank GREATER rank)
        file(RELATIVE_PATH shown "${ROOT}" "${source}")
        string(STRIP "${line}" line)
        string(APPEND faults "\n  ${shown}: ${line} (${included}/ lies above ${folder}/)")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Includes that reach up to a higher folder:${faults}")
endif()
message(STATUS "Every folder includes only from itself and the folders below it")

# The main window's parts reach the window through mainwindow/WindowGlue.h and never include
# mainwindow/FrmMain.h: within mainwindow/ (its tests, benchmarks and fuzzers aside) only the
# window's own files and the program's start include it.
set(window_files FrmMain.h FrmMain.cpp CompatibilityFace.cpp Lifecycle.cpp WindowSettings.cpp
  Main.h Main.cpp)
file(GLOB sources LIST_DIRECTORIES false "${ROOT}/mainwindow/*.h" "${ROOT}/mainwindow/*.cpp")
foreach(source ${sources})
  get_filename_component(name "${source}" NAME)
  list(FIND window_files "${name}" own)
  if(NOT own EQUAL -1)
    continue()
  endif()
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"mainwindow/FrmMain\\.h\"")
  if(lines)
    string(APPEND faults "\n  mainwindow/${name}")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "Parts of the main window that include mainwindow/FrmMain.h (they reach "
    "the window through mainwindow/WindowGlue.h):${faults}")
endif()
message(STATUS "No part of the main window includes mainwindow/FrmMain.h")
