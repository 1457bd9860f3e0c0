// CTablespinDlg::OnSpin: the highlight runs down the list with growing pauses and falling
// tones until a pause reaches a second; the entry it rests on is the winner.
//
// The whole spin runs inside the click handler, handling no input; the framework has each
// step's highlight on the screen before the step's pause begins. With the list file's fair
// picks on, the highlight steps over the entries the spin may not land on (EligiblePlaces),
// and the winner is recorded there as the day's pick.
#include "TablespinDlg.h"

#include "fw/SystemServices.h"
#include "EligiblePlaces.h"
#include "FairPicksStore.h"
#include "RestaurantList.h"

#include <algorithm>
#include <optional>

namespace {
constexpr double kLastPause = 1000.0;   // ms: the spin ends once a pause reaches this
constexpr int kTopFrequency = 1500;     // Hz: each tone is this minus the pause before it
constexpr DWORD kToneLength = 10;       // ms
}  // namespace

void CTablespinDlg::OnSpin() {
    m_ctlWinner.SetWindowText(" ");
    m_nCount = m_listRestaurants.GetCount();
    // The section as the file holds it at this spin (another copy may have changed it); a file
    // without it spins every entry and is not written.
    const std::string today = LocalDay(AfxSystem().time());
    const std::optional<CFairPicks> fair = LoadStoredFairPicks();
    const std::vector<bool> eligible =
        EligiblePlaces(ListEntries(m_listRestaurants), fair.value_or(CFairPicks()), today);
    if (RefuseShortList(static_cast<int>(std::count(eligible.begin(), eligible.end(), true))))
        return;

    int index = SpinStartIndex(eligible);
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
        index = NextEligibleEntry(index, eligible);
    }
    CString winner;
    bool shown = ShowWinner(winner);
    ApplyFinalTest();
    // The day's pick goes into the file at once, as a record of what the group did: no
    // question, and none of the list's unsaved changes with it.
    if (shown && fair && !today.empty())
        RecordPick(this, winner, today);
}

// Fewer than three places to land on make no spin: each short list has its own answer.
bool CTablespinDlg::RefuseShortList(int eligibleCount) {
    switch (eligibleCount) {
    case 0: MessageBox("Sorry. No lunch today.", "Empty Restaurant List", MB_OK | MB_ICONERROR); return true;
    case 1: MessageBox("Sorry. No lunch today.", "Infinite Spin", MB_OK | MB_ICONERROR); return true;
    case 2: MessageBox("Oh just flip a coin.", "Heads or Tails", MB_OK | MB_ICONERROR); return true;
    default: return false;
    }
}

// The spin starts on the selected entry (the last winner), or on the first; on the next one it
// may land on when it may not land there.
int CTablespinDlg::SpinStartIndex(const std::vector<bool>& eligible) const {
    int selected = m_listRestaurants.GetCurSel();
    int start = selected == LB_ERR ? 0 : selected;
    return eligible[static_cast<std::size_t>(start)] ? start : NextEligibleEntry(start, eligible);
}

// The entry after index that the spin may land on, from the last entry back to the first. The
// spin is refused unless some entry is eligible.
int CTablespinDlg::NextEligibleEntry(int index, const std::vector<bool>& eligible) const {
    do {
        index = (index == m_nCount - 1) ? 0 : index + 1;
    } while (!eligible[static_cast<std::size_t>(index)]);
    return index;
}

bool CTablespinDlg::ShowWinner(CString& winner) {
    int selected = m_listRestaurants.GetCurSel();
    if (selected == LB_ERR)
        return false;
    m_listRestaurants.GetText(selected, winner);
    m_ctlWinner.SetWindowText(winner);
    return true;
}

// A final spin (Final checked, held pressed or focused) is the last one of the session.
void CTablespinDlg::ApplyFinalTest() {
    if (m_chkFinal.GetState() != 0)
        m_btnSpin.EnableWindow(FALSE);
}
