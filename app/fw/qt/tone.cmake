# Sound for QtTonePlayer: PulseAudio's simple API.
find_package(PkgConfig REQUIRED)
pkg_check_modules(PULSE_SIMPLE REQUIRED IMPORTED_TARGET libpulse-simple)
find_package(Threads REQUIRED)
target_link_libraries(tablespin_lib PUBLIC PkgConfig::PULSE_SIMPLE Threads::Threads)
