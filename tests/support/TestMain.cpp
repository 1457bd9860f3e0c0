// Entry of every test program: the toolkit and the application's names, as the program's own
// start-up would set them, then GoogleTest.
#include "Globals.h"
#include "TablespinApp.h"
#include "TestExecutable.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    AfxInitToolkit();
    theApp.InitNamesFromModulePath(kTestModulePath);
    return RUN_ALL_TESTS();
}
