// Message boxes for tests: records each box and answers it as the test said the user would.
#pragma once

#include "fw/MessageBoxService.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class RecordingMessageBoxes : public CMessageBoxService {
public:
    struct Box {
        std::string text;
        std::string caption;
        UINT type;
        bool owned;  // has an owner window (which is disabled while the box is open)
    };

    RecordingMessageBoxes();   // installs itself
    ~RecordingMessageBoxes() override;

    // The answer to the next Yes/No box to close. A Yes/No box without a queued answer fails the test.
    void AnswerNext(int answer) { m_answers.push_back(answer); }
    // What the user does elsewhere while the next box is open (before it is answered).
    void WhileNextIsOpen(std::function<void()> action) { m_whileOpen = std::move(action); }

    std::vector<Box> shown;

    int Show(CWnd* pOwner, LPCSTR text, LPCSTR caption, UINT type) override;

private:
    std::deque<int> m_answers;
    std::function<void()> m_whileOpen;
    CMessageBoxService* m_pPrevious;
};
