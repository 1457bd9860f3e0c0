// CWnd on the null binding: a window is a list-box model (the only window it makes).
#include "CWnd.h"

#include "CListBoxModel.h"

BOOL CWnd::DestroyWindow() {
    delete reinterpret_cast<CListBoxModel*>(Detach());
    return TRUE;
}
