// CFairPicksDlg: the section read as the dialog opens, shown, and written by OK when changed.
#include "FairPicksDlg.h"

#include "fw/CDataExchange.h"
#include "fw/SystemServices.h"
#include "FairPicksStore.h"
#include "resource.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CFairPicksDlg, CDialog)
ON_BN_CLICKED(IDC_SKIP_RECENT, OnSkipRecent)
END_MESSAGE_MAP()

CFairPicksDlg::CFairPicksDlg(std::vector<CString> places, CWnd* pParent)
    : CDialog(IDD_FAIRPICKS, pParent), m_places(std::move(places)) {}

void CFairPicksDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SKIP_RECENT, m_chkSkip);
    DDX_Control(pDX, IDC_SKIP_DAYS, m_editDays);
    DDX_Control(pDX, IDC_OUT_TODAY, m_listOut);
    DDX_Control(pDX, IDC_RECENT_PICKS, m_listRecent);
    DDX_Check(pDX, IDC_SKIP_RECENT, m_nSkip);
    DDX_Text(pDX, IDC_SKIP_DAYS, m_nDays);
}

BOOL CFairPicksDlg::OnInitDialog() {
    m_today = LocalDay(AfxSystem().time());
    m_opened = LoadFairPicks();
    m_nSkip = m_opened.skipDays > 0 ? BST_CHECKED : BST_UNCHECKED;
    m_nDays = m_opened.skipDays > 0 ? m_opened.skipDays : kFirstSkipDays;
    CDialog::OnInitDialog();
    FillPlaces();
    FillRecentPicks();
    EnableDays();
    return TRUE;  // the focus goes to the first tab stop, the check box
}

void CFairPicksDlg::FillPlaces() {
    for (const CString& place : m_places) {
        int index = m_listOut.AddString(place);
        if (IsOutToday(m_opened, place, m_today))
            m_listOut.SetCheck(index, BST_CHECKED);
    }
}

// Newest first: the section keeps them oldest first.
void CFairPicksDlg::FillRecentPicks() {
    for (auto pick = m_opened.picks.rbegin(); pick != m_opened.picks.rend(); ++pick)
        m_listRecent.AddString(CString(pick->day) + " " + pick->name);
}

void CFairPicksDlg::EnableDays() { m_editDays.EnableWindow(m_chkSkip.GetCheck() == BST_CHECKED); }

void CFairPicksDlg::OnSkipRecent() { EnableDays(); }

void CFairPicksDlg::OnOK() {
    UpdateData(TRUE);
    CFairPicks chosen;
    if (!Chosen(chosen))
        return;
    // Nothing changed, nothing written: a file without the section keeps its bytes.
    // A file that could not be written keeps the dialog open with the choices; the save said why.
    if (ChangesOpened(chosen) && !SaveFairPicksChoices(this, m_opened, chosen, m_today))
        return;
    EndDialog(IDOK);
}

// Days beyond those the section keeps picks for skip no more than they do; a number the file
// already holds stands, as another copy wrote it.
bool CFairPicksDlg::Chosen(CFairPicks& chosen) {
    bool daysAsRead = m_opened.skipDays > 0 && m_nDays == m_opened.skipDays;
    if (m_nSkip == BST_CHECKED && !daysAsRead && (m_nDays < 1 || m_nDays > kKeptPickDays)) {
        CString text;
        text.Format("Enter a number of days from 1 to %d.", kKeptPickDays);
        MessageBox(text, "Fair Picks", MB_OK | MB_ICONERROR);
        m_editDays.SetFocus();
        return false;
    }
    chosen = m_opened;
    chosen.skipDays = m_nSkip == BST_CHECKED ? m_nDays : 0;
    // Today's entries for the places listed are the boxes' now; other entries stand as read.
    std::erase_if(chosen.out, [this](const CDayName& out) {
        return out.day == m_today && std::find(m_places.begin(), m_places.end(), out.name) != m_places.end();
    });
    for (int i = 0; i < m_listOut.GetCount(); ++i) {
        const CString& place = m_places[static_cast<size_t>(i)];
        if (m_listOut.GetCheck(i) == BST_CHECKED && !IsOutToday(chosen, place, m_today))
            chosen.out.push_back({m_today, place});
    }
    return true;
}

bool CFairPicksDlg::ChangesOpened(const CFairPicks& chosen) const {
    if (chosen.skipDays != m_opened.skipDays)
        return true;
    for (const CString& place : m_places) {
        if (IsOutToday(chosen, place, m_today) != IsOutToday(m_opened, place, m_today))
            return true;
    }
    return false;
}
