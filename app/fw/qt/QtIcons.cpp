// The program's icons: its own icon (AfxGetProgramIcon) from the .ico file built into the program. Its pictures are
// read here directly (16-colour bitmaps with a transparency mask), which spares the start-up
// Qt's image-format plugins.
#include "QtIcons.h"

#include "ProgramIcon.h"

#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

namespace {
constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr std::size_t kBitmapHeaderSize = 40;
constexpr std::size_t kPaletteSize = 16 * 4;

unsigned ReadLittle(const unsigned char* at, int bytes) {
    unsigned value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | at[i];
    return value;
}

// Bitmap rows are padded to four bytes.
std::size_t Stride(int width, int bitsPerPixel) { return static_cast<std::size_t>((width * bitsPerPixel + 31) / 32) * 4; }

// Row `row` from the top of a bottom-up bitmap.
const unsigned char* BitmapRow(const unsigned char* bits, int width, int height, int bitsPerPixel, int row) {
    return bits + Stride(width, bitsPerPixel) * static_cast<std::size_t>(height - 1 - row);
}

std::size_t PictureSize(int width, int height) {
    return kBitmapHeaderSize + kPaletteSize + (Stride(width, 4) + Stride(width, 1)) * static_cast<std::size_t>(height);
}

// Two pixels for each byte of a 4-bit row, from the picture's palette.
struct PixelPair {
    QRgb left;
    QRgb right;
};
using PairTable = std::array<PixelPair, 256>;

PairTable PairsOf(const unsigned char* palette) {
    QRgb colourOf[16];
    for (int i = 0; i < 16; ++i)
        colourOf[i] = qRgb(palette[4 * i + 2], palette[4 * i + 1], palette[4 * i]);
    PairTable pairs;
    for (int byte = 0; byte < 256; ++byte)
        pairs[static_cast<std::size_t>(byte)] = {colourOf[byte >> 4], colourOf[byte & 0x0F]};
    return pairs;
}

void ReadColourRow(const unsigned char* row, int width, const PairTable& pairs, QRgb* pixels) {
    for (int x = 0; x + 1 < width; x += 2)
        std::memcpy(pixels + x, &pairs[row[x >> 1]], sizeof(PixelPair));
    if (width % 2 != 0)
        pixels[width - 1] = pairs[row[width >> 1]].left;
}

// A set mask bit makes its pixel transparent.
void ApplyMaskRow(const unsigned char* row, int width, QRgb* pixels) {
    for (int x = 0; x < width; x += 8) {
        unsigned bits = row[x >> 3];
        if (bits == 0xFF && x + 8 <= width) {
            std::fill_n(pixels + x, 8, 0u);
            continue;
        }
        for (int bit = 0; bits != 0 && bit < 8 && x + bit < width; ++bit, bits = (bits << 1) & 0xFF)
            if (bits & 0x80)
                pixels[x + bit] = 0;
    }
}

// One picture of the icon: a 4-bit bitmap (colours), then a 1-bit mask (set: transparent). A
// window icon has every size read when the window is made, so this is on start-up's path.
QImage ReadPicture(const unsigned char* picture, int width, int height) {
    const unsigned char* palette = picture + kBitmapHeaderSize;
    const PairTable pairs = PairsOf(palette);
    const unsigned char* colours = palette + kPaletteSize;
    const unsigned char* mask = colours + Stride(width, 4) * static_cast<std::size_t>(height);
    QImage image(width, height, QImage::Format_ARGB32);
    uchar* bits = image.bits();
    for (int y = 0; y < height; ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(bits + image.bytesPerLine() * y);
        ReadColourRow(BitmapRow(colours, width, height, 4, y), width, pairs, pixels);
        ApplyMaskRow(BitmapRow(mask, width, height, 1, y), width, pixels);
    }
    return image;
}

// Where one 16-colour picture of an .ico file stands.
struct IcoPicture {
    int width;
    int height;
    const unsigned char* bits;
};

// Every 16-colour picture of an .ico file; others (and anything malformed) are skipped.
std::vector<IcoPicture> FindPictures(QtIconFile file) {
    std::vector<IcoPicture> pictures;
    if (file.size < kDirectorySize)
        return pictures;
    unsigned count = ReadLittle(file.data + 4, 2);
    for (unsigned i = 0; i < count && kDirectorySize + kEntrySize * (i + 1) <= file.size; ++i) {
        const unsigned char* entry = file.data + kDirectorySize + kEntrySize * i;
        int width = entry[0] != 0 ? entry[0] : 256;
        int height = entry[1] != 0 ? entry[1] : 256;
        unsigned length = ReadLittle(entry + 8, 4);
        unsigned offset = ReadLittle(entry + 12, 4);
        if (ReadLittle(entry + 6, 2) != 4 || offset + static_cast<std::size_t>(length) > file.size ||
            length < PictureSize(width, height))
            continue;
        pictures.push_back({width, height, file.data + offset});
    }
    return pictures;
}

// The icon's pictures drawn from the file's bytes when asked for, not kept as pixmaps: a window
// icon is asked for each size once, and six sizes held as pixmaps would stay in memory for the
// program's whole life (docs/architecture.md, "What it costs").
class IcoEngine : public QIconEngine {
public:
    explicit IcoEngine(std::vector<IcoPicture> pictures) : m_pictures(std::move(pictures)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const IcoPicture* best = BestFor(size);
        if (best == nullptr)
            return {};
        QImage image = ReadPicture(best->bits, best->width, best->height);
        if (image.size() != size)
            image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Kept as read, not premultiplied: the window system takes window icons in this form,
        // and a pixmap made without conversion hands its pixels over as they are.
        return QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const IcoPicture& picture : m_pictures)
            sizes.append(QSize(picture.width, picture.height));
        return sizes;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const IcoPicture* best = BestFor(size);
        return best == nullptr ? QSize() : QSize(best->width, best->height).boundedTo(size);
    }
    QIconEngine* clone() const override { return new IcoEngine(m_pictures); }
    QString key() const override { return QStringLiteral("TablespinIco"); }
    bool isNull() override { return m_pictures.empty(); }

private:
    // The smallest picture at least as big as asked for, else the biggest.
    const IcoPicture* BestFor(const QSize& size) const {
        const IcoPicture* best = nullptr;
        for (const IcoPicture& picture : m_pictures) {
            bool bigEnough = picture.width >= size.width() && picture.height >= size.height();
            bool bestBigEnough = best != nullptr && best->width >= size.width() && best->height >= size.height();
            if (best == nullptr || (bigEnough && (!bestBigEnough || picture.width < best->width)) ||
                (!bigEnough && !bestBigEnough && picture.width > best->width))
                best = &picture;
        }
        return best;
    }

    std::vector<IcoPicture> m_pictures;
};

QIcon ReadIcon(QtIconFile file) {
    std::vector<IcoPicture> pictures = FindPictures(file);
    if (pictures.empty())
        return QIcon();
    return QIcon(new IcoEngine(std::move(pictures)));
}
}  // namespace

const QIcon* QtLoadIcon(UINT nID) {
    if (nID == 0 || nID != AfxGetProgramIcon())
        return nullptr;
    static const QIcon mainIcon = ReadIcon(QtMainIconFile());
    return &mainIcon;
}

namespace {
constexpr const char* kIconProperty = "tablespinWindowIcon";
}  // namespace

void QtSetWindowIcon(QWidget& window, const QIcon& icon) {
    if (window.testAttribute(Qt::WA_WState_Created))
        window.setWindowIcon(icon);
    else
        window.setProperty(kIconProperty, QVariant::fromValue(icon));
}

void QtShowWithIcon(QWidget& window) {
    bool first = !window.testAttribute(Qt::WA_WState_Created);
    window.show();
    if (!first)
        return;
    QVariant kept = window.property(kIconProperty);
    window.setProperty(kIconProperty, QVariant());
    const QIcon* program = QtLoadIcon(AfxGetProgramIcon());
    QIcon icon = kept.isValid() ? kept.value<QIcon>() : program != nullptr ? *program : QIcon();
    if (!icon.isNull())
        QTimer::singleShot(0, &window, [&window, icon] { window.setWindowIcon(icon); });
}
