// One copy of the program's list handling in a process of its own, driven line by line, for
// the tests of two copies on one list file. Usage: ListFileCopy LISTFILE; then on standard
// input "load", "add NAME", "remove NAME", "save", "hold next box", "boxes", "wait cursors",
// "pause at POINT" or "die at POINT", each answered with one line on standard output ("not
// saved: CAPTION: TEXT" gives the box that said why, on one line). After "hold next box", the
// next message box answers "box open: CAPTION" when it opens and stays open until the line
// "close box" comes. After "pause at POINT", a save that reaches that write point (TestSeams.h)
// answers "paused at POINT" and waits there for the line "go on"; after "die at POINT", the
// process ends there with exit code 42, as a killed save does. The fair picks: "record DAY
// NAME" (a spin's pick), and as the Fair Picks dialog does: "fair open", then "fair skip N",
// "fair out DAY NAME", "fair in DAY NAME", and "fair save DAY".
#include "Globals.h"
#include "NullWaitCursor.h"
#include "OwnListBox.h"
#include "RecordingMessageBoxes.h"
#include "TestSeams.h"
#include "FairPicksStore.h"
#include "RestaurantList.h"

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
    CFairPicks opened, chosen;
    // "DAY NAME" after a command's first words.
    auto dayName = [](const std::string& rest) { return CDayName{rest.substr(0, 10), CString(rest.substr(11))}; };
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
        } else if (command.rfind("record ", 0) == 0) {
            CDayName pick = dayName(command.substr(7));
            std::cout << (RecordPick(&owner, pick.name, pick.day) ? "recorded" : "not recorded") << std::endl;
        } else if (command == "fair open") {
            opened = chosen = LoadFairPicks();
            std::cout << "opened" << std::endl;
        } else if (command.rfind("fair skip ", 0) == 0) {
            chosen.skipDays = std::stoi(command.substr(10));
            std::cout << "ok" << std::endl;
        } else if (command.rfind("fair out ", 0) == 0) {
            chosen.out.push_back(dayName(command.substr(9)));
            std::cout << "ok" << std::endl;
        } else if (command.rfind("fair in ", 0) == 0) {
            CDayName in = dayName(command.substr(8));
            std::erase_if(chosen.out, [&in](const CDayName& out) { return out.day == in.day && out.name == in.name; });
            std::cout << "ok" << std::endl;
        } else if (command.rfind("fair save ", 0) == 0) {
            std::cout << (SaveFairPicksChoices(&owner, opened, chosen, command.substr(10)) ? "saved" : "not saved")
                      << std::endl;
        } else {
            std::cout << "unknown command" << std::endl;
        }
    }
    return 0;
}
