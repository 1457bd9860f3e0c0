// Win32LivelyWait: the waits of a spin (Sleep, and the moments around Beep) that keep the
// program's windows alive without handling the user's input.
//
// What it covers:
//  [x] what the windows have drawn, or have marked for drawing, reaches the screen now: WM_PAINT
//      is dispatched, the thread's GDI batch is flushed, and the queue is looked at (Wine 8.0,
//      Debian 12, hands a window's surface to X when its thread looks at its queue and finds
//      nothing to take)
//  [x] messages that other threads and the system send are answered (inside PeekMessage); the
//      commands among them wait for the running handler (Win32SentCommands)
//  [x] the queue is read often enough that Windows never judges the window hung
//  [x] keyboard and mouse input, and posted messages, stay queued, in order, for the modal loop
//  [x] the wait ends on time, to a fraction of a millisecond
#pragma once

#include <chrono>

namespace Win32LivelyWait {
using Clock = std::chrono::steady_clock;

// Paints what is pending, answers sent messages and puts the drawing on the screen; takes no input.
void ServeWindows();
// Waits until deadline, serving the windows whenever they need it meanwhile.
void Until(Clock::time_point deadline);
}  // namespace Win32LivelyWait
