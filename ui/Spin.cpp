// CTablespinDlg::OnSpin: the highlight runs down the list with growing pauses and falling
// tones until a pause reaches a second; the entry it rests on is the winner.
//
// The whole spin runs inside the click handler, handling no input; the framework has each
// step's highlight on the screen before the step's pause begins.
#include "TablespinDlg.h"

#include "fw/SystemServices.h"

namespace {
constexpr double kLastPause = 1000.0;   // ms: the spin ends once a pause reaches this
constexpr int kTopFrequency = 1500;     // Hz: each tone is this minus the pause before it
constexpr DWORD kToneLength = 10;       // ms
}  // namespace

void CTablespinDlg::OnSpin() {
    m_ctlWinner.SetWindowText(" ");
    m_nCount = m_listRestaurants.GetCount();
    if (RefuseShortList())
        return;

    int index = SpinStartIndex();
    // Two draws, in this order: the start delay (33 to 75 ms), then the factor (1.02 to 1.10).
    double delay = AfxSystem().rand() % 43 + 33;
    int r = AfxSystem().rand() % 9;
    double factor = 1.02 + 0.01 * r;

    // Each step: select; a tone of 1500 Hz less the delay before its update; grow the delay;
    // pause (truncations toward zero). The test follows the pause, so the first pause of a
    // second or more is the last, and the entry highlighted through it is the winner.
    while (delay < kLastPause) {
        m_listRestaurants.SetCurSel(index);
        if (m_bBeep)
            AfxSystem().Beep(static_cast<DWORD>(kTopFrequency - static_cast<int>(delay)), kToneLength);
        delay = delay * factor + 0.002;
        AfxSystem().Sleep(static_cast<DWORD>(delay));
        index = (index == m_nCount - 1) ? 0 : index + 1;
    }
    ShowWinner();
    ApplyFinalTest();
}

// Fewer than three names make no spin: each short list has its own answer.
bool CTablespinDlg::RefuseShortList() {
    switch (m_nCount) {
    case 0: MessageBox("Sorry. No lunch today.", "Empty Restaurant List", MB_OK | MB_ICONERROR); return true;
    case 1: MessageBox("Sorry. No lunch today.", "Infinite Spin", MB_OK | MB_ICONERROR); return true;
    case 2: MessageBox("Oh just flip a coin.", "Heads or Tails", MB_OK | MB_ICONERROR); return true;
    default: return false;
    }
}

// The spin starts on the selected entry (the last winner), or on the first.
int CTablespinDlg::SpinStartIndex() const {
    int selected = m_listRestaurants.GetCurSel();
    return selected == LB_ERR ? 0 : selected;
}

void CTablespinDlg::ShowWinner() {
    int selected = m_listRestaurants.GetCurSel();
    if (selected == LB_ERR)
        return;
    CString winner;
    m_listRestaurants.GetText(selected, winner);
    m_ctlWinner.SetWindowText(winner);
}

// A final spin (Final checked, held pressed or focused) is the last one of the session.
void CTablespinDlg::ApplyFinalTest() {
    if (m_chkFinal.GetState() != 0)
        m_btnSpin.EnableWindow(FALSE);
}
