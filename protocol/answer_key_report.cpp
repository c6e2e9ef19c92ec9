// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/answer_key_report.h"

#include <algorithm>
#include <optional>

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "frame/qt_text.h"
#include "frame/record_wording.h"
#include "model/answer_key.h"
#include "protocol/lab_report.h"

namespace {

// The longest word of any variant: n of the largest field, m = 6.
constexpr int kLongestWord = 63;

// One cell of a key's table: its text, where it begins and how wide it is
// (as fractions of the block's width), and whether it names a value.
struct KeyCell
{
    QString text;
    qreal left = 0;
    qreal width = 0;
    bool label = false;
};

using KeyRow = std::vector<KeyCell>;

// Painted cell by cell rather than laid out as a rich-text document: the key
// of all 999 variants is some 30,000 cells, which a text document lays out
// many times slower. A variant is a small bordered table of fixed rows, so
// that every block has the same shape and five or six fill a page; a text
// wider than its cell is narrowed to fit, never cut, as the key keeps every
// value.
class KeyPages
{
public:
    explicit KeyPages(QPdfWriter &writer)
        : m_writer(writer),
          m_painter(&writer),
          m_plain(fontOf(7, false)),
          m_bold(fontOf(7, true)),
          m_heading(fontOf(11, true)),
          m_plainMetrics(m_plain, &writer),
          m_boldMetrics(m_bold, &writer),
          m_headingMetrics(m_heading, &writer)
    {
        m_page = m_painter.viewport();
        m_rowHeight = m_plainMetrics.height() * 1.3;
        m_padding = m_plainMetrics.averageCharWidth() * 0.6;
        m_gap = m_rowHeight * 0.7;
        m_painter.setPen(QPen(Qt::black, m_writer.resolution() / 300.0 * 2));
    }

    void title(const QString &text)
    {
        m_painter.setFont(m_heading);
        m_painter.drawText(QPointF(0, m_y + m_headingMetrics.ascent()), text);
        m_y += m_headingMetrics.height() + m_gap * 0.5;
    }

    // The widths, as fractions of the block, of a label column wide enough
    // for `labels` and of a word of `symbols` in groups of five.
    qreal labelWidth(const QStringList &labels) const
    {
        qreal widest = 0;
        for (const QString &label : labels)
            widest = std::max(widest, m_boldMetrics.horizontalAdvance(label));
        return (widest + 2 * m_padding) / m_page.width();
    }
    qreal wordWidth(int symbols) const
    {
        QString word;
        for (int i = 0; i < symbols; ++i)
            word += i > 0 && i % 5 == 0 ? QStringLiteral(" 0") : QStringLiteral("0");
        return (m_plainMetrics.horizontalAdvance(word) + 2 * m_padding) / m_page.width();
    }

    void block(const std::vector<KeyRow> &rows)
    {
        const qreal height = static_cast<qreal>(rows.size()) * m_rowHeight;
        if (m_y > 0 && m_y + height > m_page.height()) {
            m_writer.newPage();
            m_y = 0;
        }
        const qreal width = m_page.width();
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (const KeyCell &cell : rows[r]) {
                const QRectF box(cell.left * width, m_y, cell.width * width, m_rowHeight);
                if (cell.label || r == 0)
                    m_painter.fillRect(box, QColor(235, 235, 235));
                m_painter.drawRect(box);
                text(box, cell.text, cell.label || (r == 0 && cell.left == 0));
            }
            m_y += m_rowHeight;
        }
        m_y += m_gap;
    }

private:
    static QFont fontOf(qreal points, bool bold)
    {
        QFont font;
        font.setPointSizeF(points);
        // Narrower letters where the system has them, so that a word of 63
        // symbols leaves room for its label and the values beside it.
        font.setStretch(QFont::SemiCondensed);
        font.setBold(bold);
        return font;
    }

    void text(const QRectF &box, const QString &text, bool bold)
    {
        if (text.isEmpty())
            return;
        const QFontMetricsF &metrics = bold ? m_boldMetrics : m_plainMetrics;
        m_painter.setFont(bold ? m_bold : m_plain);
        const qreal room = box.width() - 2 * m_padding;
        const qreal advance = metrics.horizontalAdvance(text);
        const qreal baseline = box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent();
        if (advance <= room) {
            m_painter.drawText(QPointF(box.left() + m_padding, baseline), text);
            return;
        }
        m_painter.save();
        m_painter.translate(box.left() + m_padding, baseline);
        m_painter.scale(room / advance, 1);
        m_painter.drawText(QPointF(0, 0), text);
        m_painter.restore();
    }

    QPdfWriter &m_writer;
    QPainter m_painter;
    QFont m_plain;
    QFont m_bold;
    QFont m_heading;
    QFontMetricsF m_plainMetrics;
    QFontMetricsF m_boldMetrics;
    QFontMetricsF m_headingMetrics;
    QRect m_page;
    qreal m_rowHeight = 0;
    qreal m_padding = 0;
    qreal m_gap = 0;
    qreal m_y = 0;
};

// Words and polynomials in groups of five symbols, so that a teacher
// compares a student's 63 symbols with the key's by eye.
std::vector<LabField> inFives(std::vector<LabField> fields)
{
    for (LabField &field : fields) {
        if (!field.digits)
            continue;
        std::string grouped;
        for (std::size_t i = 0; i < field.value.size(); ++i) {
            if (i > 0 && i % 5 == 0)
                grouped += ' ';
            grouped += field.value[i];
        }
        field.value = grouped;
    }
    return fields;
}

// Where a block's columns begin, as fractions of its width: the words'
// labels, the words (63 symbols in fives), the short values' labels beside
// them and those values; below, two halves of a label and a value each.
struct KeyColumns
{
    qreal word = 0;
    qreal sideLabel = 0;
    qreal sideValue = 0;
    qreal halfLabel = 0; // the width of a half's label
};

KeyColumns keyColumns(const KeyPages &pages, const std::vector<LabField> &fields, std::size_t syndromes)
{
    QStringList wordLabels{ QStringLiteral("g(x)") };
    for (const LabField &field : fields)
        if (field.digits)
            wordLabels << qtText(field.name);
    wordLabels << recordText(LabText::Corrected);
    QStringList sideLabels{ recordText(LabText::Flipped) };
    for (std::size_t j = 0; j < syndromes; ++j)
        sideLabels << QStringLiteral("S%1").arg(j + 1);
    const QStringList halfLabels{ QStringLiteral("μ = −1/2"), recordText(LabText::Locator),
                                  recordText(LabText::LocatorRoots), recordText(LabText::Result),
                                  recordText(LabText::Correction) };
    // The words and the short values keep their room; the words' labels get
    // what is left, narrowed if need be.
    const qreal word = pages.wordWidth(kLongestWord);
    const qreal sideLabel = pages.labelWidth(sideLabels);
    const qreal sideValue = pages.labelWidth({ QStringLiteral("α^62, α^62") });
    KeyColumns columns;
    columns.word = std::min(pages.labelWidth(wordLabels), 1 - word - sideLabel - sideValue);
    columns.sideLabel = columns.word + word;
    columns.sideValue = columns.sideLabel + sideLabel;
    columns.halfLabel = pages.labelWidth(halfLabels);
    return columns;
}

// A variant's key as its table: the code's sizes on the first row; the words
// in fives, each with a short value beside it (the flipped symbols, the
// syndromes); g(x); the Berlekamp–Massey table two rows to a line; the
// locator and its roots; the two verdicts.
std::vector<KeyRow> keyRows(const AnswerKey &key, const std::vector<LabField> &fields,
                            const KeyColumns &columns)
{
    const auto value = [&](std::size_t i) { return qtText(fields[i].value); };
    const auto name = [&](std::size_t i) { return qtText(fields[i].name); };
    std::vector<KeyRow> rows;

    // Fields 1 .. 7: m, n, t, d min, n − k, k and the extra root.
    const QStringList sizeNames{ QStringLiteral("m"),     QStringLiteral("n"),
                                 QStringLiteral("t"),     QStringLiteral("d min"),
                                 QStringLiteral("n − k"), QStringLiteral("k") };
    QStringList sizes{ QCoreApplication::translate("AnswerKey", "Вариант %1").arg(value(0)) };
    for (qsizetype i = 0; i < sizeNames.size(); ++i)
        sizes << sizeNames[i] + QStringLiteral(" = ") + value(static_cast<std::size_t>(i) + 1);
    sizes << name(7) + QStringLiteral(": ") + value(7);
    KeyRow header;
    const qreal step = 1.0 / 10;
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const qreal left = i == 0 ? 0 : step * (i + 1);
        const qreal right = i == 0 ? 2 * step : i + 1 == sizes.size() ? 1 : step * (i + 2);
        header.push_back({ sizes[i], left, right - left });
    }
    rows.push_back(header);

    // The words: g, the information, sent, error, received, remainder and the
    // corrected word; the fields' indices as answerKeyFields gives them.
    const std::size_t last = fields.size();
    const std::size_t wordFields[] = { 8, 10, 11, 12, 14, 15, last - 2 };
    std::vector<std::pair<QString, QString>> side{ { name(13), value(13) } };
    const std::size_t syndromes = key.correction.syndromes.size();
    for (std::size_t j = 0; j < syndromes; ++j)
        side.emplace_back(name(17 + j), value(17 + j));
    for (std::size_t r = 0; r < std::size(wordFields); ++r) {
        const std::size_t i = wordFields[r];
        const auto [sideName, sideValue] = r < side.size() ? side[r] : std::pair<QString, QString>();
        rows.push_back({ { name(i), 0, columns.word, true },
                         { value(i), columns.word, columns.sideLabel - columns.word },
                         { sideName, columns.sideLabel, columns.sideValue - columns.sideLabel, true },
                         { sideValue, columns.sideValue, 1 - columns.sideValue } });
    }
    rows.push_back({ { name(9), 0, columns.word, true }, { value(9), columns.word, 1 - columns.word } });

    // Label and value pairs two to a line.
    std::vector<std::pair<QString, QString>> pairs;
    const std::size_t table = 17 + syndromes;
    for (std::size_t i = table; i < table + key.correction.table.size(); ++i)
        pairs.emplace_back(name(i), value(i));
    if (pairs.size() % 2 != 0)
        pairs.emplace_back();
    for (const std::size_t i : { last - 4, last - 3, std::size_t{ 16 }, last - 1 })
        pairs.emplace_back(name(i), value(i));
    const qreal half = 0.5;
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        KeyRow row;
        for (std::size_t h = 0; h < 2; ++h) {
            const qreal left = h * half;
            row.push_back({ pairs[i + h].first, left, columns.halfLabel, true });
            row.push_back({ pairs[i + h].second, left + columns.halfLabel, half - columns.halfLabel });
        }
        rows.push_back(row);
    }
    return rows;
}

QString keyNotSaved()
{
    return QCoreApplication::translate("AnswerKey", "Ключ не сохранён: %1.\n%2\n(%3)");
}

} // namespace

QByteArray answerKeyPdf(int first, int last, const std::function<void(int)> &progress,
                        const std::atomic<bool> &cancel)
{
    first = std::max(first, Variant::kFirst);
    last = std::min(last, Variant::kLast);
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(recordText(LabText::AnswerKeyTitle));
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        KeyPages pages(writer);
        pages.title(QCoreApplication::translate("AnswerKey", "Ключ к вариантам %1–%2, %3")
                            .arg(first)
                            .arg(last)
                            .arg(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
        const LabWording words = recordWording();
        std::optional<KeyColumns> columns;
        for (int number = first; number <= last; ++number) {
            if (cancel.load(std::memory_order_relaxed))
                return {};
            if (const std::optional<AnswerKey> key = answerKeyOf(number)) {
                const std::vector<LabField> fields = inFives(answerKeyFields(*key, words));
                // The same columns for every block, wide enough for the
                // largest code's words and syndromes.
                if (!columns)
                    columns = keyColumns(pages, fields, 6);
                pages.block(keyRows(*key, fields, *columns));
            }
            if (progress)
                progress(number - first + 1);
        }
    }
    return pdf;
}

QString writeAnswerKey(const AnswerKeyJob &job, const std::function<void(int)> &progress,
                       const std::atomic<bool> &cancel)
{
    const QByteArray pdf = answerKeyPdf(job.first, job.last, progress, cancel);
    if (cancel.load())
        return {};
    const QByteArray csv =
            QByteArray::fromStdString(answerKeyCsv(job.first, job.last, recordWording()));
    if (cancel.load())
        return {};
    QString failure = writeWholeFile(job.pdfPath, pdf, keyNotSaved());
    if (failure.isEmpty() && !job.csvPath.isEmpty())
        failure = writeWholeFile(job.csvPath, csv, keyNotSaved());
    return failure;
}
