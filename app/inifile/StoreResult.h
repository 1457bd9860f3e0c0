// A value, or the Status saying why there is none: what a step of the INI store that gives
// something back returns (an open file, a file's description, a folder's name).
#pragma once

#include "StoreStatus.h"

#include <optional>
#include <utility>

namespace ini {

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_value(std::move(value)) {}
    // A failure; a Status of success here would hold no value, so it stands for EIO.
    Result(Status failure) : m_status(failure ? Status::Failed(0) : std::move(failure)) {}

    bool Ok() const { return m_value.has_value(); }
    explicit operator bool() const { return Ok(); }
    // Only when Ok().
    const T& Value() const { return *m_value; }
    T& Value() { return *m_value; }
    // Success when Ok(); else why not.
    const Status& Why() const { return m_status; }

private:
    std::optional<T> m_value;
    Status m_status;
};

}  // namespace ini
