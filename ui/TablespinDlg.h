// CTablespinDlg: the main window — the restaurant list, its editing, the spin and the quit path.
#pragma once

#include "fw/CButton.h"
#include "fw/CDialog.h"
#include "fw/CEdit.h"
#include "fw/CListBox.h"

#include <memory>

struct CLoadedList;

class CTablespinDlg : public CDialog {
public:
    explicit CTablespinDlg(CWnd* pParent = nullptr);
    ~CTablespinDlg() override;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Every way of closing the window ends here: asks to save a changed list, then closes.
    void OnCancel() override;

    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnSpin();
    void OnMystery();
    void OnAdd();
    void OnRemove();
    void OnListCutAtLoad();
    void OnListUnreadableAtLoad();
    void OnListUnrecoveredAtLoad();

    DECLARE_MESSAGE_MAP()

private:
    void AddAboutEntryToSystemMenu();
    void PaintMinimisedIcon();
    // The spin's steps.
    bool RefuseShortList();
    int SpinStartIndex() const;
    void ShowWinner();
    void ApplyFinalTest();

    CButton m_btnSpin;
    CButton m_chkFinal;
    CEdit m_editNew;
    CListBox m_listRestaurants;
    CEdit m_ctlWinner;
    CString m_strWinner;
    // Exchanged with the list's selection and the edit box, as the dialog's data exchange has
    // it, though no handler reads them: Add reads the edit box itself, Remove the list box.
    CString m_strSelected;
    CString m_strNewRestaurant;
    HICON m_hIcon;
    std::unique_ptr<CLoadedList> m_pLoaded;  // what the list box was filled with, for the save to compare
    int m_nCount = 0;
    BYTE m_bBeep = 0;
    BYTE m_bDirty = 0;
};
