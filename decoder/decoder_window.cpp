#include "decoder/decoder_window.h"

#include <algorithm>

#include <QPushButton>

#include "decoder/error_window.h"
#include "decoder/result_window.h"
#include "encoder/encoder_window.h"
#include "shell/help_window.h"
#include "shell/windows.h"
#include "widgets/accessibility.h"
#include "widgets/app_look.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/static_text.h"
#include "widgets/tile_image.h"

namespace {

// The pointer's left under the first symbol of the received word.
constexpr int kPointerLeft = 231;

void paintTile(QPainter &painter, int tile)
{
    paintDecoderTile(painter, static_cast<DecoderTile>(tile));
}

QRect parkedTile(int left)
{
    return QRect(QPoint(left, circuit::kParkedTileTop), circuit::kTileSize);
}

void moveTop(QWidget *widget, int top)
{
    widget->move(widget->x(), top);
}

} // namespace

DecoderWindow::DecoderWindow(Windows &windows, const DecoderVariant &variant)
    : CircuitWindow(windows, QStringLiteral("Декодер циклического кода"), variant.clientWidth,
                    TForm10::DecoderPage, paintTile),
      m_variant(variant)
{
    using Border = StaticText::Border;
    addCaptionStrip();
    StaticText1 = makeStaticText(this, "StaticText1", { 8, 40, 58, 17 }, Border::Sunken,
                                 QStringLiteral("g(x)"));
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText2 = makeStaticText(this, "StaticText2", { 8, 64, 58, 17 }, Border::Sunken,
                                 QStringLiteral("n-k"));
    StaticText2->setAlignment(Qt::AlignCenter);
    StaticText3 = makeStaticText(this, "StaticText3", { 72, 40, variant.staticText3Width, 17 },
                                 Border::Sunken);
    // The longest generators fill the box to its frame.
    StaticText3->setIndent(0);
    StaticText4 = makeStaticText(this, "StaticText4", { 72, 64, 41, 17 }, Border::Sunken);
    StaticText4->setAlignment(Qt::AlignCenter);

    Label3 = makeLabel(this, "Label3", { 200, 40, 417, 13 },
                       QStringLiteral("Символы , поступающие на вход декодера"));
    Label3->setAlignment(Qt::AlignCenter);
    Label4 = makeAutoSizedLabel(this, "Label4", { 232, 60 });
    useSymbolRowFont(Label4);
    Label5 = makeLabel(this, "Label5", { kPointerLeft, 75, 8, 13 }, QStringLiteral("^"));
    setBold(Label5);
    Label5->hide();

    Image.assign(variant.slotCount + 1, nullptr);
    for (int p = 1; p <= variant.slotCount; ++p)
        Image[p] = makeTilePlace(QStringLiteral("Image%1").arg(p), parkedTile(0));
    const auto source = [this](const QString &name, DecoderTile tile) {
        TileImage *image =
                makeTilePlace(name, parkedTile(circuit::kTilePitch * static_cast<int>(tile)));
        showTile(image, tile);
        return image;
    };
    Imagea = source(QStringLiteral("Imagea"), DecoderTile::A);
    Imageb = source(QStringLiteral("Imageb"), DecoderTile::B);
    Imagec = source(QStringLiteral("Imagec"), DecoderTile::C);
    Imaged = source(QStringLiteral("Imaged"), DecoderTile::D);
    Imageg = source(QStringLiteral("Imageg"), DecoderTile::G);
    Imageh = source(QStringLiteral("Imageh"), DecoderTile::H);
    Imagei = source(QStringLiteral("Imagei"), DecoderTile::I);

    Panelvh = makeSymbolBox("Panelvh");
    Panelvyh = makeSymbolBox("Panelvyh");

    Labela = makeAutoSizedLabel(this, "Labela", { variant.rightLabelLeft, kDecoderLabelaTop });
    Labelb = makeAutoSizedLabel(this, "Labelb", { variant.rightLabelLeft, kDecoderLabelbTop });
    Labelaa = makeAutoSizedLabel(this, "Labelaa", { variant.leftLabelLeft, kDecoderLabelaaTop });
    Labelbb = makeAutoSizedLabel(this, "Labelbb", { variant.leftLabelLeft, kDecoderLabelbbTop });

    addTitleButtons(variant.bitBtn1Left, variant.bitBtn2Left);
    addHelpButton();
    Button6 = makeButton(this, "Button6", { 165, 312, 140, 25 }, QStringLiteral("Ошибки"),
                         QStringLiteral("Задать ошибки в кодовом слове"));
    Button1 = makeButton(this, "Button1", { 10, 340, 140, 25 }, QStringLiteral("Шаг >>"),
                         QStringLiteral("Пошаговое выполнение работы"));
    Button2 = makeButton(this, "Button2", { 165, 340, 140, 25 }, QStringLiteral("Результат"),
                         QStringLiteral("Отображение результата и завершение работы"));
    Button3 = makeButton(this, "Button3", { 320, 340, 140, 25 }, QStringLiteral("Кодер"),
                         QStringLiteral("Вернуться к работе кодера"));
    Button4 = makeButton(this, "Button4", { 475, 340, 140, 25 }, QStringLiteral("Повторить"),
                         QStringLiteral("Повторить работу декодера"));

    connect(Button1, &QPushButton::clicked, this, &DecoderWindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &DecoderWindow::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &DecoderWindow::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &DecoderWindow::Button4Click);
    connect(Button6, &QPushButton::clicked, this, &DecoderWindow::Button6Click);

    // A run starts with the focus on "Шаг >>"; the two small buttons stand in
    // for the title bar's and come last in the tab order.
    setFirstFocus(Button1);
    setTabOrder(Button4, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    // What the bare values mean, for assistive technology.
    setValueName(StaticText3, QStringLiteral("g(x)"));
    setValueName(StaticText4, QStringLiteral("n-k"));
    setValueName(Label4, QStringLiteral("Принятая последовательность"));
    setValueName(Panelvh, QStringLiteral("вход схемы"));
    setValueName(Panelvyh, QStringLiteral("обратная связь"));
}

QString DecoderWindow::receivedWordText() const
{
    return Label4->text();
}

void DecoderWindow::setReceivedWordText(const QString &word)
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

    for (Label *label : { Labela, Labelb, Labelaa, Labelbb })
        label->setText(QString());
    Labelaa->move(m_variant.leftLabelLeft, Labelaa->y());
    Labelbb->move(m_variant.leftLabelLeft, Labelbb->y());

    for (Panel *box : { Panelvh, Panelvyh }) {
        box->setText(QString());
        moveTop(box, circuit::kParkedBoxTop);
    }
    for (int p = 1; p <= m_variant.slotCount; ++p)
        moveTop(Image[p], circuit::kParkedTileTop);

    const CodeState &state = m_windows.state;
    const bool started = !m_engine.reset(state.sent, state.g);
    Label4->setText(QString::fromStdString(m_engine.receivedWord()));

    showPointer(kPointerLeft, 0, false);
    showGenerator();

    // An empty sent word (the state reset behind this window, then a code
    // picked again) is a run that is over before it starts.
    const bool finished = started && m_engine.phase() == DecoderEngine::Phase::Finished;
    Button6->setEnabled(!finished);
    Button1->setEnabled(started && !finished);
    Button2->setEnabled(finished);
    Button3->setEnabled(finished);
    Button4->setEnabled(finished);

    if (started)
        buildCircuit();
}

void DecoderWindow::buildCircuit()
{
    const DecoderLayout layout = placeDecoderCircuit(m_variant, m_engine.nk(), m_windows.state.g);
    const int used = std::min<int>(static_cast<int>(layout.tiles.size()), m_variant.slotCount);
    for (int p = 1; p <= used; ++p) {
        const DecoderLayout::Slot &slot = layout.tiles[p - 1];
        const bool cell = slot.tile == DecoderTile::G || slot.tile == DecoderTile::H;
        showTile(Image[p], slot.tile, cell ? (p - 3) / 2 : -1);
        Image[p]->move(slot.topLeft);
    }
    Panelvh->move(layout.inputBox);
    Panelvyh->move(layout.outputBox);

    const std::pair<Label *, const DecoderLayout::WrapLabel *> wrapLabels[] = {
        { Labela, &layout.labela },
        { Labelb, &layout.labelb },
        { Labelaa, &layout.labelaa },
        { Labelbb, &layout.labelbb }
    };
    for (const auto &[label, place] : wrapLabels) {
        label->move(place->topLeft);
        label->setText(place->text);
    }
}

void DecoderWindow::redrawCells()
{
    const auto &cells = m_engine.cells();
    for (int j = 0; j < m_engine.nk(); ++j) {
        const int p = decoderCellSlot(j);
        if (p <= m_variant.slotCount)
            showTile(Image[p], cells[j] == 1 ? DecoderTile::H : DecoderTile::G, j);
    }
}

void DecoderWindow::showTile(TileImage *image, DecoderTile tile, int stage)
{
    drawTile(image, static_cast<int>(tile), decoderTileName(tile, stage));
}

void DecoderWindow::Button1Click()
{
    Button6->setEnabled(false);

    const DecoderEngine::StepResult result = m_engine.step();
    showPointer(kPointerLeft, m_engine.pointerIndex(), m_engine.pointerVisible());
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
    handOverTo(m_variant.evenDistance ? static_cast<Form &>(*m_windows.form8a) : *m_windows.form8);
}

void DecoderWindow::Button6Click()
{
    m_windows.state.n = static_cast<int>(m_engine.receivedWord().size());
    m_windows.form11->openFor(*this);
}

TForm9::TForm9(Windows &windows) : DecoderWindow(windows, kOddDecoderVariant)
{
    setObjectName(QStringLiteral("TForm9"));
}

TForm9a::TForm9a(Windows &windows) : DecoderWindow(windows, kEvenDecoderVariant)
{
    setObjectName(QStringLiteral("TForm9a"));
}
