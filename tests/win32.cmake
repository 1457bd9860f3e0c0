# Test programs of the Win32 binding run under Wine, on a virtual X display, in a Wine prefix
# of their own under the build tree. The session is a CTest fixture: started before the first
# test program, stopped after the last, so `ctest` alone runs the suite.
set(TABLESPIN_WINE_SESSION ${CMAKE_CURRENT_SOURCE_DIR}/win32-session.sh)
set(TABLESPIN_WINE_STATE ${CMAKE_BINARY_DIR}/wine)

add_test(NAME wine_session_start COMMAND ${TABLESPIN_WINE_SESSION} start ${TABLESPIN_WINE_STATE})
add_test(NAME wine_session_stop COMMAND ${TABLESPIN_WINE_SESSION} stop ${TABLESPIN_WINE_STATE})
set_tests_properties(wine_session_start PROPERTIES FIXTURES_SETUP wine)
set_tests_properties(wine_session_stop PROPERTIES FIXTURES_CLEANUP wine)

function(tablespin_register_test name)
  # The program's resources (icon, version block, manifest) are the test program's too.
  target_sources(${name} PRIVATE $<TARGET_OBJECTS:tablespin_resources>)
  tablespin_add_gtest(${name} ${TABLESPIN_WINE_SESSION} run ${TABLESPIN_WINE_STATE} $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 300)
endfunction()

# Test programs of the core run under Wine as the others do.
function(tablespin_register_core_test name)
  tablespin_register_test(${name})
endfunction()
