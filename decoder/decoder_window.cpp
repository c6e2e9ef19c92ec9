// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "decoder/decoder_window.h"

#include <algorithm>

#include <QPushButton>

#include "decoder/decoder_tiles.h"
#include "frame/window_offers.h"
#include "frame/windows.h"
#include "widgets/accessibility.h"
#include "widgets/app_look.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/static_text.h"
#include "widgets/tile_image.h"

// What tells the two decoder windows apart.
struct DecoderVariant
{
    const char *name;
    Parity parity;
    int staticText3Width; // the generator's text
    int bitBtn1Left;
    int bitBtn2Left;
    DecoderPlacementRules placement;
};

namespace {

const DecoderVariant kOddVariant{
    .name = "TForm9",
    .parity = Parity::Odd,
    .staticText3Width = 116,
    .bitBtn1Left = 560,
    .bitBtn2Left = 585,
    .placement = kOddDecoderPlacement,
};

const DecoderVariant kEvenVariant{
    .name = "TForm9a",
    .parity = Parity::Even,
    .staticText3Width = 125,
    .bitBtn1Left = 584,
    .bitBtn2Left = 609,
    .placement = kEvenDecoderPlacement,
};

const DecoderVariant &variantOf(Parity parity)
{
    return parity == Parity::Odd ? kOddVariant : kEvenVariant;
}

// The pointer's left under the first symbol of the received word.
constexpr int kPointerLeft = 231;
// Where the result window appears over this one.
constexpr QPoint kResultOffset(100, 50);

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

DecoderWindow::DecoderWindow(Windows &windows, Parity parity)
    : CircuitWindow(windows, tr("Декодер циклического кода"),
                    variantOf(parity).placement.clientWidth, HelpPage::Decoder, paintTile),
      m_variant(variantOf(parity))
{
    const DecoderVariant &variant = m_variant;
    const DecoderPlacementRules &placement = variant.placement;
    setObjectName(QString::fromLatin1(variant.name));
    using Border = StaticText::Border;
    addCaptionStrip();
    m_generatorCaption = makeStaticText(this, "StaticText1", { 8, 40, 58, 17 }, Border::Sunken,
                                        QStringLiteral("g(x)"));
    m_generatorCaption->setAlignment(Qt::AlignCenter);
    m_degreeCaption = makeStaticText(this, "StaticText2", { 8, 64, 58, 17 }, Border::Sunken,
                                     QStringLiteral("n-k"));
    m_degreeCaption->setAlignment(Qt::AlignCenter);
    m_generatorValue = makeStaticText(this, "StaticText3", { 72, 40, variant.staticText3Width, 17 },
                                      Border::Sunken);
    // The longest generators fill the box to its frame.
    m_generatorValue->setIndent(0);
    m_degreeValue = makeStaticText(this, "StaticText4", { 72, 64, 41, 17 }, Border::Sunken);
    m_degreeValue->setAlignment(Qt::AlignCenter);

    auto *inputCaption = makeLabel(this, "Label3", { 200, 40, 417, 13 },
                                   tr("Символы , поступающие на вход декодера"));
    inputCaption->setAlignment(Qt::AlignCenter);
    m_receivedWord = makeAutoSizedLabel(this, "Label4", { 232, 60 });
    useSymbolRowFont(m_receivedWord);
    m_pointer = makeLabel(this, "Label5", { kPointerLeft, 75, 8, 13 }, QStringLiteral("^"));
    setBold(m_pointer);
    m_pointer->hide();

    m_slots.assign(placement.slotCount + 1, nullptr);
    for (int p = 1; p <= placement.slotCount; ++p)
        m_slots[p] = makeTilePlace(QStringLiteral("Image%1").arg(p), parkedTile(0));
    const auto source = [this](const QString &name, DecoderTile tile) {
        TileImage *image =
                makeTilePlace(name, parkedTile(circuit::kTilePitch * static_cast<int>(tile)));
        showTile(image, tile);
        return image;
    };
    source(QStringLiteral("Imagea"), DecoderTile::A);
    source(QStringLiteral("Imageb"), DecoderTile::B);
    source(QStringLiteral("Imagec"), DecoderTile::C);
    source(QStringLiteral("Imaged"), DecoderTile::D);
    source(QStringLiteral("Imageg"), DecoderTile::G);
    source(QStringLiteral("Imageh"), DecoderTile::H);
    source(QStringLiteral("Imagei"), DecoderTile::I);

    m_inputBox = makeSymbolBox("Panelvh");
    m_outputBox = makeSymbolBox("Panelvyh");

    m_labela = makeAutoSizedLabel(this, "Labela", { placement.rightLabelLeft, kDecoderLabelaTop });
    m_labelb = makeAutoSizedLabel(this, "Labelb", { placement.rightLabelLeft, kDecoderLabelbTop });
    m_labelaa = makeAutoSizedLabel(this, "Labelaa", { placement.leftLabelLeft, kDecoderLabelaaTop });
    m_labelbb = makeAutoSizedLabel(this, "Labelbb", { placement.leftLabelLeft, kDecoderLabelbbTop });

    addTitleButtons(variant.bitBtn1Left, variant.bitBtn2Left);
    addHelpButton();
    addProtocolAccess(Windows::protocolRole(Windows::decoderRole(parity)));
    m_errorsButton = makeButton(this, "Button6", { 165, 312, 140, 25 }, tr("Ошибки"),
                                tr("Задать ошибки в кодовом слове"));
    const ButtonRow row = addButtonRow(
            { tr("Шаг >>"), tr("Пошаговое выполнение работы") },
            { tr("Результат"), tr("Отображение результата и завершение работы") },
            { tr("Кодер"), tr("Вернуться к работе кодера") }, tr("Повторить работу декодера"));
    m_stepButton = row.step;
    m_resultButton = row.second;
    m_encoderButton = row.third;
    m_repeatButton = row.repeat;
    connect(m_stepButton, &QPushButton::clicked, this, &DecoderWindow::step);
    connect(m_resultButton, &QPushButton::clicked, this, &DecoderWindow::showResult);
    connect(m_encoderButton, &QPushButton::clicked, this, &DecoderWindow::goToEncoder);
    connect(m_errorsButton, &QPushButton::clicked, this, &DecoderWindow::setErrors);
    // Beyond the circuit: how the code would correct the word, once it is all in.
    offerWindow(windows, *this, WindowRole::Correction, QStringLiteral("CorrectionAction"),
                tr("Исправление ошибок"), QKeySequence(Qt::CTRL | Qt::Key_D), m_resultButton);
    connect(&windows.session(), &ExerciseSession::decoderStepped, this, &DecoderWindow::showStep);
    connect(&windows.session(), &ExerciseSession::errorsSet, this, &DecoderWindow::showReceivedWord);
    // What the bare values mean, for assistive technology.
    setValueName(m_generatorValue, QStringLiteral("g(x)"));
    setValueName(m_degreeValue, QStringLiteral("n-k"));
    setValueName(m_receivedWord, tr("Принятая последовательность"));
    setValueName(m_inputBox, tr("вход схемы"));
    setValueName(m_outputBox, tr("обратная связь"));
}

// The error window has closed: the received word is what the student left
// there.
void DecoderWindow::showReceivedWord()
{
    if (isVisible())
        m_receivedWord->setText(QString::fromStdString(m_windows.session().exercise().received));
}

void DecoderWindow::onShown()
{
    for (Label *label : { m_labela, m_labelb, m_labelaa, m_labelbb })
        label->setText(QString());
    m_labelaa->move(m_variant.placement.leftLabelLeft, m_labelaa->y());
    m_labelbb->move(m_variant.placement.leftLabelLeft, m_labelbb->y());

    for (Panel *box : { m_inputBox, m_outputBox }) {
        box->setText(QString());
        moveTop(box, circuit::kParkedBoxTop);
    }
    for (int p = 1; p <= m_variant.placement.slotCount; ++p)
        moveTop(m_slots[p], circuit::kParkedTileTop);

    const bool started = m_windows.session().startDecoding();
    m_receivedWord->setText(QString::fromStdString(engine().receivedWord()));

    showPointer(kPointerLeft, 0, false);
    showGenerator();

    // An empty sent word (the state reset behind this window, then a code
    // picked again) is a run that is over before it starts.
    const bool finished = started && engine().phase() == DecoderEngine::Phase::Finished;
    m_errorsButton->setEnabled(!finished);
    m_stepButton->setEnabled(started && !finished);
    m_resultButton->setEnabled(finished);
    m_encoderButton->setEnabled(finished);
    m_repeatButton->setEnabled(finished);

    if (started)
        buildCircuit();
}

void DecoderWindow::buildCircuit()
{
    const DecoderLayout layout =
            placeDecoderCircuit(m_variant.placement, engine().nk(), m_windows.session().code().g);
    const int used =
            std::min<int>(static_cast<int>(layout.tiles.size()), m_variant.placement.slotCount);
    for (int p = 1; p <= used; ++p) {
        const DecoderLayout::Slot &slot = layout.tiles[p - 1];
        const bool cell = slot.tile == DecoderTile::G || slot.tile == DecoderTile::H;
        showTile(m_slots[p], slot.tile, cell ? (p - 3) / 2 : -1);
        m_slots[p]->move(slot.topLeft);
    }
    m_inputBox->move(layout.inputBox);
    m_outputBox->move(layout.outputBox);

    const std::pair<Label *, const DecoderLayout::WrapLabel *> wrapLabels[] = {
        { m_labela, &layout.labela },
        { m_labelb, &layout.labelb },
        { m_labelaa, &layout.labelaa },
        { m_labelbb, &layout.labelbb }
    };
    for (const auto &[label, place] : wrapLabels) {
        label->move(place->topLeft);
        label->setText(place->text);
    }
}

void DecoderWindow::redrawCells()
{
    const auto &cells = engine().cells();
    for (int j = 0; j < engine().nk(); ++j) {
        const int p = decoderCellSlot(j);
        if (p <= m_variant.placement.slotCount)
            showTile(m_slots[p], cells[j] == 1 ? DecoderTile::H : DecoderTile::G, j);
    }
}

void DecoderWindow::showTile(TileImage *image, DecoderTile tile, int stage)
{
    drawTile(image, static_cast<int>(tile), decoderTileName(tile, stage));
}

void DecoderWindow::step()
{
    m_windows.session().stepDecoder();
}

// The run the session steps is drawn by the window that shows it.
void DecoderWindow::showStep()
{
    if (!isVisible())
        return;
    m_errorsButton->setEnabled(false);
    const DecoderEngine &run = engine();
    showPointer(kPointerLeft, run.pointerIndex(), run.pointerVisible());
    m_inputBox->setText(QString::fromStdString(run.inputShown()));
    m_outputBox->setText(QString::fromStdString(run.outputShown()));
    redrawCells();

    if (run.phase() == DecoderEngine::Phase::Finished) {
        m_stepButton->setEnabled(false);
        m_resultButton->setEnabled(true);
        m_encoderButton->setEnabled(true);
        m_repeatButton->setEnabled(true);
    }
}

// The result window reads the run from the session: the word the register was
// fed with and what it holds at the end.
void DecoderWindow::showResult()
{
    Form &result = m_windows.resultWindow();
    result.move(pos() + kResultOffset);
    result.open(this);
}

void DecoderWindow::goToEncoder()
{
    handOverTo(m_windows.encoderWindow(m_variant.parity));
}

// The error window flips the symbols of the word this window is fed with.
void DecoderWindow::setErrors()
{
    m_windows.errorWindow().openModal(this);
}
