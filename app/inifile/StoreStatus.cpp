// The INI store's results as values.
#include "StoreStatus.h"

#include "os/OsFiles.h"

#include <cerrno>

namespace ini {

Status Status::Failed(int error) { return Failed(error, os::ErrorText(error), os::SystemErrorOf(error)); }

Status Status::NotARegularFile(bool isDirectory) {
    // The third argument is left at its default, so SystemError() gives 0 here.
    return Failed(isDirectory ? EISDIR : EINVAL, "is not a regular file");
}

Status Status::Failed(int error, std::string reason, std::uint32_t systemError) {
    Status status;
    // Ok() tests for zero, so a failure built from 0 becomes EIO; Result relies on this when
    // handed a successful Status.
    status.m_error = error != 0 ? error : EIO;
    status.m_systemError = systemError;
    status.m_reason = std::move(reason);
    return status;
}

}  // namespace ini
