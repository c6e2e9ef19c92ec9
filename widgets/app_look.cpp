// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/app_look.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QIconEngine>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QProxyStyle>
#include <QResource>
#include <QStyleOption>
#include <QWidget>

#include <vector>

namespace {

// An icon of the style taken from it only when it is first drawn or measured.
class StyleIconOnUse : public QIconEngine
{
public:
    StyleIconOnUse(const QStyle *style, QStyle::StandardPixmap which)
        : m_style(style), m_which(which)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return false; }
    QIconEngine *clone() const override { return new StyleIconOnUse(*this); }

private:
    const QIcon &icon()
    {
        if (m_icon.isNull() && m_style)
            m_icon = m_style->standardIcon(m_which);
        return m_icon;
    }

    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QIcon m_icon;
};

// The palettes the style draws with, one of each set of colours.
// Qt's styles keep what they draw in the pixmap cache under the palette's
// serial number, which every window, and every change of a control's colours,
// makes anew; the cache stays within its bound, but it keeps the name of each
// picture it dropped until that name is asked for again, which a new serial
// never is: over a day of use those names grew the heap without end, by
// 0.6 MB in every 30,000 actions. Drawn with one palette for each set of
// colours, the names repeat.
class SharedPalettes
{
public:
    const QPalette &shared(const QPalette &palette)
    {
        for (const QPalette &known : m_palettes)
            if (palette.isCopyOf(known) || palette == known)
                return known;
        // A program drawing ever new colours would only grow the list.
        if (m_palettes.size() >= kMostPalettes)
            return palette;
        return m_palettes.emplace_back(palette);
    }

private:
    static constexpr std::size_t kMostPalettes = 64;
    std::vector<QPalette> m_palettes;
};

// Draws with the shared palette of the option's colours, and gives the
// option back as it came. The option is the caller's, built for this call.
class SharedPaletteOption
{
public:
    SharedPaletteOption(const QStyleOption *option, SharedPalettes &palettes)
        : m_option(const_cast<QStyleOption *>(option))
    {
        if (!m_option)
            return;
        m_own = m_option->palette;
        m_option->palette = palettes.shared(m_own);
        // The group the colours are read from goes with the option, not with
        // the colours: a disabled control's option reads the disabled ones.
        m_option->palette.setCurrentColorGroup(m_own.currentColorGroup());
    }
    ~SharedPaletteOption()
    {
        if (m_option)
            m_option->palette = m_own;
    }
    SharedPaletteOption(const SharedPaletteOption &) = delete;
    SharedPaletteOption &operator=(const SharedPaletteOption &) = delete;

private:
    QStyleOption *m_option;
    QPalette m_own;
};

// The desktop's style as it is, except that a menu bar's extension button,
// which shows only when the menus do not fit the bar, reads its picture when
// it first shows. Read when every menu bar is built, the picture made Qt load
// every image plugin at start, to ask each whether it reads the file. And
// everything is drawn with shared palettes (SharedPalettes).
class ProgramStyle : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton && !option)
            return QIcon(new StyleIconOnUse(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        const SharedPaletteOption shared(option, m_palettes);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const SharedPaletteOption shared(option, m_palettes);
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override
    {
        const SharedPaletteOption shared(option, m_palettes);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

private:
    mutable SharedPalettes m_palettes;
};

const QString kWindowFontFamily = QStringLiteral("Liberation Sans");

// The families the Windows build carries under :/fonts, by the names of their
// files: the window font, and one with the signs it lacks (the superscripts of
// "10⁻⁵", the signs of the formulas), which Qt falls back on.
struct BundledFamily
{
    QString family;
    QString files;
};
const BundledFamily kBundledFamilies[] = {
    { kWindowFontFamily, QStringLiteral("LiberationSans-*.ttf") },
    { QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVuSans*.ttf") },
};

// A Windows PC has neither family as a rule; a system that has one keeps its
// own, so nothing changes there.
void addBundledFontsIfMissing()
{
    // The Linux build carries no fonts: it asks the font database nothing.
    const QDir folder(QStringLiteral(":/fonts"));
    if (!folder.exists())
        return;
    for (const BundledFamily &bundled : kBundledFamilies) {
        if (QFontDatabase::hasFamily(bundled.family))
            continue;
        for (const QString &name : folder.entryList({ bundled.files }, QDir::Files))
            QFontDatabase::addApplicationFont(folder.filePath(name));
    }
}

} // namespace

QImage programIcon()
{
    // The 64-pixel picture of the icon as bare pixels (scripts/make-icons
    // writes them beside its PNG), stored uncompressed. Decoding the PNG at
    // every start took libpng and zlib into memory, and Qt asked every image
    // plugin whether it reads the file before its own PNG reader.
    const QResource pixels(QStringLiteral(":/icons/tarvelin.rgba"));
    constexpr int kSide = 64;
    if (pixels.size() != kSide * kSide * 4 || pixels.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return QImage(pixels.data(), kSide, kSide, QImage::Format_RGBA8888).convertToFormat(QImage::Format_ARGB32);
}

QString applicationTitle()
{
    return QCoreApplication::translate("Application", "Тарвелин");
}

void applyApplicationLook(QApplication &app)
{
    app.setStyle(new ProgramStyle);
    app.setApplicationName(applicationTitle());
    addBundledFontsIfMissing();
    QFont font(kWindowFontFamily);
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    app.setFont(font);
    app.setWindowIcon(QIcon(QPixmap::fromImage(programIcon())));
    // The pictures the style draws (button faces, frames) are kept in Qt's
    // pixmap cache, under the palette they were drawn with. Its 10 MB were
    // filled with faces of windows long gone and never given back; the
    // windows shown at one time need far less.
    QPixmapCache::setCacheLimit(2048);
}

void useSymbolRowFont(QWidget *widget)
{
    // Only these two properties are set; family and size still follow the
    // window font.
    QFont font;
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferFullHinting);
    widget->setFont(font);
}
