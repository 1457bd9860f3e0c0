// Message maps: static tables that bind window messages and commands to member functions,
// each table chained to its base class's table. Dispatch is shared by both bindings.
#pragma once

#include "Afx.h"

class CCmdTarget;

// The handler signatures that the maps know.
enum class AfxSig {
    End,     // the entry that ends a table
    vv,      // void ()                   commands, BN_CLICKED, WM_PAINT
    vwl,     // void (UINT, LPARAM)       WM_SYSCOMMAND
    hv,      // HCURSOR ()                WM_QUERYDRAGICON
};

union AfxMsgFn {
    void (CCmdTarget::*pfnVV)();
    void (CCmdTarget::*pfnVWL)(UINT, LPARAM);
    HCURSOR (CCmdTarget::*pfnHV)();
};

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // WM_COMMAND for commands and notifications
    UINT nCode;     // notification code (BN_CLICKED) or 0
    UINT nID;       // control or command identifier, 0 for window messages
    AfxSig nSig;
    AfxMsgFn pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// The root of every message-map chain: finds and calls handlers.
class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

    // Routes a command (WM_COMMAND with nCode) to this object's map; TRUE when a handler ran.
    virtual BOOL OnCmdMsg(UINT nID, int nCode);

    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

protected:
    // The first entry in the chain for this message, code and identifier, or nullptr.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const;
};

#define DECLARE_MESSAGE_MAP()                        \
protected:                                           \
    static const AFX_MSGMAP* GetThisMessageMap();    \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                              \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }       \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                       \
        using ThisClass [[maybe_unused]] = theClass;                                        \
        typedef baseClass TheBaseClass;                                                     \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                                   \
            {0, 0, 0, AfxSig::End, {nullptr}}                                               \
        };                                                                                  \
        static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
        return &messageMap;                                                                 \
    }

#define AFX_PMSG_VV(fn) {.pfnVV = static_cast<void (CCmdTarget::*)()>(fn)}

#define ON_COMMAND(id, memberFxn) \
    {WM_COMMAND, 0, static_cast<UINT>(id), AfxSig::vv, AFX_PMSG_VV(&memberFxn)},

#define ON_BN_CLICKED(id, memberFxn) \
    {WM_COMMAND, BN_CLICKED, static_cast<UINT>(id), AfxSig::vv, AFX_PMSG_VV(&ThisClass::memberFxn)},

#define ON_WM_PAINT() {WM_PAINT, 0, 0, AfxSig::vv, AFX_PMSG_VV(&ThisClass::OnPaint)},

#define ON_WM_SYSCOMMAND()                          \
    {WM_SYSCOMMAND, 0, 0, AfxSig::vwl,              \
     {.pfnVWL = static_cast<void (CCmdTarget::*)(UINT, LPARAM)>(&ThisClass::OnSysCommand)}},

#define ON_WM_QUERYDRAGICON()                       \
    {WM_QUERYDRAGICON, 0, 0, AfxSig::hv,            \
     {.pfnHV = static_cast<HCURSOR (CCmdTarget::*)()>(&ThisClass::OnQueryDragIcon)}},
