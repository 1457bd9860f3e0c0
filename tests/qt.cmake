# Test programs of the Qt binding run offscreen, with no display.
function(tablespin_register_test name)
  tablespin_add_gtest(${name} $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_FUNCTION_LIST_DIR}/lsan.supp")
endfunction()

# Test programs of the Qt binding's X platform itself, each on a virtual X display of its own.
function(tablespin_register_x_test name)
  tablespin_add_gtest(${name} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/support/on-virtual-display.sh $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=xcb;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_FUNCTION_LIST_DIR}/lsan.supp")
endfunction()

# Test programs of the core need neither a display nor the toolkit's platform.
function(tablespin_register_core_test name)
  tablespin_add_gtest(${name} $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_FUNCTION_LIST_DIR}/lsan.supp")
endfunction()

# The real program under Xvfb, started as a user starts it (the script runs its own X server).
function(tablespin_register_desktop_test name script)
  add_test(NAME ${name} COMMAND ${script} $<TARGET_FILE:tablespin>)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_FUNCTION_LIST_DIR}/lsan.supp")
endfunction()
