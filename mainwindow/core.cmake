# mainwindow_core: the main window's widget-free pieces (preferences file, window geometry
# rules; the colours window's lists, the stopwatch's text, the tips, the autostart entry
# and the announcement files), linked by the main window and testable without widgets.
add_library(mainwindow_core STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/Preferences.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/WindowGeometry.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ColorLists.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/StudyTimerText.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Tips.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/StartupEntry.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Announcement.cpp)
target_link_libraries(mainwindow_core PUBLIC schedule store platform_core Qt6::Core)

tq_add_test(mainwindow_preferences_tests
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tests/PreferencesTests.cpp
  LIBS mainwindow_core)
tq_add_test(mainwindow_geometry_tests
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tests/WindowGeometryTests.cpp
  LIBS mainwindow_core)
tq_add_test(mainwindow_rules_tests
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tests/ColorListsTests.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/tests/StudyTimerTextTests.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/tests/TipsTests.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/tests/StartupEntryTests.cpp
  LIBS mainwindow_core)
tq_add_test(mainwindow_file_fault_tests
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tests/FileFaultTests.cpp
  LIBS mainwindow_core)
