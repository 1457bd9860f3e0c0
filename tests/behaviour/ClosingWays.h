// The ways a user closes a dialog, for tests that go through each: the dialog's own buttons and
// keys, and those every window has.
#pragma once

#include "Driver.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <string>

enum class ClosingWay {
    QuitButton, QuitMnemonic,  // the main dialog's Quit (IDCANCEL), clicked or by Alt+Q
    OkButton, Enter,           // the About box's OK (IDOK), clicked or by Enter
    Escape, CloseBox, AltF4, SystemMenuClose,
};

inline void Close(Driver& driver, ClosingWay way) {
    switch (way) {
    case ClosingWay::QuitButton: driver.Click(IDCANCEL); break;
    case ClosingWay::QuitMnemonic: driver.PressKey('Q', ModAlt); break;
    case ClosingWay::OkButton: driver.Click(IDOK); break;
    case ClosingWay::Enter: driver.PressKey(KeyEnter); break;
    case ClosingWay::Escape: driver.PressKey(KeyEscape); break;
    case ClosingWay::CloseBox: driver.ClickCloseBox(); break;
    case ClosingWay::AltF4: driver.PressKey(KeyF4, ModAlt); break;
    case ClosingWay::SystemMenuClose: driver.ChooseSystemMenuItem(SC_CLOSE); break;
    }
}

inline std::string ClosingWayName(const testing::TestParamInfo<ClosingWay>& info) {
    static const char* const names[] = {"QuitButton", "QuitMnemonic", "OkButton", "Enter",
                                        "Escape", "CloseBox", "AltF4", "SystemMenuClose"};
    return names[static_cast<int>(info.param)];
}
