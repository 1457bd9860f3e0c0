// The program's icons: IDR_MAINFRAME from the pictures built into the program.
#include "QtIcons.h"

#include "resource.h"

#include <QIcon>
#include <QPixmap>

const QIcon* QtLoadIcon(UINT nID) {
    if (nID != IDR_MAINFRAME)
        return nullptr;
    static const QIcon mainIcon = [] {
        QIcon icon;
        for (int size : {16, 32, 256}) {
            QtIconBytes picture = QtIconData(size);
            QPixmap pixmap;
            if (pixmap.loadFromData(picture.data, static_cast<uint>(picture.size), "PNG"))
                icon.addPixmap(pixmap);
        }
        return icon;
    }();
    return &mainIcon;
}
