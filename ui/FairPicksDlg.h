// CFairPicksDlg: the Fair Picks dialog, opened from the main window's system menu: whether a spin
// skips the places picked in the last days and how many days, the places out today, and the
// recent picks. OK writes the choices to the list file at once; Cancel writes nothing.
#pragma once

#include "fw/CButton.h"
#include "fw/CCheckListBox.h"
#include "fw/CDialog.h"
#include "fw/CEdit.h"
#include "fw/CListBox.h"
#include "FairPicks.h"

#include <string>
#include <vector>

class CFairPicksDlg : public CDialog {
public:
    // places: the main list's entries, in its order, as the dialog lists them.
    explicit CFairPicksDlg(std::vector<CString> places, CWnd* pParent = nullptr);
    ~CFairPicksDlg() override = default;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnSkipRecent();

    DECLARE_MESSAGE_MAP()

private:
    void FillPlaces();
    void FillRecentPicks();
    void EnableDays();
    // The section as OK leaves it; false (and the user told why) when the days are no number
    // the section keeps.
    bool Chosen(CFairPicks& chosen);
    bool ChangesOpened(const CFairPicks& chosen) const;

    CButton m_chkSkip;
    CEdit m_editDays;
    CCheckListBox m_listOut;
    CListBox m_listRecent;
    int m_nSkip = BST_UNCHECKED;
    int m_nDays = kFirstSkipDays;
    std::vector<CString> m_places;
    std::string m_today;
    CFairPicks m_opened;  // the section as the dialog opened with it
};
