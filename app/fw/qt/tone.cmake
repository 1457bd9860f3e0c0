# Sound for QtTonePlayer: PulseAudio's simple API. Only its headers are used at build time; the
# library itself is opened with dlopen when the player connects (QtPulseSimple).
find_package(PkgConfig REQUIRED)
pkg_check_modules(PULSE_SIMPLE REQUIRED libpulse-simple)
find_package(Threads REQUIRED)
target_sources(tablespin_qt PRIVATE ${CMAKE_CURRENT_LIST_DIR}/QtPulseSimple.cpp)
target_include_directories(tablespin_qt PRIVATE ${PULSE_SIMPLE_INCLUDE_DIRS})
target_compile_options(tablespin_qt PRIVATE ${PULSE_SIMPLE_CFLAGS_OTHER})
target_link_libraries(tablespin_qt PUBLIC ${CMAKE_DL_LIBS} Threads::Threads)
