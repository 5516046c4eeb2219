# The wxWidgets side of the build: GUI code links kavro_wx; the core never does.

find_package(wxWidgets REQUIRED COMPONENTS aui core base)
add_library(kavro_wx INTERFACE)
# System includes: the toolkit's headers are not ours to keep free of warnings.
target_include_directories(kavro_wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(kavro_wx INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(kavro_wx INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(kavro_wx INTERFACE ${wxWidgets_LIBRARIES})

# The toolkit logs through GLib, where the GUI tests count its critical warnings.
find_package(PkgConfig REQUIRED)
pkg_check_modules(KAVRO_GLIB REQUIRED IMPORTED_TARGET glib-2.0)
# The GUI tests' own X server is held by a connection of theirs.
find_package(X11 REQUIRED)

# Tests that run the window program on a desktop of their own (tests/support/gui/desktop.py) run
# in a D-Bus session of their own.
find_program(KAVRO_DBUS_RUN_SESSION dbus-run-session)
set(KAVRO_SESSION_RUNNER)
if(KAVRO_DBUS_RUN_SESSION)
  set(KAVRO_SESSION_RUNNER ${KAVRO_DBUS_RUN_SESSION} --)
endif()

# A test that starts a toolkit and an X server of its own takes seconds, not minutes.
set(KAVRO_GUI_TEST_TIMEOUT 180)
set(KAVRO_GUI_TEST_SUPPORT_DIR ${CMAKE_CURRENT_LIST_DIR}/../tests/support/gui)

# kavro_gui_test(<name> SOURCES ... [DEPS ...] [PROPERTIES ...]): a GoogleTest executable whose tests drive real
# windows. Each test process starts an X server of its own, so these tests run in parallel with
# everything else, and draws text in the project's own fonts (tests/support/fonts.conf). A GTK
# critical warning fails the test during which it came. Screenshots go to
# screenshots/ in the build tree.
function(kavro_gui_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PROPERTIES" ${ARGN})
  if(NOT TARGET kavro_gui_test_support)
    add_library(kavro_gui_test_support STATIC
      ${KAVRO_GUI_TEST_SUPPORT_DIR}/GuiTest.cpp ${KAVRO_GUI_TEST_SUPPORT_DIR}/GuiTestMain.cpp
      ${KAVRO_GUI_TEST_SUPPORT_DIR}/PrivateDisplay.cpp ${KAVRO_GUI_TEST_SUPPORT_DIR}/ToolkitCriticals.cpp)
    target_link_libraries(kavro_gui_test_support PUBLIC kavro_options kavro_wx GTest::gtest
      PRIVATE PkgConfig::KAVRO_GLIB X11::X11 kavro_test_exit)
    target_compile_definitions(kavro_gui_test_support PRIVATE
      KAVRO_SCREENSHOT_DIR="${PROJECT_BINARY_DIR}/screenshots"
      KAVRO_FONT_CONFIG="${PROJECT_SOURCE_DIR}/tests/support/fonts.conf")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE kavro_options ${ARG_DEPS} kavro_gui_test_support
    GTest::gmock GTest::gtest)
  kavro_precompile(${name} TESTS WX)
  kavro_register_tests(${name} DEFAULT_TIMEOUT ${KAVRO_GUI_TEST_TIMEOUT} PROPERTIES LABELS gui ${ARG_PROPERTIES})
endfunction()
