// GetSystemMetrics for the Qt binding: the one metric the program asks for, the icon size.
#include "SystemMetrics.h"

int GetSystemMetrics(int nIndex) {
    switch (nIndex) {
    case SM_CXICON:
    case SM_CYICON: return 32;  // the standard icon, as Windows reports it at 96 dpi
    default: return 0;
    }
}
