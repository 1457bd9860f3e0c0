// List box benchmark: the time of one Add (LB_ADDSTRING) into a sorted list of 2,000 names with
// accents, hyphens and apostrophes, through the Qt binding's list box on a shown window: the
// search by the locale order, the insertion, and (last figure) the drawing that follows.
// The first Add, which opens the collator, is reported on its own. Prints each figure beside
// its target (under 1 ms); a measurement, not a test. Needs a display (scripts/bench runs it
// under xvfb-run).
#include "QtListBox.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {
constexpr int kListSize = 2000;
constexpr int kAdds = 500;
constexpr double kTargetMs = 1.0;

// Distinct names from a few words of several languages, in UTF-8 and Windows-1252.
std::vector<std::string> Names(int count, int salt) {
    const char* first[] = {"Caf\xC3\xA9", "Bistro", "Trattoria", "\xC3\x84gyptisches", "\xC5\x81\xC3\xB3" "d\xC5\xBA",
                           "Sm\xC3\xB8rrebr\xC3\xB8" "d", "Pho-Viet", "L'Osteria", "Stra\xC3\x9F" "e", "Caf\xE9",
                           "\xC3\x86" "ble", "Z\xC3\xBCrich", "\xC3\x89picerie", "Dim Sum", "Mc Donald's", "Ni\xC3\xB1o"};
    const char* second[] = {"Zo\xC3\xAB", "Haus", "Roma", "Ramen", "Grill", "K\xC3\xBC" "che", "Deli", "co-op"};
    std::vector<std::string> names;
    for (int i = 0; static_cast<int>(names.size()) < count; ++i)
        names.push_back(std::string(first[i % 16]) + " " + second[(i / 16) % 8] + " " + std::to_string(i * 7 + salt));
    return names;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Report(const char* what, double ms) {
    std::printf("%-46s %8.3f ms   target < %.1f ms   %s\n", what, ms, kTargetMs, ms < kTargetMs ? "met" : "NOT met");
}

double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    auto* list = new QtListBox(true, 13, &window);
    list->setGeometry(10, 10, 180, 170);
    std::vector<std::string> loaded = Names(kListSize, 0);
    std::sort(loaded.begin(), loaded.end());  // as a file holds them: one after the other
    for (const std::string& name : loaded)
        list->InsertString(-1, name);
    window.show();
    QApplication::processEvents();

    std::vector<std::string> added = Names(kAdds + 1, 3);
    auto start = std::chrono::steady_clock::now();
    list->DeleteString(list->AddString(added[0]));
    double first = MsSince(start);
    std::vector<double> adds;
    std::vector<double> drawn;
    for (int i = 1; i <= kAdds; ++i) {
        start = std::chrono::steady_clock::now();
        int index = list->AddString(added[static_cast<std::size_t>(i)]);
        adds.push_back(MsSince(start));
        QApplication::processEvents();
        drawn.push_back(MsSince(start));
        list->DeleteString(index);  // back to 2,000 names
    }
    std::printf("list box benchmark: %d adds into %d names\n", kAdds, kListSize);
    Report("first Add (opens the collator)", first);
    Report("Add, median", Median(adds));
    Report("Add, slowest", *std::max_element(adds.begin(), adds.end()));
    Report("Add and the drawing that follows, median", Median(drawn));
    return 0;
}
