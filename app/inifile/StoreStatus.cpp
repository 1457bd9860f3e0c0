// The INI store's results as values.
#include "StoreStatus.h"

#include <cerrno>
#include <cstring>

namespace ini {

Status Status::Failed(int error) { return Failed(error, std::strerror(error)); }

Status Status::NotARegularFile(bool isDirectory) {
    return Failed(isDirectory ? EISDIR : EINVAL, "is not a regular file");
}

Status Status::Failed(int error, std::string reason) {
    Status status;
    status.m_error = error != 0 ? error : EIO;
    status.m_reason = std::move(reason);
    return status;
}

}  // namespace ini
