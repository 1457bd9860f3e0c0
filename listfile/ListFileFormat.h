// The form of the restaurant list file: the section "Restaurants" holds the one line "Items="
// followed by the names in list-box order, joined by ",".
#pragma once

#include "fw/Afx.h"

constexpr LPCSTR kListSection = "Restaurants";
// The key that opens the section's line; the reader skips as many bytes without comparing them.
constexpr char kItemsKey[] = "Items=";
constexpr int kItemsKeyLength = sizeof kItemsKey - 1;
// What the file drops at the ends of a line, and so around its first and last name.
constexpr LPCSTR kNameBlanks = " \t";
// What stands between two names on the line; a name cannot hold it (there is no escape).
constexpr char kNameSeparator = ',';
// Size of the section block both operations work in; a stored line is at most 2 bytes shorter.
constexpr int kSectionBlockSize = 20480;
// The longest name Add takes, in bytes: what the Windows program's 256-byte name buffer holds.
// A longer name from the file is kept and written back as it came.
constexpr int kLongestAddedName = 255;
