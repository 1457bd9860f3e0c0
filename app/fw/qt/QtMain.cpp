// The Linux program's entry point: the toolkit, then the framework's main routine.
#include "CWinApp.h"

int main() {
    AfxInitToolkit();
    return AfxWinMain();
}
