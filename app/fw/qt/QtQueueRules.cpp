// QtQueueRules: the handler depth, the held-back input and messages, and the close requests that
// wait for a handler's end.
#include "QtQueueRules.h"

#include "QtDialogWindow.h"

#include <QCoreApplication>
#include <QTimer>

QtQueueRules& QtQueueRules::Instance() {
    static QtQueueRules rules;
    return rules;
}

QtQueueRules::Handler::~Handler() {
    --Instance().m_handlerDepth;
    Instance().AfterHandler();
}

// The window system keeps the input that a wait leaves; it is not an event of its own for the
// loop, which would otherwise sleep on it until the next one.
QtQueueRules::Wait::Wait() {
    ++Instance().m_waits;
    Instance().m_inputHeldBack = true;
}

// A wait outside any handler (nothing else runs) lets what it held come at the loop's next turn.
QtQueueRules::Wait::~Wait() {
    if (--Instance().m_waits == 0)
        Instance().ScheduleDelivery();
}

void QtQueueRules::EnterLoop(QtDialogWindow* window) { m_loops.push_back({window, m_handlerDepth, false}); }

void QtQueueRules::LeaveLoop(QtDialogWindow* window) {
    std::erase_if(m_loops, [window](const Loop& loop) { return loop.window == window; });
}

QtQueueRules::Loop* QtQueueRules::LoopOf(const QtDialogWindow* window) {
    for (Loop& loop : m_loops)
        if (loop.window == window)
            return &loop;
    return nullptr;
}

const QtQueueRules::Loop* QtQueueRules::LoopOf(const QtDialogWindow* window) const {
    return const_cast<QtQueueRules*>(this)->LoopOf(window);
}

bool QtQueueRules::HandlerRunsIn(const QtDialogWindow* window) const {
    const Loop* loop = LoopOf(window);
    return loop != nullptr && m_handlerDepth > loop->baseDepth;
}

bool QtQueueRules::DeferClose(QtDialogWindow* window) {
    Loop* loop = LoopOf(window);
    if (loop == nullptr || m_handlerDepth == loop->baseDepth)
        return false;
    loop->closeWaiting = true;
    return true;
}

void QtQueueRules::DropClose(QtDialogWindow* window) {
    if (Loop* loop = LoopOf(window))
        loop->closeWaiting = false;
}

void QtQueueRules::Post(QtDialogWindow* window, UINT message, WPARAM wParam, LPARAM lParam) {
    m_posted.push_back({window, message, wParam, lParam});
    ScheduleDelivery();
}

// Back at a loop's own level: what waited for the handler comes now, in the order it came.
void QtQueueRules::AfterHandler() {
    bool atLoopLevel = false;
    for (const Loop& loop : m_loops)
        atLoopLevel = atLoopLevel || loop.baseDepth == m_handlerDepth;
    if (!atLoopLevel)
        return;
    if (m_inputHeldBack && m_waits == 0) {
        m_inputHeldBack = false;
        QTimer::singleShot(0, QCoreApplication::instance(), [] {});
    }
    RunWaitingCloses();
    ScheduleDelivery();
}

// A close request never interrupts a handler of its window (a spin, a question): it is handled
// once the handler has returned, unless the dialog has ended meanwhile.
void QtQueueRules::RunWaitingCloses() {
    for (std::size_t i = 0; i < m_loops.size(); ++i) {
        if (!m_loops[i].closeWaiting || m_loops[i].baseDepth != m_handlerDepth)
            continue;
        m_loops[i].closeWaiting = false;
        QtDialogWindow* window = m_loops[i].window;
        if (window->IsRunning())
            window->Send(WM_SYSCOMMAND, SC_CLOSE, 0);
    }
}

// One message per turn of the loop, as each would be an event of its own.
void QtQueueRules::ScheduleDelivery() {
    if (m_deliveryScheduled || m_posted.empty() || QCoreApplication::instance() == nullptr)
        return;
    m_deliveryScheduled = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [this] { DeliverOne(); }, Qt::QueuedConnection);
}

// A message for a dialog that has ended meanwhile is dropped, as its window is gone. While a
// wait runs nothing is delivered; the handler's end schedules the delivery again.
void QtQueueRules::DeliverOne() {
    m_deliveryScheduled = false;
    if (IsHoldingBack() || m_posted.empty())
        return;
    Posted posted = m_posted.front();
    m_posted.pop_front();
    ScheduleDelivery();
    if (posted.window && posted.window->IsRunning())
        posted.window->Send(posted.message, posted.wParam, posted.lParam);
}
