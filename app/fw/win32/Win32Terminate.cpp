// How Tablespin.exe ends on a C++ failure that nothing caught (the framework and the program
// throw none of their own; the library may, when memory runs out): at once, as abort ends it.
// The library's own handler would print the exception's name, demangled, to a standard error
// that a windowed program does not have, and its demangler is a sixth of the executable.
// Only the executable has this handler: test programs keep the library's, whose words they print.
#include <cstdlib>

namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx
