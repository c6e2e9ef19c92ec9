#include "encoder/encoder_window.h"

#include <QEvent>
#include <QPushButton>

#include "decoder/decoder_window.h"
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

const EncoderVariant kOddVariant{
    .clientWidth = 620,
    .staticText3Width = 116,
    .bitBtn1Left = 560,
    .bitBtn2Left = 585,
    .placement = kOddWindowPlacement,
    .decoderWindow = [](Windows& windows) -> Form& { return *windows.form9; },
};

const EncoderVariant kEvenVariant{
    .clientWidth = 640,
    .staticText3Width = 125,
    .bitBtn1Left = 584,
    .bitBtn2Left = 609,
    .placement = kEvenWindowPlacement,
    .decoderWindow = [](Windows& windows) -> Form& { return *windows.form9a; },
};

constexpr int kClientHeight = 367;
// The pointer stands under the symbol it marks; the window font's digits are
// 6 pixels wide.
constexpr int kPointerLeft = 287;
constexpr int kPointerTop = 75;
constexpr int kDigitWidth = 6;

template <typename T>
T* place(T* control, const char* name, int left, int top, int width, int height)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}

Label* autoSizedLabel(QWidget* parent, const QString& name, int left, int top)
{
    auto* label = new Label(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->move(left, top);
    label->setAutoSize(true);
    return label;
}

Label* fixedLabel(QWidget* parent, const QString& text, Qt::Alignment alignment)
{
    auto* label = new Label(parent, text);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

StaticText* sunkenText(QWidget* parent, const QString& text, Qt::Alignment alignment, const QString& hint)
{
    auto* staticText = new StaticText(parent, text, StaticText::Border::Sunken);
    staticText->setAlignment(alignment | Qt::AlignVCenter);
    staticText->setToolTip(hint);
    return staticText;
}

QPushButton* button(QWidget* parent, const QString& caption, const QString& hint)
{
    auto* pushButton = new QPushButton(caption, parent);
    pushButton->setToolTip(hint);
    return pushButton;
}

Panel* symbolBox(QWidget* parent, const char* name)
{
    auto* box = new Panel(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setBevels(Panel::Bevel::Lowered, Panel::Bevel::Lowered);
    box->setTextFormat(Qt::PlainText);
    box->setGeometry(0, kParkedBoxTop, kBoxSize, kBoxSize);
    return box;
}

}  // namespace

EncoderWindow::EncoderWindow(Windows& windows, const EncoderVariant& variant)
    : Form(QStringLiteral("Кодер циклического кода"), QSize(variant.clientWidth, kClientHeight),
           FormBorder::SingleNoButtons)
    , m_windows(windows)
    , m_variant(variant)
    , m_tiles([](QPainter& painter, int tile) { paintEncoderTile(painter, static_cast<EncoderTile>(tile)); })
{
    Panela = place(new Panel(this, QStringLiteral("Функциональная схема")), "Panela", 0, 5, 550, 25);

    BitBtn1 = place(new GlyphButton(this, GlyphButton::Glyph::Minimise), "BitBtn1", variant.bitBtn1Left, 5, 25, 25);
    BitBtn1->setToolTip(QStringLiteral("Свернуть"));
    BitBtn2 = place(new GlyphButton(this, GlyphButton::Glyph::Close), "BitBtn2", variant.bitBtn2Left, 5, 25, 25);
    BitBtn2->setToolTip(QStringLiteral("Закрыть"));

    StaticText1 = place(sunkenText(this, QStringLiteral("g(x)"), Qt::AlignHCenter, QStringLiteral("Генераторный многочлен")),
                        "StaticText1", 8, 40, 58, 17);
    StaticText3 = place(sunkenText(this, QString(), Qt::AlignLeft, QStringLiteral("Генератоный многочлен")),
                        "StaticText3", 72, 40, variant.staticText3Width, 17);
    StaticText2 = place(sunkenText(this, QStringLiteral("n-k"), Qt::AlignHCenter,
                                   QStringLiteral("Степень генераторного многочлена")),
                        "StaticText2", 8, 64, 58, 17);
    StaticText4 = place(sunkenText(this, QString(), Qt::AlignHCenter,
                                   QStringLiteral("Степень генераторного многочлена g(x)")),
                        "StaticText4", 72, 64, 41, 17);

    Label3 = place(fixedLabel(this, QStringLiteral("Информационные символы (поступают на вход) "), Qt::AlignHCenter),
                   "Label3", 200, 40, 417, 13);
    Label4 = autoSizedLabel(this, QStringLiteral("Label4"), 288, 60);
    useSymbolRowFont(Label4);
    Label5 = place(fixedLabel(this, QStringLiteral("^"), Qt::AlignLeft), "Label5", kPointerLeft, kPointerTop, 8, 13);
    QFont bold = Label5->font();
    bold.setBold(true);
    Label5->setFont(bold);
    Label5->setToolTip(QStringLiteral("Указатель текущего информационного символа"));
    Label5->hide();

    for (int p = 1; p <= variant.placement.places; ++p) {
        auto* image = new TileImage(this);
        image->setObjectName(QStringLiteral("Image%1").arg(p));
        image->setGeometry(0, kParkedPlaceTop, circuit::kTileSize.width(), circuit::kTileSize.height());
        image->hide();
        m_places.push_back(image);
    }
    Panelvh = symbolBox(this, "Panelvh");
    Panelvyh = symbolBox(this, "Panelvyh");
    Labela = autoSizedLabel(this, QStringLiteral("Labela"), variant.placement.firstRowLabelLeft, 93);
    Labelb = autoSizedLabel(this, QStringLiteral("Labelb"), variant.placement.firstRowLabelLeft, 133);
    Labelc = autoSizedLabel(this, QStringLiteral("Labelc"), variant.placement.firstRowLabelLeft, 173);
    Labelaa = autoSizedLabel(this, QStringLiteral("Labelaa"), variant.placement.secondRowLabelLeft, 193);
    Labelbb = autoSizedLabel(this, QStringLiteral("Labelbb"), variant.placement.secondRowLabelLeft, 233);
    Labelcc = autoSizedLabel(this, QStringLiteral("Labelcc"), variant.placement.secondRowLabelLeft, 273);
    m_connectorLabels = {Labela, Labelb, Labelc, Labelaa, Labelbb, Labelcc};

    Label1 = place(fixedLabel(this, QStringLiteral("Символы избыточной последовательности"), Qt::AlignHCenter), "Label1",
                   168, 300, 449, 21);
    Panel1 = place(new Panel(this), "Panel1", 168, 320, 449, 17);
    Panel1->setTextFormat(Qt::PlainText);

    Button5 = place(button(this, QStringLiteral("Помощь"), QStringLiteral("Описание работы с программой")), "Button5",
                    10, 312, 140, 25);
    Button1 = place(button(this, QStringLiteral("Шаг >>"), QStringLiteral("Пошаговое выполнение работы кодера")),
                    "Button1", 10, 340, 140, 25);
    Button2 = place(button(this, QStringLiteral("Остаток >>"),
                           QStringLiteral("Выталкивание остатка (содержимого ячеек) в линию связи")),
                    "Button2", 165, 340, 140, 25);
    Button3 = place(button(this, QStringLiteral("Декодер"),
                           QStringLiteral("Переключиться на работу декодера циклических кодов")),
                    "Button3", 320, 340, 140, 25);
    Button4 = place(button(this, QStringLiteral("Повторить"), QStringLiteral("Повторить работу кодера")), "Button4",
                    475, 340, 140, 25);

    connect(Button1, &QPushButton::clicked, this, &EncoderWindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &EncoderWindow::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &EncoderWindow::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &EncoderWindow::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &EncoderWindow::Button5Click);
    connect(BitBtn1, &QPushButton::clicked, this, &EncoderWindow::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &EncoderWindow::BitBtn2Click);
    // PanelaEnter and PanelaExit are not bound to Panela: it never takes the
    // focus, so FormShow and "Шаг >>" are their only callers.

    Button2->setEnabled(false);
    Button3->setEnabled(false);
    Button4->setEnabled(false);
    centreOnScreen();
}

void EncoderWindow::FormShow()
{
    const EncoderCircuitLayout parked = parkedEncoderCircuit(m_variant.placement);
    const CodeState& state = m_windows.state;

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

    Label5->move(kPointerLeft, kPointerTop);
    Label5->hide();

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

    StaticText3->setText(QString::fromStdString(state.g));
    StaticText4->setText(QString::number(state.nk));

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
}

void EncoderWindow::FormClose()
{
    showMainWindow();
}

bool EncoderWindow::event(QEvent* event)
{
    const bool handled = Form::event(event);
    // On a screen of another pixel ratio the tiles are drawn again for it.
    if (event->type() == QEvent::ScreenChangeInternal) {
        for (TileImage* image : m_places) {
            if (image->tile() >= 0)
                image->setTile(image->tile(), m_tiles.picture(image->tile(), devicePixelRatioF()),
                               image->accessibleName());
        }
    }
    return handled;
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
    hide();
    Form& decoder = m_variant.decoderWindow(m_windows);
    decoder.move(pos());
    decoder.open(nullptr);
}

void EncoderWindow::Button4Click()
{
    hide();
    show();
    raise();
    activateWindow();
}

void EncoderWindow::Button5Click()
{
    m_windows.form10->openOnPage(TForm10::EncoderPage, this);
}

void EncoderWindow::BitBtn1Click()
{
    showMinimized();
}

void EncoderWindow::BitBtn2Click()
{
    hide();
    showMainWindow();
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

void EncoderWindow::placeCircuit(const EncoderCircuitLayout& layout)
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
    Label5->move(kPointerLeft + kDigitWidth * m_engine.pointerIndex(), kPointerTop);
    Label5->setVisible(m_engine.pointerVisible());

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

void EncoderWindow::showTile(int place, EncoderTile tile, const QString& name)
{
    const int index = static_cast<int>(tile);
    m_places[place - 1]->setTile(index, m_tiles.picture(index, devicePixelRatioF()), name);
}

void EncoderWindow::showBox(Panel* box, const std::string& symbol)
{
    const QString text = QString::fromStdString(symbol);
    box->setText(text);
    const QString role = box == Panelvh ? QStringLiteral("вход схемы") : QStringLiteral("выход в линию");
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

void EncoderWindow::showMainWindow()
{
    m_windows.form1->open(nullptr);
}

TForm8::TForm8(Windows& windows)
    : EncoderWindow(windows, kOddVariant)
{
    setObjectName(QStringLiteral("TForm8"));
}

TForm8a::TForm8a(Windows& windows)
    : EncoderWindow(windows, kEvenVariant)
{
    setObjectName(QStringLiteral("TForm8a"));
}
