#include "encoder/encoder_window.h"

#include <QPushButton>

#include "decoder/decoder_window.h"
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

const EncoderVariant kOddVariant{
    .clientWidth = 620,
    .staticText3Width = 116,
    .bitBtn1Left = 560,
    .bitBtn2Left = 585,
    .placement = kOddWindowPlacement,
    .decoderWindow = [](Windows &windows) -> Form & { return *windows.form9; },
};

const EncoderVariant kEvenVariant{
    .clientWidth = 640,
    .staticText3Width = 125,
    .bitBtn1Left = 584,
    .bitBtn2Left = 609,
    .placement = kEvenWindowPlacement,
    .decoderWindow = [](Windows &windows) -> Form & { return *windows.form9a; },
};

// The pointer stands under the symbol it marks.
constexpr int kPointerLeft = 287;

void paintTile(QPainter &painter, int tile)
{
    paintEncoderTile(painter, static_cast<EncoderTile>(tile));
}

} // namespace

EncoderWindow::EncoderWindow(Windows &windows, const EncoderVariant &variant)
    : CircuitWindow(windows, QStringLiteral("Кодер циклического кода"), variant.clientWidth,
                    TForm10::EncoderPage, paintTile),
      m_variant(variant)
{
    using Border = StaticText::Border;
    addCaptionStrip();
    addTitleButtons(variant.bitBtn1Left, variant.bitBtn2Left);
    StaticText1 = makeStaticText(this, "StaticText1", { 8, 40, 58, 17 }, Border::Sunken,
                                 QStringLiteral("g(x)"), QStringLiteral("Генераторный многочлен"));
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText3 = makeStaticText(this, "StaticText3", { 72, 40, variant.staticText3Width, 17 },
                                 Border::Sunken, QString(), QStringLiteral("Генератоный многочлен"));
    StaticText2 = makeStaticText(this, "StaticText2", { 8, 64, 58, 17 }, Border::Sunken,
                                 QStringLiteral("n-k"),
                                 QStringLiteral("Степень генераторного многочлена"));
    StaticText2->setAlignment(Qt::AlignCenter);
    StaticText4 = makeStaticText(this, "StaticText4", { 72, 64, 41, 17 }, Border::Sunken, QString(),
                                 QStringLiteral("Степень генераторного многочлена g(x)"));
    StaticText4->setAlignment(Qt::AlignCenter);

    Label3 = makeLabel(this, "Label3", { 200, 40, 417, 13 },
                       QStringLiteral("Информационные символы (поступают на вход) "));
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label4 = makeAutoSizedLabel(this, "Label4", { 288, 60 });
    Label4->setTextFormat(Qt::PlainText);
    useSymbolRowFont(Label4);
    Label5 = makeLabel(this, "Label5", { kPointerLeft, 75, 8, 13 }, QStringLiteral("^"));
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBold(Label5);
    Label5->setToolTip(QStringLiteral("Указатель текущего информационного символа"));
    Label5->hide();

    for (int p = 1; p <= variant.placement.places; ++p) {
        TileImage *image =
                makeTilePlace(QStringLiteral("Image%1").arg(p),
                              QRect(QPoint(0, circuit::kParkedTileTop), circuit::kTileSize));
        image->hide();
        m_places.push_back(image);
    }
    Panelvh = makeSymbolBox("Panelvh");
    Panelvyh = makeSymbolBox("Panelvyh");
    const auto connectorLabel = [this](const QString &name, int left, int top) {
        Label *label = makeAutoSizedLabel(this, name, { left, top });
        label->setTextFormat(Qt::PlainText);
        return label;
    };
    Labela = connectorLabel(QStringLiteral("Labela"), variant.placement.firstRowLabelLeft, 93);
    Labelb = connectorLabel(QStringLiteral("Labelb"), variant.placement.firstRowLabelLeft, 133);
    Labelc = connectorLabel(QStringLiteral("Labelc"), variant.placement.firstRowLabelLeft, 173);
    Labelaa = connectorLabel(QStringLiteral("Labelaa"), variant.placement.secondRowLabelLeft, 193);
    Labelbb = connectorLabel(QStringLiteral("Labelbb"), variant.placement.secondRowLabelLeft, 233);
    Labelcc = connectorLabel(QStringLiteral("Labelcc"), variant.placement.secondRowLabelLeft, 273);
    m_connectorLabels = { Labela, Labelb, Labelc, Labelaa, Labelbb, Labelcc };

    Label1 = makeLabel(this, "Label1", { 168, 300, 449, 21 },
                       QStringLiteral("Символы избыточной последовательности"));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel1 = makePanel(this, "Panel1", { 168, 320, 449, 17 });
    Panel1->setTextFormat(Qt::PlainText);

    addHelpButton();
    Button1 = makeButton(this, "Button1", { 10, 340, 140, 25 }, QStringLiteral("Шаг >>"),
                         QStringLiteral("Пошаговое выполнение работы кодера"));
    Button2 = makeButton(this, "Button2", { 165, 340, 140, 25 }, QStringLiteral("Остаток >>"),
                         QStringLiteral("Выталкивание остатка (содержимого ячеек) в линию связи"));
    Button3 = makeButton(this, "Button3", { 320, 340, 140, 25 }, QStringLiteral("Декодер"),
                         QStringLiteral("Переключиться на работу декодера циклических кодов"));
    Button4 = makeButton(this, "Button4", { 475, 340, 140, 25 }, QStringLiteral("Повторить"),
                         QStringLiteral("Повторить работу кодера"));

    connect(Button1, &QPushButton::clicked, this, &EncoderWindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &EncoderWindow::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &EncoderWindow::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &EncoderWindow::Button4Click);
    // PanelaEnter and PanelaExit are not bound to Panela: it never takes the
    // focus, so FormShow and "Шаг >>" are their only callers.

    // A run starts with the focus on "Шаг >>"; the two small buttons stand in
    // for the title bar's and come last in the tab order.
    setFirstFocus(Button1);
    setTabOrder(Button4, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    // What the bare values mean, for assistive technology.
    setValueName(StaticText3, QStringLiteral("g(x)"));
    setValueName(StaticText4, QStringLiteral("n-k"));
    setValueName(Label4, QStringLiteral("Информационные символы"));
    setValueName(Panel1, QStringLiteral("Избыточная последовательность"));

    Button2->setEnabled(false);
    Button3->setEnabled(false);
    Button4->setEnabled(false);
    centreOnScreen();
}

void EncoderWindow::FormShow()
{
    const EncoderCircuitLayout parked = parkedEncoderCircuit(m_variant.placement);
    const CodeState &state = m_windows.state;

    // The connector labels go back to their usual places, empty, and the boxes
    // are emptied and parked.
    for (int i = 0; i < kConnectorLabelCount; ++i) {
        m_connectorLabels[i]->move(parked.labels[i].pos);
        m_connectorLabels[i]->setText(QString());
    }
    showBox(Panelvh, std::string());
    showBox(Panelvyh, std::string());
    Panelvh->move(parked.inputBox);
    Panelvyh->move(parked.outputBox);

    Panel1->setText(QString());
    Label4->setText(QString::fromStdString(state.info));
    // The load starts the engine's run: stages, step and sent counts cleared.
    PanelaEnter();

    showPointer(kPointerLeft, 0, false);

    // The engine counts the information symbols by the word it loaded from
    // Label4, the word the setup window checked against k.
    m_layout.reset();
    if (!m_loadError)
        m_layout = placeEncoderCircuit(m_variant.placement, state.g);
    enableButtons();

    for (std::size_t i = 0; i < m_places.size(); ++i) {
        m_places[i]->clearTile();
        m_places[i]->move(parked.places[i]);
        m_places[i]->hide();
    }

    showGenerator();

    if (m_loadError) {
        Panel1->setText(QString::fromStdString(*m_loadError));
        return;
    }
    if (!m_layout) {
        Panel1->setText(QStringLiteral("the circuit of %1 stages does not fit this window")
                                .arg(static_cast<int>(state.g.size()) - 1));
        return;
    }
    placeCircuit(*m_layout);
    // The drawing follows the engine from the start: a run without information
    // symbols (the state reset behind the decoder that came back here) begins
    // with the switch at the line.
    showEngine();
}

void EncoderWindow::Button1Click()
{
    // An even count shows the next symbol at the input; an odd one clocks it in.
    if (m_engine.stepCount() % 2 == 1)
        PanelaExit();
    else
        m_engine.step();
    showEngine();
}

void EncoderWindow::Button2Click()
{
    m_engine.pushRemainder();
    m_windows.state.remainderLeft = m_engine.remainderLeft();
    showEngine();
}

void EncoderWindow::Button3Click()
{
    m_windows.state.sent = Panel1->text().toStdString();
    handOverTo(m_variant.decoderWindow(m_windows));
}

void EncoderWindow::PanelaEnter()
{
    m_loadError = m_engine.reset(Label4->text().toStdString(), m_windows.state.g);
}

void EncoderWindow::PanelaExit()
{
    m_engine.step();
    m_windows.state.remainderLeft = m_engine.remainderLeft();
}

void EncoderWindow::placeCircuit(const EncoderCircuitLayout &layout)
{
    for (std::size_t i = 0; i < layout.tiles.size(); ++i) {
        const int p = static_cast<int>(i) + 1;
        const EncoderTile tile = layout.tiles[i];
        const bool cell = tile == EncoderTile::G || tile == EncoderTile::H;
        showTile(p, tile, encoderTileName(tile, cell ? (p - 2) / 2 : -1));
        m_places[i]->move(layout.places[i]);
        m_places[i]->show();
    }
    Panelvh->move(layout.inputBox);
    Panelvyh->move(layout.outputBox);
    for (int i = 0; i < kConnectorLabelCount; ++i) {
        m_connectorLabels[i]->move(layout.labels[i].pos);
        m_connectorLabels[i]->setText(layout.labels[i].text);
    }
}

void EncoderWindow::showEngine()
{
    showBox(Panelvh, m_engine.inputShown());
    showBox(Panelvyh, m_engine.outputShown());
    Panel1->setText(QString::fromStdString(m_engine.lineText()));
    showPointer(kPointerLeft, m_engine.pointerIndex(), m_engine.pointerVisible());

    for (int j = 0; j < m_engine.nk(); ++j) {
        const EncoderTile tile = m_engine.cells()[j] == 1 ? EncoderTile::H : EncoderTile::G;
        showTile(EncoderCircuitLayout::cellPlace(j), tile, encoderTileName(tile, j));
    }
    EncoderTile switchTile = EncoderTile::D;
    if (m_engine.switchState() == EncoderEngine::Switch::Feedback)
        switchTile = EncoderTile::E;
    else if (m_engine.switchState() == EncoderEngine::Switch::Line)
        switchTile = EncoderTile::F;
    showTile(m_layout->switchPlace(), switchTile, encoderTileName(switchTile));

    enableButtons();
}

void EncoderWindow::showTile(int place, EncoderTile tile, const QString &name)
{
    drawTile(m_places[place - 1], static_cast<int>(tile), name);
}

void EncoderWindow::showBox(Panel *box, const std::string &symbol)
{
    const QString text = QString::fromStdString(symbol);
    box->setText(text);
    const QString role =
            box == Panelvh ? QStringLiteral("вход схемы") : QStringLiteral("выход в линию");
    box->setAccessibleName(text.isEmpty() ? role : role + QStringLiteral(": ") + text);
}

void EncoderWindow::enableButtons()
{
    using Phase = EncoderEngine::Phase;
    const bool usable = m_layout.has_value();
    const Phase phase = m_engine.phase();
    Button1->setEnabled(usable && (phase == Phase::Ready || phase == Phase::InformationPhase));
    Button2->setEnabled(usable && phase == Phase::RemainderPhase);
    Button3->setEnabled(usable && phase == Phase::Finished);
    Button4->setEnabled(usable && phase == Phase::Finished);
}

TForm8::TForm8(Windows &windows) : EncoderWindow(windows, kOddVariant)
{
    setObjectName(QStringLiteral("TForm8"));
}

TForm8a::TForm8a(Windows &windows) : EncoderWindow(windows, kEvenVariant)
{
    setObjectName(QStringLiteral("TForm8a"));
}
