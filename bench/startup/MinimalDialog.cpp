// The start-up benchmark's yardstick: the smallest Qt 6 dialog with a list box and a button.
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Minimal"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = new QListWidget(&dialog);
    list->addItems({QStringLiteral("Pizza Palace"), QStringLiteral("Golden Dragon"), QStringLiteral("Taco Town")});
    layout->addWidget(list);
    layout->addWidget(new QPushButton(QStringLiteral("&Spin"), &dialog));
    return dialog.exec();
}
