/*
 * Holds what circuit windows share: builders for their common controls, the tile set their
 * pictures are drawn from, and the moves between windows. The add and make methods create controls
 * and connect the buttons to the Click handlers. showGenerator and showPointer write straight to
 * StaticText3, StaticText4 and Label5, so those must exist before the first call. Leaving by
 * BitBtn2 or through FormClose ends in showMainWindow, while handOverTo passes the place on the
 * screen to another window.
 */
#include "shell/circuit_window.h"

#include <QPushButton>

#include "shell/help_window.h"
#include "shell/main_window.h"
#include "shell/windows.h"
#include "widgets/controls.h"
#include "widgets/glyph_button.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/static_text.h"
#include "widgets/tile_image.h"

namespace {

constexpr int kClientHeight = 367;
// Horizontal step in pixels from one symbol to the next, used by showPointer.
constexpr int kDigitWidth = 6;

} // namespace

CircuitWindow::CircuitWindow(Windows &windows, const QString &caption, int clientWidth,
                             int helpPage, circuit::TileSet::Painter paintTile)
    : Form(caption, QSize(clientWidth, kClientHeight), FormBorder::SingleNoButtons),
      m_windows(windows),
      m_helpPage(helpPage),
      m_tiles(std::move(paintTile))
{
}

void CircuitWindow::addCaptionStrip()
{
    Panela = makePanel(this, "Panela", { 0, 5, 550, 25 }, QStringLiteral("Функциональная схема"));
}

void CircuitWindow::addTitleButtons(int minimiseLeft, int closeLeft)
{
    // Top 5 and height 25 match the strip from addCaptionStrip, so the buttons line up with it.
    BitBtn1 = makeGlyphButton(this, "BitBtn1", { minimiseLeft, 5, 25, 25 },
                              GlyphButton::Glyph::Minimise, QStringLiteral("Свернуть"));
    BitBtn2 = makeGlyphButton(this, "BitBtn2", { closeLeft, 5, 25, 25 }, GlyphButton::Glyph::Close,
                              QStringLiteral("Закрыть"));
    connect(BitBtn1, &QPushButton::clicked, this, &CircuitWindow::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &CircuitWindow::BitBtn2Click);
}

void CircuitWindow::addHelpButton()
{
    Button5 = makeButton(this, "Button5", { 10, 312, 140, 25 }, QStringLiteral("Помощь"),
                         QStringLiteral("Описание работы с программой"));
    connect(Button5, &QPushButton::clicked, this, &CircuitWindow::Button5Click);
}

// The box starts at left 0 at the parked height; its place in the scheme has to be set afterwards.
Panel *CircuitWindow::makeSymbolBox(const QString &name)
{
    Panel *box = makePanel(this, name,
                           { 0, circuit::kParkedBoxTop, circuit::kBoxSize, circuit::kBoxSize });
    box->setBevels(Panel::Bevel::Lowered, Panel::Bevel::Lowered);
    // Plain text keeps a symbol from being read as markup.
    box->setTextFormat(Qt::PlainText);
    return box;
}

// Copies the values as they are now, so call it again after the state's g or nk changes.
void CircuitWindow::showGenerator()
{
    StaticText3->setText(QString::fromStdString(m_windows.state.g));
    StaticText4->setText(QString::number(m_windows.state.nk));
}

void CircuitWindow::showPointer(int firstLeft, int index, bool visible)
{
    // The index counts from zero: firstLeft 100 and index 3 give 100 + 6 * 3 = 118. The height
    // stays as it was laid out.
    Label5->move(firstLeft + kDigitWidth * index, Label5->y());
    Label5->setVisible(visible);
    // The spoken position counts from one, so index 0 is read out as symbol 1.
    Label5->setAccessibleName(QStringLiteral("Указатель на символ %1").arg(index + 1));
}

TileImage *CircuitWindow::makeTilePlace(const QString &name, QRect geometry)
{
    return makeTileImage(this, name, geometry, m_tiles);
}

void CircuitWindow::drawTile(TileImage *image, int tile, const QString &accessibleName)
{
    image->setTile(tile, accessibleName);
}

void CircuitWindow::handOverTo(Form &next)
{
    hide();
    // The next window is moved before it opens, so it appears where this one stood.
    next.move(pos());
    next.open(nullptr);
}

// "Повторить": showing the window again restarts its run.
void CircuitWindow::Button4Click()
{
    // Qt's show() does nothing on a visible window, so without hide() first there would be no new
    // showing and no restart.
    hide();
    show();
    raise();
    activateWindow();
}

void CircuitWindow::Button5Click()
{
    m_windows.form10->openOnPage(m_helpPage, this);
}

void CircuitWindow::BitBtn1Click()
{
    showMinimized();
}

void CircuitWindow::BitBtn2Click()
{
    // hide() sends no close event, so the main window has to be opened here explicitly.
    hide();
    showMainWindow();
}

void CircuitWindow::FormClose()
{
    showMainWindow();
}

void CircuitWindow::showMainWindow()
{
    m_windows.form1->open(nullptr);
}
