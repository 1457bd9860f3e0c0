// The Qt list box leaves LB_SETCURSEL's view and drawing to the thread's next wait: Beep brings
// them up to date while its tone plays, Sleep before its pause begins. A spin relies on it, since
// each step's new highlight must be on the screen before that step's pause. These tests call the
// binding's own system services, not the recording ones the dialog runs with.
#include "DialogSession.h"

#include "app/fw/qt/QtListBox.h"

#include <QApplication>
#include <QPaintEvent>

namespace {
// Gathers the area of every paint event a widget receives while it is watched.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) : m_widget(widget) { widget->installEventFilter(this); }
    ~PaintWatch() override { m_widget->removeEventFilter(this); }

    QRegion painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_widget && event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    QWidget* m_widget;
};

QtListBox* RestaurantList() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* list = window->findChild<QtListBox*>())
            return list;
    return nullptr;
}

struct Wait {
    const char* name;
    void (*run)(CSystemServices& services);
};

void PrintTo(const Wait& wait, std::ostream* out) { *out << wait.name; }

// A tone of no length: silent, yet it takes the same path as a spin's tones.
const Wait kWaits[] = {
    {"Beep", [](CSystemServices& services) { services.Beep(1000, 0); }},
    {"Sleep", [](CSystemServices& services) { services.Sleep(0); }},
};

class DrawBeforeWaitTest : public DialogSession, public testing::WithParamInterface<Wait> {};

TEST_P(DrawBeforeWaitTest, TheNewSelectionIsScrolledIntoViewAndPaintedBeforeTheWaitReturns) {
    StoreList("a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t");  // more than the box shows
    RunMainDialog([&](Driver&) {
        QtListBox* list = RestaurantList();
        ASSERT_NE(list, nullptr);
        const int last = list->Entries().GetCount() - 1;
        PaintWatch watch(list->viewport());
        list->SetCurSel(last);
        CSystemServices binding;
        GetParam().run(binding);

        QModelIndex row = list->model()->index(last, 0);
        EXPECT_TRUE(list->selectionModel()->isSelected(row));
        QRect shown = list->visualRect(row);
        EXPECT_TRUE(list->viewport()->rect().contains(shown)) << "not scrolled into view";
        EXPECT_TRUE((QRegion(shown) - watch.painted).isEmpty()) << "the highlighted row was not painted";
    });
}

INSTANTIATE_TEST_SUITE_P(Waits, DrawBeforeWaitTest, testing::ValuesIn(kWaits),
                         [](const testing::TestParamInfo<Wait>& info) { return std::string(info.param.name); });
}  // namespace
