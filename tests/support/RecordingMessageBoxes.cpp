// Message boxes for tests.
#include "RecordingMessageBoxes.h"

#include <gtest/gtest.h>

#include <utility>

RecordingMessageBoxes::RecordingMessageBoxes() : m_pPrevious(AfxSetMessageBoxService(this)) {}

RecordingMessageBoxes::~RecordingMessageBoxes() { AfxSetMessageBoxService(m_pPrevious); }

int RecordingMessageBoxes::Show(CWnd* pOwner, LPCSTR text, LPCSTR caption, UINT type) {
    shown.push_back({text ? text : "", caption ? caption : "", type, pOwner != nullptr});
    // Emptied before the call, so a box that the action itself opens does not run it again; an
    // answer the action queues can still serve this box.
    if (std::function<void()> action = std::exchange(m_whileOpen, nullptr))
        action();
    // Other boxes leave the queue untouched, so answers stay lined up with the questions.
    if ((type & MB_TYPEMASK) != MB_YESNO)
        return IDOK;
    if (m_answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << (text ? text : "");
        return IDNO;
    }
    int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}
