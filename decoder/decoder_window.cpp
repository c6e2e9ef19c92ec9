#include "decoder/decoder_window.h"

#include <algorithm>

#include <QEvent>
#include <QPushButton>

#include "decoder/error_window.h"
#include "decoder/result_window.h"
#include "encoder/encoder_window.h"
#include "shell/help_window.h"
#include "shell/main_window.h"
#include "shell/windows.h"
#include "widgets/app_look.h"
#include "widgets/glyph_button.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/static_text.h"
#include "widgets/tile_image.h"

namespace {

constexpr int kClientHeight = 367;
constexpr int kPointerLeft = 231;
constexpr int kSymbolWidth = 6;  // one digit of the window font

template <typename T>
T* place(T* control, const QString& name, int left, int top, int width, int height)
{
    control->setObjectName(name);
    control->setGeometry(left, top, width, height);
    return control;
}

template <typename T>
T* place(T* control, const char* name, int left, int top, int width, int height)
{
    return place(control, QString::fromLatin1(name), left, top, width, height);
}

StaticText* sunken(QWidget* parent, const QString& text, bool centred)
{
    auto* box = new StaticText(parent, text, StaticText::Border::Sunken);
    if (centred)
        box->setAlignment(Qt::AlignCenter);
    return box;
}

QPushButton* button(QWidget* parent, const QString& caption, const QString& hint)
{
    auto* b = new QPushButton(caption, parent);
    b->setToolTip(hint);
    return b;
}

Panel* symbolBox(QWidget* parent)
{
    auto* box = new Panel(parent);
    box->setBevels(Panel::Bevel::Lowered, Panel::Bevel::Lowered);
    return box;
}

GlyphButton* glyphButton(QWidget* parent, GlyphButton::Glyph glyph, const QString& hint)
{
    auto* b = new GlyphButton(parent, glyph);
    b->setToolTip(hint);
    return b;
}

Label* wrapLabel(QWidget* parent, const char* name, int left, int top)
{
    auto* label = new Label(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(left, top);
    label->setAutoSize(true);
    return label;
}

void moveTop(QWidget* widget, int top)
{
    widget->move(widget->x(), top);
}

}  // namespace

DecoderWindow::DecoderWindow(Windows& windows, const DecoderVariant& variant)
    : Form(QStringLiteral("Декодер циклического кода"), QSize(variant.clientWidth, kClientHeight),
           FormBorder::SingleNoButtons)
    , m_windows(windows)
    , m_variant(variant)
    , m_tiles([](QPainter& painter, int tile) { paintDecoderTile(painter, static_cast<DecoderTile>(tile)); })
{
    Panela = place(new Panel(this, QStringLiteral("Функциональная схема")), "Panela", 0, 5, 550, 25);
    StaticText1 = place(sunken(this, QStringLiteral("g(x)"), true), "StaticText1", 8, 40, 58, 17);
    StaticText2 = place(sunken(this, QStringLiteral("n-k"), true), "StaticText2", 8, 64, 58, 17);
    StaticText3 = place(sunken(this, QString(), false), "StaticText3", 72, 40, variant.staticText3Width, 17);
    // The longest generators fill the box to its frame.
    StaticText3->setIndent(0);
    StaticText4 = place(sunken(this, QString(), true), "StaticText4", 72, 64, 41, 17);

    Label3 = place(new Label(this, QStringLiteral("Символы , поступающие на вход декодера")), "Label3", 200, 40,
                   417, 13);
    Label3->setAlignment(Qt::AlignCenter);
    Label4 = new Label(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->move(232, 60);
    useSymbolRowFont(Label4);
    Label4->setAutoSize(true);
    Label5 = place(new Label(this, QStringLiteral("^")), "Label5", kPointerLeft, 75, 8, 13);
    QFont bold = Label5->font();
    bold.setBold(true);
    Label5->setFont(bold);
    Label5->hide();

    Image.assign(variant.slotCount + 1, nullptr);
    for (int p = 1; p <= variant.slotCount; ++p)
        Image[p] = place(new TileImage(this), QStringLiteral("Image%1").arg(p), 0, kDecoderParkedSlotTop,
                         circuit::kTileSize.width(), circuit::kTileSize.height());

    const auto source = [&](const char* name, DecoderTile tile) {
        const int left = circuit::kTileSize.width() * static_cast<int>(tile);
        auto* image = place(new TileImage(this), name, left, kDecoderParkedSlotTop, circuit::kTileSize.width(),
                            circuit::kTileSize.height());
        showTile(image, tile);
        return image;
    };
    Imagea = source("Imagea", DecoderTile::A);
    Imageb = source("Imageb", DecoderTile::B);
    Imagec = source("Imagec", DecoderTile::C);
    Imaged = source("Imaged", DecoderTile::D);
    Imageg = source("Imageg", DecoderTile::G);
    Imageh = source("Imageh", DecoderTile::H);
    Imagei = source("Imagei", DecoderTile::I);

    Panelvh = place(symbolBox(this), "Panelvh", 0, kDecoderParkedBoxTop, 20, 20);
    Panelvyh = place(symbolBox(this), "Panelvyh", 0, kDecoderParkedBoxTop, 20, 20);

    Labela = wrapLabel(this, "Labela", variant.rightLabelLeft, kDecoderLabelaTop);
    Labelb = wrapLabel(this, "Labelb", variant.rightLabelLeft, kDecoderLabelbTop);
    Labelaa = wrapLabel(this, "Labelaa", variant.leftLabelLeft, kDecoderLabelaaTop);
    Labelbb = wrapLabel(this, "Labelbb", variant.leftLabelLeft, kDecoderLabelbbTop);

    BitBtn1 = place(glyphButton(this, GlyphButton::Glyph::Minimise, QStringLiteral("Свернуть")), "BitBtn1",
                    variant.bitBtn1Left, 5, 25, 25);
    BitBtn2 = place(glyphButton(this, GlyphButton::Glyph::Close, QStringLiteral("Закрыть")), "BitBtn2",
                    variant.bitBtn2Left, 5, 25, 25);
    Button5 = place(button(this, QStringLiteral("Помощь"), QStringLiteral("Описание работы с программой")), "Button5",
                    10, 312, 140, 25);
    Button6 = place(button(this, QStringLiteral("Ошибки"), QStringLiteral("Задать ошибки в кодовом слове")),
                    "Button6", 165, 312, 140, 25);
    Button1 = place(button(this, QStringLiteral("Шаг >>"), QStringLiteral("Пошаговое выполнение работы")), "Button1",
                    10, 340, 140, 25);
    Button2 = place(button(this, QStringLiteral("Результат"),
                           QStringLiteral("Отображение результата и завершение работы")),
                    "Button2", 165, 340, 140, 25);
    Button3 = place(button(this, QStringLiteral("Кодер"), QStringLiteral("Вернуться к работе кодера")), "Button3",
                    320, 340, 140, 25);
    Button4 = place(button(this, QStringLiteral("Повторить"), QStringLiteral("Повторить работу декодера")),
                    "Button4", 475, 340, 140, 25);

    connect(Button1, &QPushButton::clicked, this, &DecoderWindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &DecoderWindow::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &DecoderWindow::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &DecoderWindow::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &DecoderWindow::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &DecoderWindow::Button6Click);
    connect(BitBtn1, &QPushButton::clicked, this, &DecoderWindow::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &DecoderWindow::BitBtn2Click);
}

QString DecoderWindow::receivedWordText() const
{
    return Label4->text();
}

void DecoderWindow::setReceivedWordText(const QString& word)
{
    Label4->setText(word);
}

void DecoderWindow::PanelaEnter()
{
    // Refused only after the first step, when "Ошибки" is off; Label4 then
    // keeps showing the word the register is fed with.
    if (m_engine.setReceivedWord(Label4->text().toStdString()))
        Label4->setText(QString::fromStdString(m_engine.receivedWord()));
}

void DecoderWindow::FormShow()
{
    Button6->setEnabled(true);

    for (Label* label : {Labela, Labelb, Labelaa, Labelbb})
        label->setText(QString());
    Labelaa->move(m_variant.leftLabelLeft, Labelaa->y());
    Labelbb->move(m_variant.leftLabelLeft, Labelbb->y());

    for (Panel* box : {Panelvh, Panelvyh}) {
        box->setText(QString());
        moveTop(box, kDecoderParkedBoxTop);
    }
    for (int p = 1; p <= m_variant.slotCount; ++p)
        moveTop(Image[p], kDecoderParkedSlotTop);

    const CodeState& state = m_windows.state;
    const bool started = !m_engine.reset(state.sent, state.g);
    Label4->setText(QString::fromStdString(m_engine.receivedWord()));

    Label5->move(kPointerLeft, Label5->y());
    Label5->hide();

    StaticText3->setText(QString::fromStdString(state.g));
    StaticText4->setText(QString::number(state.nk));

    Button1->setEnabled(started);
    Button2->setEnabled(false);
    Button3->setEnabled(false);
    Button4->setEnabled(false);

    if (started)
        buildCircuit();
}

void DecoderWindow::buildCircuit()
{
    const DecoderLayout layout = placeDecoderCircuit(m_variant, m_engine.nk(), m_windows.state.g);
    const int used = std::min<int>(static_cast<int>(layout.tiles.size()), m_variant.slotCount);
    for (int p = 1; p <= used; ++p) {
        const DecoderLayout::Slot& slot = layout.tiles[p - 1];
        const bool cell = slot.tile == DecoderTile::G || slot.tile == DecoderTile::H;
        showTile(Image[p], slot.tile, cell ? (p - 3) / 2 : -1);
        Image[p]->move(slot.topLeft);
    }
    Panelvh->move(layout.inputBox);
    Panelvyh->move(layout.outputBox);

    const std::pair<Label*, const DecoderLayout::WrapLabel*> wrapLabels[] = {
        {Labela, &layout.labela}, {Labelb, &layout.labelb}, {Labelaa, &layout.labelaa}, {Labelbb, &layout.labelbb}};
    for (const auto& [label, place] : wrapLabels) {
        label->move(place->topLeft);
        label->setText(place->text);
    }
}

void DecoderWindow::redrawCells()
{
    const auto& cells = m_engine.cells();
    for (int j = 0; j < m_engine.nk(); ++j) {
        const int p = decoderCellSlot(j);
        if (p <= m_variant.slotCount)
            showTile(Image[p], cells[j] == 1 ? DecoderTile::H : DecoderTile::G, j);
    }
}

void DecoderWindow::showTile(TileImage* image, DecoderTile tile, int stage)
{
    image->setTile(static_cast<int>(tile), m_tiles.picture(static_cast<int>(tile), devicePixelRatioF()),
                   decoderTileName(tile, stage));
}

void DecoderWindow::changeEvent(QEvent* event)
{
    Form::changeEvent(event);
    // On a screen of another pixel density the tiles are drawn afresh for it.
    if (event->type() != QEvent::ScreenChangeInternal)
        return;
    for (TileImage* image : findChildren<TileImage*>()) {
        if (image->tile() < 0)
            continue;
        const int tile = image->tile();
        image->setTile(tile, m_tiles.picture(tile, devicePixelRatioF()), image->accessibleName());
    }
}

void DecoderWindow::Button1Click()
{
    Button6->setEnabled(false);

    const DecoderEngine::StepResult result = m_engine.step();
    Label5->move(kPointerLeft + kSymbolWidth * m_engine.pointerIndex(), Label5->y());
    Label5->setVisible(m_engine.pointerVisible());
    Panelvh->setText(QString::fromStdString(m_engine.inputShown()));
    Panelvyh->setText(QString::fromStdString(m_engine.outputShown()));
    if (result.clocked)
        redrawCells();

    if (result.finished) {
        Button1->setEnabled(false);
        Button2->setEnabled(true);
        Button3->setEnabled(true);
        Button4->setEnabled(true);
    }
}

void DecoderWindow::Button2Click()
{
    m_windows.form12->move(pos() + QPoint(100, 50));
    m_windows.form12->openFor(*this);
}

void DecoderWindow::Button3Click()
{
    hide();
    Form* encoder = m_variant.evenDistance ? static_cast<Form*>(m_windows.form8a.get())
                                           : static_cast<Form*>(m_windows.form8.get());
    encoder->move(pos());
    encoder->open(this);
}

void DecoderWindow::Button4Click()
{
    hide();
    show();
    raise();
    activateWindow();
}

void DecoderWindow::Button5Click()
{
    m_windows.form10->openOnPage(TForm10::DecoderPage, this);
}

void DecoderWindow::Button6Click()
{
    m_windows.state.n = static_cast<int>(m_engine.receivedWord().size());
    m_windows.form11->openFor(*this);
}

void DecoderWindow::BitBtn1Click()
{
    showMinimized();
}

void DecoderWindow::BitBtn2Click()
{
    hide();
    showMainWindow();
}

void DecoderWindow::FormClose()
{
    showMainWindow();
}

void DecoderWindow::showMainWindow()
{
    m_windows.form1->open(this);
}

TForm9::TForm9(Windows& windows)
    : DecoderWindow(windows, kOddDecoderVariant)
{
    setObjectName(QStringLiteral("TForm9"));
}

TForm9a::TForm9a(Windows& windows)
    : DecoderWindow(windows, kEvenDecoderVariant)
{
    setObjectName(QStringLiteral("TForm9a"));
}
