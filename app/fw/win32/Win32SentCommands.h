// Win32SentCommands: what the dialog procedure does with commands that other programs send
// while one of this program's handlers runs (a spin above all).
//
// What it covers:
//  [x] the handlers of the program, counted while they run (the dialog procedure's messages), and
//      a dialog's initialisation that ends in a message of its own, counted from its start to
//      that message's end
//  [x] WM_COMMAND, WM_SYSCOMMAND and WM_CLOSE sent from another thread or process while a handler
//      runs: posted back to the dialog, in the order they came, and answered 0 at once, so that
//      they run after the handler, from the modal loop, as a user's input does
//  [x] BM_CLICK sent to one of the dialog's buttons meanwhile: posted back to the button likewise,
//      so that neither its check state nor its command changes anything under the handler
//  [x] everything else sent meanwhile (painting, WM_GETTEXT, accessibility queries, pings) is
//      answered as it comes
#pragma once

#include "Win32Platform.h"

namespace Win32SentCommands {
// Counts a handler of the program as running for its scope.
class HandlerScope {
public:
    HandlerScope();
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
};

// Counts a handler as running from Begin to its End, across messages.
void BeginHandler();
void EndHandler();

// True when the dialog procedure must leave this message for later: it has then been posted
// back to hDlg, and the sender's SendMessage returns 0.
bool PostBackIfSentDuringHandler(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// Watches the dialog's buttons for BM_CLICK sent while a handler runs, and has the default push
// button follow the focus among them (Win32DefaultButton).
void WatchButtons(HWND hDlg);
}  // namespace Win32SentCommands
