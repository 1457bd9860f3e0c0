// QtQueueRules: what may run while one of the program's handlers runs, for every dialog of the
// Qt binding; the binding's one object for it.
//
// What it covers:
//  [x] the handlers of the program, counted while they run, nested; each modal loop notes the
//      depth it runs at
//  [x] the system services' waits (Sleep) during a handler: painting and the system's questions are
//      served, while user input stays in the window system's queue and posted messages, and
//      commands that reach a window meanwhile (an assistive tool's press), are held back
//  [x] once the handler has returned, in order: the held input (the loop is woken for it), a
//      close request that came meanwhile, the held messages
//  [x] a nested modal run inside a handler (a question, the About box) takes input and posted
//      messages as its own loop does
#pragma once

#include "Afx.h"

#include <QPointer>

#include <deque>
#include <vector>

class QtDialogWindow;

class QtQueueRules {
public:
    static QtQueueRules& Instance();

    // A handler of the program runs for the scope.
    class Handler {
    public:
        Handler() { ++Instance().m_handlerDepth; }
        ~Handler();
        Handler(const Handler&) = delete;
        Handler& operator=(const Handler&) = delete;
    };
    // One of the system services' waits runs for the scope.
    class Wait {
    public:
        Wait();
        ~Wait();
        Wait(const Wait&) = delete;
        Wait& operator=(const Wait&) = delete;
    };

    // While a wait runs, input and messages are held back for the running handler's end.
    bool IsHoldingBack() const { return m_waits > 0; }

    // A window's modal loop, from its start to its end.
    void EnterLoop(QtDialogWindow* window);
    void LeaveLoop(QtDialogWindow* window);
    // True while one of the handlers started from the window's loop runs (or a loop nested in it).
    bool HandlerRunsIn(const QtDialogWindow* window) const;

    // A close request for the window: true when it waits for the running handler (it is then run
    // once that has returned, through SC_CLOSE, if the window's loop still runs).
    bool DeferClose(QtDialogWindow* window);
    void DropClose(QtDialogWindow* window);

    // Queues a message for the window's Send; it runs from a loop, never inside a wait.
    void Post(QtDialogWindow* window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    struct Loop {
        QtDialogWindow* window;
        int baseDepth;
        bool closeWaiting;
    };
    struct Posted {
        QPointer<QtDialogWindow> window;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };

    QtQueueRules() = default;
    Loop* LoopOf(const QtDialogWindow* window);
    const Loop* LoopOf(const QtDialogWindow* window) const;
    void AfterHandler();
    void RunWaitingCloses();
    void ScheduleDelivery();
    void DeliverOne();

    int m_handlerDepth = 0;
    int m_waits = 0;
    bool m_inputHeldBack = false;
    bool m_deliveryScheduled = false;
    std::vector<Loop> m_loops;  // running modal loops, outermost first
    std::deque<Posted> m_posted;
};
