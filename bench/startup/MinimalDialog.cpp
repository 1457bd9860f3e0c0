// The start-up benchmark's yardsticks: the smallest Qt 6 dialog with a list box and a button,
// and (built with MINIMAL_DIALOG_SOUND) the same dialog connecting to the sound server from a
// thread of its own once it is first drawn, as a program that plays tones has to.
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#ifdef MINIMAL_DIALOG_SOUND
#include <dlfcn.h>
#include <pulse/simple.h>

#include <QEvent>
#include <thread>
#include <vector>

namespace {
using NewFunction = decltype(&pa_simple_new);
using WriteFunction = decltype(&pa_simple_write);

// Opens a playback stream and writes a little silence into it; the stream stays open.
void ConnectToSoundServer() {
    void* library = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return;
    auto open = reinterpret_cast<NewFunction>(dlsym(library, "pa_simple_new"));
    auto write = reinterpret_cast<WriteFunction>(dlsym(library, "pa_simple_write"));
    if (open == nullptr || write == nullptr)
        return;
    pa_sample_spec format{PA_SAMPLE_S16NE, 48000, 1};
    int error = 0;
    pa_simple* stream = open(nullptr, "Minimal", PA_STREAM_PLAYBACK, nullptr, "Tones", &format, nullptr, nullptr, &error);
    std::vector<short> silence(1024);
    if (stream != nullptr)
        write(stream, silence.data(), silence.size() * sizeof(short), &error);
}

// Starts the connection at the dialog's first paint.
class FirstPaintConnects : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_started) {
            m_started = true;
            std::thread(ConnectToSoundServer).detach();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_started = false;
};
}  // namespace
#endif

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Minimal"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = new QListWidget(&dialog);
    list->addItems({QStringLiteral("Pizza Palace"), QStringLiteral("Golden Dragon"), QStringLiteral("Taco Town")});
    layout->addWidget(list);
    layout->addWidget(new QPushButton(QStringLiteral("&Spin"), &dialog));
#ifdef MINIMAL_DIALOG_SOUND
    FirstPaintConnects connects;
    dialog.installEventFilter(&connects);
#endif
    return dialog.exec();
}
