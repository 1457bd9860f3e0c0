// The save transaction: lock, recover, read, plan, write.
#include "SaveTransaction.h"

#include "ProfileSaveLock.h"
#include "Recovery.h"

#include <vector>

namespace ini {

Status SaveSection(const SaveRequest& request, const SectionPlan& plan) {
    CProfileSaveLock lock(request.path, CProfileSaveLock::Wait::UpToTheLimit, request.onWaiting);
    Status ready = RecoverInterruptedSave(lock);  // a lock not had is its failure
    if (!ready)
        return ready;
    std::vector<char> block(request.blockSize, '\0');
    SectionRead now = GetSection(request.section, block.data(), request.blockSize, request.path);
    if (now.outcome == ReadOutcome::Unreadable)
        return now.status;
    std::optional<std::string> planned = plan(now, block.data());
    return planned ? WriteSection(request.section, planned->c_str(), request.path) : Status();
}

}  // namespace ini
