// One copy of the program's list handling in a process of its own, driven line by line, for
// the tests of two copies on one list file. Usage: ListFileCopy LISTFILE; then on standard
// input "load", "add NAME", "remove NAME", "save", "hold next box", "boxes", "wait cursors",
// "pause at POINT" or "die at POINT", each answered with one line on standard output ("not
// saved: CAPTION: TEXT" gives the box that said why, on one line). After "hold next box", the
// next message box answers "box open: CAPTION" when it opens and stays open until the line
// "close box" comes. After "pause at POINT", a save that reaches that write point (IniSection.h)
// answers "paused at POINT" and waits there for the line "go on"; after "die at POINT", the
// process ends there with exit code 42, as a killed save does.
#include "Globals.h"
#include "NullWaitCursor.h"
#include "OwnListBox.h"
#include "RecordingMessageBoxes.h"
#include "inifile/IniSection.h"
#include "listfile/RestaurantList.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {
std::string g_point;

void PauseAtPoint(const char* point) {
    if (g_point != point)
        return;
    std::cout << "paused at " << point << std::endl;
    for (std::string line; std::getline(std::cin, line) && line != "go on";) {
    }
}

void DieAtPoint(const char* point) {
    if (g_point == point)
        std::_Exit(42);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    g_strIniPath = argv[1];
    RecordingMessageBoxes boxes;
    CWnd owner;
    OwnListBox list;
    CLoadedList loaded;
    for (std::string command; std::getline(std::cin, command);) {
        if (command == "load") {
            loaded = LoadRestaurantList(*list);
            std::cout << "loaded " << (*list).GetCount() << std::endl;
        } else if (command.rfind("add ", 0) == 0) {
            (*list).AddString(command.substr(4).c_str());
            std::cout << "added" << std::endl;
        } else if (command.rfind("remove ", 0) == 0) {
            Names entries = list.Entries();
            auto found = std::find(entries.begin(), entries.end(), command.substr(7));
            if (found != entries.end())
                (*list).DeleteString(static_cast<UINT>(found - entries.begin()));
            std::cout << (found != entries.end() ? "removed" : "no such name") << std::endl;
        } else if (command == "hold next box") {
            boxes.WhileNextIsOpen([&boxes] {
                std::cout << "box open: " << boxes.shown.back().caption << std::endl;
                for (std::string line; std::getline(std::cin, line) && line != "close box";) {
                }
            });
            std::cout << "holding" << std::endl;
        } else if (command.rfind("pause at ", 0) == 0 || command.rfind("die at ", 0) == 0) {
            const bool pause = command[0] == 'p';
            g_point = command.substr(pause ? 9 : 7);
            ini::SetWritePointHook(pause ? PauseAtPoint : DieAtPoint);
            std::cout << "armed" << std::endl;
        } else if (command == "boxes") {
            std::cout << "boxes " << boxes.shown.size() << std::endl;
        } else if (command == "wait cursors") {
            std::cout << "wait cursors " << NullWaitCursorsShown() << std::endl;
        } else if (command == "save") {
            bool saved = SaveRestaurantList(&owner, *list, loaded);
            std::string why = saved || boxes.shown.empty() ? "" : ": " + boxes.shown.back().caption + ": " + boxes.shown.back().text;
            std::replace(why.begin(), why.end(), '\n', ' ');
            std::cout << (saved ? "saved" : "not saved") << why << std::endl;
        } else {
            std::cout << "unknown command" << std::endl;
        }
    }
    return 0;
}
