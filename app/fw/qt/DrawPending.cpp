// AfxDrawPendingNow on Qt: the list boxes' views caught up, and what is marked for drawing
// painted and handed to the display.
#include "DrawPending.h"

#include "QtListBox.h"

#include <QCoreApplication>
#include <QEvent>

void AfxDrawPendingNow() {
    if (QCoreApplication::instance() == nullptr)
        return;
    QtListBox::CatchUpAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}
