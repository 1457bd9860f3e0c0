// Message boxes as one replaceable service: the binding shows real ones, tests answer for the user.
#pragma once

#include "Afx.h"

class CWnd;

class CMessageBoxService {
public:
    virtual ~CMessageBoxService() = default;
    // A modal box with text, caption and MB_* type; owned by pOwner (disabled meanwhile)
    // or by nobody. Returns IDOK, IDYES or IDNO.
    virtual int Show(CWnd* pOwner, LPCSTR text, LPCSTR caption, UINT type);
};

CMessageBoxService& AfxMessageBoxService();
// Installs a service (nullptr: the binding's own again); returns the one replaced.
CMessageBoxService* AfxSetMessageBoxService(CMessageBoxService* pService);
