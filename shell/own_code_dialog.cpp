// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/own_code_dialog.h"

#include <algorithm>
#include <string_view>

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "frame/window_offers.h"
#include "frame/windows.h"
#include "model/any_code.h"
#include "model/exercise.h"
#include "model/known_generators.h"
#include "widgets/controls.h"
#include "widgets/label.h"

namespace {

// Lets the user enter a generator polynomial and a length, shows the resulting code's properties
// while they type, and hands an accepted code to the session. Each change of an entry leads to
// showEntries(), which parses and checks everything afresh and fills m_code only when the entries
// form a code. take() relies on that result alone and parses nothing itself. The list of known
// generators works both ways: a choice fills the entries, and a typed polynomial selects its row.
// Handlers that set entries block their signals first, so that they do not set each other off.
constexpr int kWidth = 470;
// The least width of the generator field, 470 - 16 = 454. The layout fixes the dialog to its
// contents, so this field, not kWidth, keeps it from becoming narrower.
constexpr int kInner = kWidth - 16;
// The length spin box takes any number a student may type, so that a length
// above the limit is told, not silently cut.
constexpr int kLongestTyped = 999'999;
// A CRC is a code of any length; it is offered at a message of 16 symbols,
// which the circuits of every CRC of the list can run.
constexpr int kCrcMessage = 16;

// The values are the row numbers of the length kind box, so its items must be added in this order.
enum LengthKind { CodeLength = 0, MessageLength = 1 };

// Where each known generator is used, by its name.
struct KnownUse
{
    // Must match the name in knownGenerators() character for character; otherwise knownItem()
    // shows the name without its use.
    std::string_view name;
    // The untranslated source text. The macro only marks it for the translation files; knownItem()
    // translates it when the list is filled.
    const char *use;
};
constexpr KnownUse kKnownUses[] = {
    { "CRC-4/ITU", QT_TRANSLATE_NOOP("OwnCodeDialog", "G.704, кадры 2048 кбит/с") },
    { "CRC-5/USB", QT_TRANSLATE_NOOP("OwnCodeDialog", "USB 2.0, пакеты-маркеры") },
    { "CRC-6/ITU", QT_TRANSLATE_NOOP("OwnCodeDialog", "G.704, кадры 1544 кбит/с") },
    { "CRC-7", QT_TRANSLATE_NOOP("OwnCodeDialog", "карты памяти MMC и SD, команды") },
    { "CRC-8/ITU-T", QT_TRANSLATE_NOOP("OwnCodeDialog", "I.432.1, заголовки ячеек ATM") },
    { "CRC-8/AUTOSAR", QT_TRANSLATE_NOOP("OwnCodeDialog", "сети автомобиля, сквозная защита сообщений") },
    { "CRC-8/DARC", QT_TRANSLATE_NOOP("OwnCodeDialog", "EN 300 751, канал данных FM-радио") },
    { "CRC-10", QT_TRANSLATE_NOOP("OwnCodeDialog", "I.610, служебные ячейки ATM") },
    { "CRC-12", QT_TRANSLATE_NOOP("OwnCodeDialog", "TS 25.212, транспортные блоки UMTS") },
    { "CRC-16/ITU-T", QT_TRANSLATE_NOOP("OwnCodeDialog", "V.41 и X.25, кадры HDLC") },
    { "CRC-32", QT_TRANSLATE_NOOP("OwnCodeDialog", "802.3, кадры Ethernet; файлы ZIP и PNG") },
    { "Golay (23, 12)", QT_TRANSLATE_NOOP("OwnCodeDialog", "совершенный код, исправляющий три ошибки") },
    { "BCH (15, 5)", QT_TRANSLATE_NOOP("OwnCodeDialog", "каталог программы: m = 4, t = 3") },
    { "BCH (31, 16)", QT_TRANSLATE_NOOP("OwnCodeDialog", "каталог программы: m = 5, t = 3") },
};

// The known generator as the list offers it: its name and where it is used.
QString knownItem(const KnownGenerator &known)
{
    const QString name = QString::fromUtf8(known.name);
    // A generator with a burst length gets its text from that number and does not need a row in
    // kKnownUses.
    if (known.correctedBurst > 0)
        return QStringLiteral("%1 — %2").arg(
                name,
                OwnCodeDialog::tr("исправляет любой пакет ошибок длины до %1").arg(known.correctedBurst));
    for (const KnownUse &use : kKnownUses)
        if (use.name == known.name)
            return QStringLiteral("%1 — %2").arg(name, OwnCodeDialog::tr(use.use));
    // Reached when the table has no row for the name, so a generator added to the model still
    // appears in the list.
    return name;
}

// onShown() puts this text into the entry, where showEntries() parses it again, so toBits() has to
// give a form that parse() accepts.
QString polynomialText(GeneratorEntry::Polynomial g)
{
    return QString::fromStdString(GeneratorEntry::toBits(g));
}

} // namespace

OwnCodeDialog::OwnCodeDialog(Windows &windows)
    : Form(tr("Свой код"), QSize(kWidth, 318), FormBorder::Single), m_windows(windows)
{
    setObjectName(QStringLiteral("OwnCodeDialog"));
    auto *rows = new QVBoxLayout(this);
    // As large as what it says, in any language and font.
    rows->setSizeConstraint(QLayout::SetFixedSize);

    rows->addWidget(
            makeLabel(this, "GeneratorCaption", {},
                      tr("Генераторный многочлен g(x): 100000111, x^8 + x^2 + x + 1 или 0x107")));
    m_generator = new QLineEdit(this);
    m_generator->setObjectName(QStringLiteral("GeneratorEntry"));
    m_generator->setMinimumWidth(kInner);
    m_generator->setAccessibleName(tr("Генераторный многочлен g(x)"));
    rows->addWidget(m_generator);

    rows->addWidget(makeLabel(this, "KnownCaption", {}, tr("Или известный многочлен:")));
    m_known = new QComboBox(this);
    m_known->setObjectName(QStringLiteral("KnownGenerators"));
    m_known->setAccessibleName(tr("Известный многочлен"));
    // Row 0 stands for the user's own polynomial, and the known generators follow in the model's
    // order. Generator i is thus in row i + 1, a shift that pickKnown() and showKnownEntry() both
    // rely on.
    m_known->addItem(tr("— свой, введённый выше —"));
    for (const KnownGenerator &known : knownGenerators())
        m_known->addItem(knownItem(known));
    rows->addWidget(m_known);

    auto *length = new QHBoxLayout;
    length->addWidget(makeLabel(this, "LengthCaption", {}, tr("Длина:")));
    m_lengthKind = new QComboBox(this);
    m_lengthKind->setObjectName(QStringLiteral("LengthKind"));
    m_lengthKind->setAccessibleName(tr("Что задаёт длина"));
    m_lengthKind->addItem(tr("n — символов в коде"));
    m_lengthKind->addItem(tr("k — информационных символов"));
    length->addWidget(m_lengthKind, 2);
    m_length = new QSpinBox(this);
    m_length->setObjectName(QStringLiteral("LengthEntry"));
    m_length->setRange(0, kLongestTyped);
    m_length->setAccessibleName(tr("Длина"));
    length->addWidget(m_length, 1);
    rows->addLayout(length);

    m_degree = makeLabel(this, "Degree", {});
    m_shape = makeLabel(this, "Shape", {});
    m_distance = makeLabel(this, "Distance", {});
    m_circuits = makeLabel(this, "Circuits", {});
    m_circuits->setWordWrap(true);
    m_fault = makeLabel(this, "Fault", {});
    m_fault->setWordWrap(true);
    m_fault->setFontColour(Qt::red);
    // Each keeps the lines its longest text takes, so the dialog stays still
    // as the entries change.
    const int line = fontMetrics().height();
    // The second number is the count of text lines reserved. With a font height of 16, the
    // circuits label keeps 32 pixels and the fault label 48, even while empty.
    for (auto [label, lines] :
         { std::pair{ m_degree, 1 }, std::pair{ m_shape, 1 }, std::pair{ m_distance, 1 },
           std::pair{ m_circuits, 2 }, std::pair{ m_fault, 3 } }) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setMinimumHeight(lines * line);
        rows->addWidget(label);
    }

    auto *buttons = new QHBoxLayout;
    m_takeButton = makeButton(this, "TakeButton", {}, tr("&Принять"), tr("Работать с этим кодом"));
    auto *helpButton = makeButton(this, "HelpButton", {}, tr("По&мощь"));
    auto *cancelButton =
            makeButton(this, "CancelButton", {}, tr("&Отмена"), tr("Оставить код как был"));
    for (QPushButton *button : { m_takeButton, helpButton, cancelButton })
        buttons->addWidget(button);
    rows->addLayout(buttons);

    // Connected only now because adding the first item to a combo box already changes its current
    // index. An earlier connection would run the handlers before the labels they write to exist.
    connect(m_generator, &QLineEdit::textChanged, this, &OwnCodeDialog::showEntries);
    connect(m_known, &QComboBox::currentIndexChanged, this, &OwnCodeDialog::pickKnown);
    connect(m_lengthKind, &QComboBox::currentIndexChanged, this, &OwnCodeDialog::lengthKindChanged);
    connect(m_length, &QSpinBox::valueChanged, this, &OwnCodeDialog::showEntries);
    connect(m_takeButton, &QPushButton::clicked, this, &OwnCodeDialog::take);
    connect(helpButton, &QPushButton::clicked, this,
            [this] { m_windows.openHelp(HelpPage::Code, this); });
    // Closing is enough to cancel: the entries live only in this dialog until take() passes them
    // to the session.
    connect(cancelButton, &QPushButton::clicked, this, &QWidget::close);
    bindKey(Qt::Key_Escape, cancelButton);
    bindKey(Qt::Key_Return, m_takeButton);
    // Qt reports the main Return key and the keypad's Enter as different keys, so each needs its
    // own binding.
    bindKey(Qt::Key_Enter, m_takeButton);
    setFirstFocus(m_generator);
}

// The entries start from the code the exercise runs on, or afresh.
void OwnCodeDialog::onShown()
{
    const std::optional<OwnCode> &own = m_windows.session().ownCode();
    // Without the blockers, each assignment below would run showEntries() on a mixture of old and
    // new entries. One call at the end does it for all.
    const QSignalBlocker blockGenerator(m_generator);
    const QSignalBlocker blockLength(m_length);
    const QSignalBlocker blockKind(m_lengthKind);
    // The session's code holds its full length n, so the kind has to be n as well, even if the
    // user had typed k.
    m_lengthKind->setCurrentIndex(CodeLength);
    // Without a code of its own in the session, the dialog starts with an empty text, and
    // showEntries() then displays the hint on how to write g(x).
    m_generator->setText(own ? polynomialText(own->g) : QString());
    m_length->setValue(own ? own->n : 0);
    showEntries();
}

// Copies the chosen generator into the entries. Row 0 changes nothing, so the typed polynomial
// stays; row 3 takes element 2 of the list.
void OwnCodeDialog::pickKnown(int index)
{
    const auto known = knownGenerators();
    if (index < 1 || index > static_cast<int>(known.size()))
        return;
    const KnownGenerator &picked = known[static_cast<std::size_t>(index - 1)];
    const QSignalBlocker blockGenerator(m_generator);
    const QSignalBlocker blockLength(m_length);
    const QSignalBlocker blockKind(m_lengthKind);
    m_generator->setText(QString::fromLatin1(picked.polynomial));
    // A generator with a fixed length sets n. The others set k = 16, so one of degree 8 gives n =
    // 16 + 8 = 24.
    if (picked.length > 0) {
        m_lengthKind->setCurrentIndex(CodeLength);
        m_length->setValue(picked.length);
    } else {
        m_lengthKind->setCurrentIndex(MessageLength);
        m_length->setValue(kCrcMessage);
    }
    showEntries();
}

// A generator typed in any of its forms that the list holds is the list's
// entry; anything else is the student's own.
void OwnCodeDialog::showKnownEntry(const GeneratorEntry::Result &entry)
{
    // An entry that cannot be parsed counts as unknown, which returns the list to row 0.
    const std::optional<std::size_t> known =
            entry.ok() ? knownGeneratorOf(entry.polynomial) : std::nullopt;
    // With the signal let through, pickKnown() would replace the text and length the user is still
    // typing with the list's own.
    const QSignalBlocker blockKnown(m_known);
    // The test is whether a value is present, not whether it is nonzero: generator 0 is a match
    // and selects row 1.
    m_known->setCurrentIndex(known ? 1 + static_cast<int>(*known) : 0);
}

// The number stays as typed and only its meaning changes. With a degree of 8, a 16 read as n
// leaves k = 8, while read as k it gives n = 24.
void OwnCodeDialog::lengthKindChanged()
{
    showEntries();
}

// Goes from the polynomial to the length and then to the properties, stopping at the first step
// that fails. The labels of the steps passed before that remain filled, so a bad length still
// leaves the degree and period visible.
void OwnCodeDialog::showEntries()
{
    // Cleared before any check, so that each early return leaves no code to accept and no result
    // of the previous entries on display.
    m_code.reset();
    m_faultyEntry = nullptr;
    for (Label *label : { m_degree, m_shape, m_distance, m_circuits, m_fault })
        label->setText(QString());

    const GeneratorEntry::Result entry = GeneratorEntry::parse(m_generator->text().toStdString());
    showKnownEntry(entry);
    if (!entry.ok()) {
        m_faultyEntry = m_generator;
        // A negative position means the fault has no single place, and an empty character means
        // the text ended too early. Positions count from 0 but are shown from 1, so position 3 is
        // reported as place 4.
        const QString place = entry.position < 0 ? QString()
                : entry.character.empty()
                ? tr("в конце записи")
                : tr("«%1» на месте %2").arg(QString::fromStdString(entry.character)).arg(entry.position + 1);
        switch (entry.fault) {
        case GeneratorEntry::Fault::Empty:
            m_fault->setText(
                    tr("Введите g(x): двоичные цифры, члены вида x^3 или шестнадцатеричное "
                       "число с 0x."));
            break;
        case GeneratorEntry::Fault::NotATerm:
            m_fault->setText(tr("Не член многочлена: %1. Пишите 0 и 1, члены вида x^3 + x + 1 "
                                "или 0x с шестнадцатеричными цифрами.")
                                     .arg(place));
            break;
        case GeneratorEntry::Fault::RepeatedTerm:
            m_fault->setText(tr("Член повторяется: %1. Каждая степень x пишется один раз.").arg(place));
            break;
        case GeneratorEntry::Fault::ZeroPolynomial:
            m_fault->setText(tr("g(x) = 0: нулевой многочлен не порождает кода."));
            break;
        case GeneratorEntry::Fault::DegreeZero:
            m_fault->setText(tr("g(x) = 1 имеет степень 0: у кода не было бы ни одного "
                                "проверочного символа."));
            break;
        case GeneratorEntry::Fault::ZeroConstantTerm:
            m_fault->setText(tr("Свободный член g(x) равен 0: g(x) делится на x, последний "
                                "проверочный символ всегда 0, и код не лучше кода g(x)/x."));
            break;
        case GeneratorEntry::Fault::DegreeAboveLimit:
            m_fault->setText(tr("Степень g(x) выше %1 (CRC-32): такой многочлен не берётся.")
                                     .arg(GeneratorEntry::kMaxDegree));
            break;
        case GeneratorEntry::Fault::None:
            break;
        }
        return;
    }

    const int degree = entry.degree();
    const std::optional<std::uint64_t> period = AnyCode::period(entry.polynomial);
    m_degree->setText(
            tr("Степень g(x): %1, период: %2 (наименьшее n, при котором g(x) делит x^n + 1)")
                    .arg(degree)
                    .arg(period ? QString::number(*period) : QString()));

    const bool byMessage = m_lengthKind->currentIndex() == MessageLength;
    const int typed = m_length->value();
    // From here on only n is used. The largest number that can be typed plus the degree stays far
    // within an int, so an excessive length reaches the check below unchanged.
    const int n = byMessage ? typed + degree : typed;
    switch (GeneratorEntry::checkLength(degree, n, GeneratorEntry::kMaxPropertyLength)) {
    case GeneratorEntry::LengthFault::NotAboveDegree:
        // When k is typed, this case means k = 0, because n = k + degree exceeds the degree for
        // any larger k. The message therefore speaks of k rather than of an n the user did not
        // enter.
        m_faultyEntry = m_length;
        m_fault->setText(byMessage ? tr("k = %1: нет ни одного информационного символа.").arg(typed)
                                   : tr("n = %1 не больше степени g(x) (%2): не остаётся ни "
                                        "одного информационного символа.")
                                             .arg(n)
                                             .arg(degree));
        return;
    case GeneratorEntry::LengthFault::AboveLimit:
        m_faultyEntry = m_length;
        m_fault->setText(
                tr("n = %1 больше %2: длиннее код не берётся.").arg(n).arg(GeneratorEntry::kMaxPropertyLength));
        return;
    case GeneratorEntry::LengthFault::None:
        break;
    }

    const std::optional<AnyCode::Shape> shape = AnyCode::shape(entry.polynomial, n);
    if (!shape)
        return;
    QString form;
    // For g(x) = x^8 + x^2 + x + 1 the period is 127: n = 127 is a cyclic code, n = 24 a shortened
    // one, and n = 200 lies beyond the period, where x^127 + 1 is itself a code word.
    switch (shape->form) {
    case AnyCode::Form::Cyclic:
        form = tr("циклический код");
        break;
    case AnyCode::Form::Shortened:
        form = tr("укороченный циклический код");
        break;
    case AnyCode::Form::BeyondPeriod:
        form = tr("длиннее периода: не циклический, x^%1 + 1 — слово кода веса 2")
                       .arg(QString::number(shape->period));
        break;
    }
    m_shape->setText(tr("n = %1, k = %2: %3").arg(shape->n).arg(shape->k).arg(form));

    // The weights of a linear code follow from its 2^k words or, through the dual code, from 2^(n
    // - k) words, and n - k is the degree. The smaller exponent thus tells whether a count is
    // quick enough to make at every keystroke.
    const int smaller = std::min(shape->k, shape->degree);
    if (smaller <= kMaxDistanceCountedAtOnce) {
        if (const auto weights = AnyCode::weights(entry.polynomial, n))
            m_distance->setText(tr("Минимальное расстояние d min = %1").arg(weights->minimumDistance()));
    } else if (shape->form == AnyCode::Form::BeyondPeriod) {
        // No count is needed here. Beyond the period x^period + 1 is a word of weight 2, and
        // weight 1 is impossible because g(x), having a constant term and a degree above 0,
        // divides no single power of x.
        m_distance->setText(tr("Минимальное расстояние d min = %1").arg(2));
    } else {
        m_distance->setText(tr("Минимальное расстояние — в окне свойств кода"));
    }

    OwnCode code{ entry.polynomial, n, {} };
    // The name depends on the polynomial alone, so a known generator typed by hand gets it too, at
    // whatever length.
    if (const std::optional<std::size_t> known = knownGeneratorOf(entry.polynomial))
        code.name = knownGenerators()[*known].name;
    // Having no circuits is not a fault: the text only explains what will open, and the code can
    // still be accepted. The last branch blames k for whatever the first two do not cover, so a
    // further limit in runsInCircuits() needs a branch of its own here.
    if (!runsInCircuits(code)) {
        if (degree > kEvenCircuitMaxDegree)
            m_circuits->setText(tr("Схем нет: регистр из %1 ячеек не помещается в два ряда окна "
                                   "схем (не более %2). Откроется окно свойств кода.")
                                        .arg(degree)
                                        .arg(kEvenCircuitMaxDegree));
        else if (n > GeneratorEntry::kMaxCircuitLength)
            m_circuits->setText(tr("Схем нет: слово из %1 символов длиннее %2, которые берёт "
                                   "окно ошибок. Откроется окно свойств кода.")
                                        .arg(n)
                                        .arg(GeneratorEntry::kMaxCircuitLength));
        else
            m_circuits->setText(tr("Схем нет: %1 информационных символов больше %2, которые "
                                   "показывает кодер. Откроется окно свойств кода.")
                                        .arg(shape->k)
                                        .arg(kMaxCircuitMessage));
    }
    // Set only at the very end, when both entries have passed; this is what makes take() accept.
    m_code = code;
}

void OwnCodeDialog::take()
{
    if (!m_code) {
        // Return also arrives here while the entries are faulty. The focus then goes to the entry
        // that showEntries() found at fault, and the dialog stays open.
        if (m_faultyEntry)
            m_faultyEntry->setFocus();
        return;
    }
    // A copy, because showEntries() resets m_code and the code is still needed after the dialog
    // has closed.
    const OwnCode code = *m_code;
    // If the session refuses the code, the dialog stays open with the entries as they are.
    if (!m_windows.session().chooseOwnCode(code))
        return;
    // Fetched while the dialog is still open; the window it returns serves below as the owner of
    // the properties window.
    QWidget *owner = opener();
    close();
    // A code that fits the circuits needs no further window from here.
    if (runsInCircuits(code))
        return;
    // The properties alone, beside the window the code was chosen in.
    Form &properties = m_windows.window(WindowRole::CodeProperties);
    // Only a hidden window is placed beside the owner; one already on screen stays where the user
    // has it.
    if (owner && !properties.isVisible())
        properties.move(placeBesideOwner(m_windows, properties, *owner).topLeft());
    properties.open(owner);
}
