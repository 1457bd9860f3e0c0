// CTablespinDlg: opening, list editing, painting and quitting. The spin is in Spin.cpp.
#include "TablespinDlg.h"

#include "AboutDlg.h"
#include "FairPicksDlg.h"
#include "fw/Announcement.h"
#include "fw/CDataExchange.h"
#include "fw/CMenu.h"
#include "fw/CPaintDC.h"
#include "fw/CWinApp.h"
#include "fw/SystemServices.h"
#include "fw/SystemMetrics.h"
#include "ListFileFormat.h"
#include "RestaurantList.h"
#include "resource.h"

namespace {
// Posted by OnInitDialog when the list was cut at load, or could not be read, so that the box
// saying so comes once the window is up. No control or menu entry has these identifiers.
constexpr UINT kTellListCut = 0x7F00;
constexpr UINT kTellListUnreadable = 0x7F01;
constexpr UINT kTellListUnrecovered = 0x7F02;

// The string idFormat with the name in it ("Deli added to the list.").
CString WithName(UINT idFormat, const CString& name) {
    CString format;
    format.LoadString(idFormat);
    CString text;
    text.Format(format, static_cast<LPCSTR>(name));
    return text;
}
}  // namespace

BEGIN_MESSAGE_MAP(CTablespinDlg, CDialog)
    ON_WM_SYSCOMMAND()
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_BN_CLICKED(IDC_SPIN, OnSpin)
    ON_BN_CLICKED(IDC_MYSTERY, OnMystery)
    ON_BN_CLICKED(IDC_ADD, OnAdd)
    ON_BN_CLICKED(IDC_REMOVE, OnRemove)
    ON_COMMAND(kTellListCut, CTablespinDlg::OnListCutAtLoad)
    ON_COMMAND(kTellListUnreadable, CTablespinDlg::OnListUnreadableAtLoad)
    ON_COMMAND(kTellListUnrecovered, CTablespinDlg::OnListUnrecoveredAtLoad)
END_MESSAGE_MAP()

CTablespinDlg::CTablespinDlg(CWnd* pParent)
    : CDialog(IDD_TABLESPIN_DIALOG, pParent), m_strWinner(""), m_strSelected(""), m_strNewRestaurant("") {
    m_hIcon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);
}

CTablespinDlg::~CTablespinDlg() = default;

void CTablespinDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SPIN, m_btnSpin);
    DDX_Control(pDX, IDC_FINAL, m_chkFinal);
    DDX_Control(pDX, IDC_NEW_RESTAURANT, m_editNew);
    DDX_Control(pDX, IDC_RESTAURANT_LIST, m_listRestaurants);
    DDX_Control(pDX, IDC_WINNER, m_ctlWinner);
    DDX_Text(pDX, IDC_WINNER, m_strWinner);
    DDX_LBString(pDX, IDC_RESTAURANT_LIST, m_strSelected);
    DDX_Text(pDX, IDC_NEW_RESTAURANT, m_strNewRestaurant);
}

BOOL CTablespinDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    AddAboutEntryToSystemMenu();
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    m_pLoaded = std::make_unique<CLoadedList>(LoadRestaurantList(m_listRestaurants));
    if (m_pLoaded->cut)
        PostMessage(WM_COMMAND, MakeCommandWParam(kTellListCut, 0));
    if (!m_pLoaded->unreadable.empty())
        PostMessage(WM_COMMAND, MakeCommandWParam(kTellListUnreadable, 0));
    if (!m_pLoaded->unrecovered.empty())
        PostMessage(WM_COMMAND, MakeCommandWParam(kTellListUnrecovered, 0));
    AfxSystem().srand(static_cast<unsigned int>(AfxSystem().time()));
    m_bBeep = 0;
    if (AfxSystem().GetVersion() < 0x80000000UL)
        m_bBeep = 1;  // the NT family has a real Beep
    m_bDirty = 0;
    return TRUE;  // the focus goes to the first tab stop, Spin
}

void CTablespinDlg::AddAboutEntryToSystemMenu() {
    CMenu* pSysMenu = GetSystemMenu(FALSE);
    if (pSysMenu == nullptr)
        return;
    CString strAboutMenu;
    strAboutMenu.LoadString(IDS_ABOUTBOX);
    if (strAboutMenu.IsEmpty())
        return;
    pSysMenu->AppendMenu(MF_SEPARATOR);
    // Fair Picks just before About, so that About stays the menu's last entry.
    CString strFairPicksMenu;
    strFairPicksMenu.LoadString(IDS_FAIRPICKS);
    if (!strFairPicksMenu.IsEmpty())
        pSysMenu->AppendMenu(MF_STRING, IDM_FAIRPICKS, strFairPicksMenu);
    pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
}

void CTablespinDlg::OnSysCommand(UINT nID, LPARAM) {
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    } else if ((nID & 0xFFF0) == IDM_FAIRPICKS) {
        ShowFairPicks();
    } else {
        Default();
    }
}

// The dialog lists the places as the list box has them now, unsaved changes included.
void CTablespinDlg::ShowFairPicks() {
    std::vector<CString> places;
    for (int i = 0; i < m_listRestaurants.GetCount(); ++i) {
        CString place;
        m_listRestaurants.GetText(i, place);
        places.push_back(place);
    }
    CFairPicksDlg dlgFairPicks(std::move(places));
    dlgFairPicks.DoModal();
}

void CTablespinDlg::OnPaint() {
    if (IsIconic())
        PaintMinimisedIcon();
    else
        Default();
}

void CTablespinDlg::PaintMinimisedIcon() {
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    int cxIcon = GetSystemMetrics(SM_CXICON);
    int cyIcon = GetSystemMetrics(SM_CYICON);
    CRect rect;
    GetClientRect(&rect);
    int x = (rect.Width() - cxIcon + 1) / 2;
    int y = (rect.Height() - cyIcon + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR CTablespinDlg::OnQueryDragIcon() { return m_hIcon; }

void CTablespinDlg::OnMystery() {}

void CTablespinDlg::OnListCutAtLoad() { TellListCutAtLoad(this, *m_pLoaded); }

void CTablespinDlg::OnListUnreadableAtLoad() { TellListUnreadableAtLoad(this, *m_pLoaded); }
void CTablespinDlg::OnListUnrecoveredAtLoad() { TellListUnrecoveredAtLoad(this, *m_pLoaded); }

void CTablespinDlg::OnAdd() {
    CString name;
    m_editNew.GetWindowText(name);
    // The file drops blanks at a line's ends, so a name keeps none at its own: it would come
    // back changed at the next start.
    name.Trim(kNameBlanks);
    if (!IsNameAddable(name)) {
        // Back in the box with the name selected, for a correction; letters typed next go there,
        // not to the buttons they name.
        GotoDlgCtrl(&m_editNew);
        return;
    }
    m_listRestaurants.AddString(name);
    m_editNew.SetWindowText("");
    m_bDirty = 1;
    GotoDlgCtrl(&m_editNew);
    // The focus is not on the list, so a screen reader would not say which name the list gained.
    AfxAnnounce(&m_listRestaurants, WithName(IDS_NAME_ADDED, name));
}

// Refuses, with a box saying why, a name the list file could not give back as it is.
bool CTablespinDlg::IsNameAddable(const CString& name) {
    if (name.IsEmpty()) {
        MessageBox("Nothing to add.", "User Headspace Error", MB_OK | MB_ICONERROR);
        return false;
    }
    // Names are 0 to 255 bytes, as the list file has them: a longer one is refused, not listed.
    // A letter with an accent takes two or more of them in UTF-8, hence "fewer with accents".
    if (name.GetLength() > kLongestAddedName) {
        MessageBox("That name is too long: a name holds at most 255 letters (fewer with accents).",
                   "User Headspace Error", MB_OK | MB_ICONERROR);
        return false;
    }
    // The list file has no escape for its separator: a comma would make two names of one at the
    // next start.
    if (name.Find(kNameSeparator) >= 0) {
        MessageBox("A name cannot have a comma: the list keeps its names apart with commas.",
                   "User Headspace Error", MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

void CTablespinDlg::OnRemove() {
    int selected = m_listRestaurants.GetCurSel();
    if (selected == LB_ERR) {
        MessageBox("No restaurant is selected.", "User Headspace Error", MB_OK | MB_ICONERROR);
        return;
    }
    CString name;
    m_listRestaurants.GetText(selected, name);
    // Redraw once, after the deletion, against flicker.
    m_listRestaurants.SetRedraw(FALSE);
    m_listRestaurants.DeleteString(static_cast<UINT>(selected));
    m_listRestaurants.SetRedraw(TRUE);
    m_listRestaurants.Invalidate(TRUE);
    m_bDirty = 1;
    // The name is gone from the screen, and the focus is on Remove: a screen reader is told which.
    AfxAnnounce(&m_listRestaurants, WithName(IDS_NAME_REMOVED, name));
}

void CTablespinDlg::OnCancel() {
    if (m_bDirty) {
        int answer = AfxMessageBoxNoOwner("Save Changes to Restaurant List ?", "Decision Time",
                                          MB_YESNO | MB_ICONQUESTION);
        // A list that could not be saved is not thrown away: the window stays open with it,
        // and the save has said why.
        if (answer == IDYES && !SaveRestaurantList(this, m_listRestaurants, *m_pLoaded))
            return;
    }
    CDialog::OnCancel();
}
