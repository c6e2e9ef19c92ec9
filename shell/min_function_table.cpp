#include "shell/min_function_table.h"

#include <QFrame>
#include <QPushButton>
#include <QTextEdit>

#include "model/code_catalogue.h"
#include "shell/windows.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/static_text.h"

namespace {

const QColor kGray(128, 128, 128);

constexpr int kFirstM = 2;
constexpr int kLastM = 6;
constexpr int kLastT = 3;

Label* makeHeader(QWidget* parent, const QString& name, QPoint at, const QString& caption)
{
    auto* label = new Label(parent, caption);
    label->setObjectName(name);
    label->move(at);
    return label;
}

QFrame* makeLine(QWidget* parent, const char* name, QRect geometry)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setGeometry(geometry);
    line->setAutoFillBackground(true);
    QPalette look = line->palette();
    look.setColor(QPalette::Window, Qt::black);
    line->setPalette(look);
    return line;
}

void setBackground(QWidget* widget, const QColor& colour)
{
    widget->setAutoFillBackground(true);
    QPalette look = widget->palette();
    look.setColor(QPalette::Window, colour);
    widget->setPalette(look);
}

}  // namespace

TForm7::TForm7(Windows& windows)
    : Form(QString(), QSize(250, 174), FormBorder::None)
    , m_windows(windows)
{
    setObjectName(QStringLiteral("TForm7"));
    setAccessibleName(QStringLiteral("Таблица минимальных функций"));
    setBackground(this, kGray);

    Panel1 = new Panel(this, QStringLiteral("Таблица минимальных функций"));
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 249, 20);

    for (int t = 1; t <= kLastT; ++t) {
        Label* header = makeHeader(this, QStringLiteral("Label%1").arg(5 + t), {50 * t, 25},
                                   QStringLiteral("t = %1").arg(t));
        header->resize(48, 13);
        header->setAlignment(Qt::AlignCenter);
        m_columnHeaders[t - 1] = header;
    }
    Label6 = m_columnHeaders[0];
    Label7 = m_columnHeaders[1];
    Label8 = m_columnHeaders[2];

    for (int m = kFirstM; m <= kLastM; ++m) {
        Label* header = makeHeader(this, QStringLiteral("Label%1").arg(m - 1), {10, 45 + 20 * (m - kFirstM)},
                                   QStringLiteral("m = %1").arg(m));
        header->setAutoSize(true);
        m_rowHeaders[m - kFirstM] = header;
    }
    Label1 = m_rowHeaders[0];
    Label2 = m_rowHeaders[1];
    Label3 = m_rowHeaders[2];
    Label4 = m_rowHeaders[3];
    Label5 = m_rowHeaders[4];

    Shape1 = makeLine(this, "Shape1", {48, 40, 150, 2});
    Shape2 = makeLine(this, "Shape2", {48, 24, 2, 113});
    Shape3 = makeLine(this, "Shape3", {98, 24, 2, 113});
    Shape4 = makeLine(this, "Shape4", {148, 24, 2, 113});
    Shape5 = makeLine(this, "Shape5", {198, 24, 2, 113});

    int cellNumber = 0;
    for (int m = kFirstM; m <= kLastM; ++m) {
        for (int t = 1; t <= kLastT; ++t) {
            const auto octal = CodeCatalogue::MinimalFunctionOctal(m, t);
            if (!octal)
                continue;
            auto* cell = new StaticText(this, QString::fromStdString(*octal), StaticText::Border::None);
            cell->setObjectName(QStringLiteral("StaticText%1").arg(++cellNumber));
            cell->setGeometry(50 * t, 45 + 20 * (m - kFirstM), 48, 13);
            cell->setAlignment(Qt::AlignCenter);
            m_cells[m - kFirstM][t - 1] = cell;
        }
    }

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setGeometry(200, 30, 45, 110);
    RichEdit1->setReadOnly(true);
    RichEdit1->setEnabled(false);
    // Disabled only to keep it still: the legend stays as legible as the cells.
    QPalette legible = RichEdit1->palette();
    legible.setColor(QPalette::Disabled, QPalette::Text, legible.color(QPalette::Active, QPalette::Text));
    RichEdit1->setPalette(legible);
    RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->document()->setDocumentMargin(1);
    RichEdit1->setPlainText(QStringLiteral("0 = 000\n1 = 001\n2 = 010\n3 = 011\n4 = 100\n5 = 101\n6 = 110\n7 = 111"));

    Button1 = new QPushButton(QStringLiteral("Возврат"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(8, 145, 233, 25);
    connect(Button1, &QPushButton::clicked, this, &TForm7::Button1Click);
}

// The red cells are the factors of the plain code's g(x); the small fields
// have only m1(x), whatever t is.
void TForm7::FormShow()
{
    for (Label* header : m_rowHeaders)
        setBackground(header, kGray);
    for (Label* header : m_columnHeaders)
        setBackground(header, kGray);
    for (const auto& row : m_cells)
        for (StaticText* cell : row)
            if (cell)
                setBackground(cell, kGray);

    const CodeState& state = m_windows.state;
    if (state.m < kFirstM || state.m > kLastM)
        return;
    const int lastColumn = state.m <= 3 ? 1 : state.t;
    if (lastColumn < 1 || lastColumn > kLastT)
        return;
    setBackground(m_rowHeaders[state.m - kFirstM], Qt::red);
    for (int t = 1; t <= lastColumn; ++t) {
        setBackground(m_columnHeaders[t - 1], Qt::red);
        setBackground(m_cells[state.m - kFirstM][t - 1], Qt::red);
    }
}

void TForm7::Button1Click()
{
    close();
}
