// The store's test seams' state: the only settable state of the store, kept out of its policy.
#include "TestSeams.h"

namespace ini {
namespace {
struct Seams {
    WritePointHook writePoint = nullptr;
    bool refuseTemporaries = false;
};

Seams& TheSeams() {
    static Seams seams;
    return seams;
}
}  // namespace

void SetWritePointHook(WritePointHook hook) { TheSeams().writePoint = hook; }
void RefuseTemporaries(bool refuse) { TheSeams().refuseTemporaries = refuse; }

void ReachWritePoint(const char* point) {
    if (TheSeams().writePoint)
        TheSeams().writePoint(point);
}

bool TemporariesRefused() { return TheSeams().refuseTemporaries; }

}  // namespace ini
