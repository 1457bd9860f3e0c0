// CommandSender: another process that sends one message to a window, as automation tools and
// screen readers do, for the behaviour suite's tests of commands sent during a spin.
//   CommandSender.exe WINDOW CONTROL MESSAGE WPARAM
// WINDOW is the dialog's handle in decimal; CONTROL, when not 0, is the identifier of the dialog's
// control that gets the message instead. The exit status is SendMessage's result (for WM_GETTEXT,
// into a buffer of the sender's own), or kNoAnswer when the window did not answer in time.
#include <windows.h>

#include <cstdlib>

namespace {
constexpr DWORD kNoAnswer = 0xDEAD;
constexpr UINT kAnswerLimitMs = 10000;

UINT_PTR Argument(char* text) { return static_cast<UINT_PTR>(std::strtoull(text, nullptr, 0)); }
}  // namespace

int main(int argc, char** argv) {
    if (argc != 5)
        return static_cast<int>(kNoAnswer);
    auto window = reinterpret_cast<HWND>(Argument(argv[1]));
    int control = static_cast<int>(Argument(argv[2]));
    HWND target = control != 0 ? GetDlgItem(window, control) : window;
    auto message = static_cast<UINT>(Argument(argv[3]));
    WPARAM wParam = Argument(argv[4]);
    char text[256] = {};
    LPARAM lParam = message == WM_GETTEXT ? reinterpret_cast<LPARAM>(text) : 0;
    if (message == WM_GETTEXT)
        wParam = sizeof text;
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutA(target, message, wParam, lParam, SMTO_NORMAL, kAnswerLimitMs, &result))
        return static_cast<int>(kNoAnswer);
    return static_cast<int>(result);
}
