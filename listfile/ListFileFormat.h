// The form of the restaurant list file: the section "Restaurants" holds the one line "Items="
// followed by the names in list-box order, joined by ",".
#pragma once

#include "fw/Afx.h"

constexpr LPCSTR kListSection = "Restaurants";
// Size of the section block both operations work in; a stored line is at most 2 bytes shorter.
constexpr int kSectionBlockSize = 20480;
// Size of the buffer one name is copied into: names of more than 255 bytes are not stored.
constexpr int kNameBufferSize = 256;
