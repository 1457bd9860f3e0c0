// The executable path from which the test programs name the application, as start-up does.
#pragma once

constexpr const char kTestModulePath[] = "/usr/bin/tablespin";
