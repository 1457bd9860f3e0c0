// What a step of the INI store came to, as a value: success, or the system's error number
// (errno's values, on every system) and its reason in the system's words. A Status is never
// dropped unread: the compiler says so where one is.
#pragma once

#include <string>

namespace ini {

class [[nodiscard]] Status {
public:
    // Success.
    Status() = default;
    // A failure for the error number, in the C library's words (strerror).
    static Status Failed(int error);
    // A failure in words that the system gave for it (Windows' own message, for instance).
    static Status Failed(int error, std::string reason);

    bool Ok() const { return m_error == 0; }
    explicit operator bool() const { return Ok(); }
    // 0 on success.
    int Error() const { return m_error; }
    // Why it failed, with no full stop or line end at the end; empty on success.
    const std::string& Reason() const { return m_reason; }

private:
    int m_error = 0;
    std::string m_reason;
};

}  // namespace ini
