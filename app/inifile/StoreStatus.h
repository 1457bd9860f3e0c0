// What a step of the INI store came to, as a value: success, or the system's error number
// (errno's values, on every system), the system's own code where it has one of its own (Windows'
// error codes) and its reason in the system's words. A Status is never
// dropped unread: the compiler says so where one is.
#pragma once

#include <cstdint>
#include <string>

namespace ini {

class [[nodiscard]] Status {
public:
    // Success.
    Status() = default;
    // A failure for the error number, in the system's words for it (os::ErrorText: the C
    // library's on POSIX, Windows' own message for its equivalent error on Windows).
    static Status Failed(int error);
    // A failure in words that the system gave for it (Windows' own message, for instance), with
    // the system's own code for it (0: none beyond the error number).
    static Status Failed(int error, std::string reason, std::uint32_t systemError = 0);
    // A list's name that stands for a directory (EISDIR) or a device, pipe or socket (EINVAL),
    // in words a person understands where the system's ("Invalid argument", or on Windows
    // "Access is denied" for a folder) explain nothing; the same at the start and at a save.
    static Status NotARegularFile(bool isDirectory);

    bool Ok() const { return m_error == 0; }
    explicit operator bool() const { return Ok(); }
    // 0 on success.
    int Error() const { return m_error; }
    // The system's own code (GetLastError's, on Windows); 0 on success or where there is none.
    std::uint32_t SystemError() const { return m_systemError; }
    // Why it failed, with no full stop or line end at the end; empty on success.
    const std::string& Reason() const { return m_reason; }

private:
    int m_error = 0;
    std::uint32_t m_systemError = 0;
    std::string m_reason;
};

}  // namespace ini
