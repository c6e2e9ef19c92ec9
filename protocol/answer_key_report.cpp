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

// Painted line by line rather than laid out as a rich-text document: the
// key of all 999 variants is some 30,000 lines, which a text document lays
// out many times slower. Each line is drawn at a point, the quickest way a
// painter has; a value too long for its column breaks where it reaches the
// edge, as a word of digits has no other place to break.
class KeyPages
{
public:
    explicit KeyPages(QPdfWriter &writer)
        : m_writer(writer),
          m_painter(&writer),
          m_plain(fontOf(8, false)),
          m_bold(fontOf(8, true)),
          m_heading(fontOf(11, true)),
          m_plainMetrics(m_plain, &writer),
          m_boldMetrics(m_bold, &writer),
          m_headingMetrics(m_heading, &writer)
    {
        m_page = m_painter.viewport();
        m_nameWidth = m_page.width() * 0.39;
        m_valueWidth = m_page.width() - m_nameWidth;
        m_gap = m_plainMetrics.height() * 0.3;
    }

    void title(const QString &text) { line(text, m_heading, m_headingMetrics); }

    void variant(const std::vector<LabField> &fields, const QString &heading)
    {
        std::vector<std::pair<QString, QStringList>> lines;
        lines.reserve(fields.size());
        int count = 0;
        for (const LabField &field : fields) {
            lines.emplace_back(qtText(field.name), broken(qtText(field.value)));
            count += static_cast<int>(lines.back().second.size());
        }
        // A variant is not split over two pages unless it is longer than one.
        const qreal height = m_boldMetrics.height() + m_gap + count * m_plainMetrics.height();
        if (m_y > 0 && m_y + height > m_page.height())
            newPage();
        m_y += m_gap;
        line(heading, m_bold, m_boldMetrics);
        m_painter.setFont(m_plain);
        const qreal ascent = m_plainMetrics.ascent();
        for (const auto &[name, parts] : lines) {
            for (int i = 0; i < parts.size(); ++i) {
                if (m_y + m_plainMetrics.height() > m_page.height())
                    newPage();
                if (i == 0)
                    m_painter.drawText(QPointF(0, m_y + ascent), name);
                m_painter.drawText(QPointF(m_nameWidth, m_y + ascent), parts[i]);
                m_y += m_plainMetrics.height();
            }
        }
    }

private:
    static QFont fontOf(qreal points, bool bold)
    {
        QFont font;
        font.setPointSizeF(points);
        font.setBold(bold);
        return font;
    }

    // The value in pieces that each fit the value column, broken between
    // groups of symbols where it can be.
    QStringList broken(const QString &value) const
    {
        if (m_plainMetrics.horizontalAdvance(value) <= m_valueWidth)
            return { value };
        QStringList parts;
        QString part;
        qreal width = 0;
        for (const QChar c : value) {
            const qreal advance = m_plainMetrics.horizontalAdvance(c);
            if (width + advance > m_valueWidth && !part.isEmpty()) {
                // Between two groups of symbols where there is a space.
                const qsizetype space = part.lastIndexOf(QLatin1Char(' '));
                parts << (space > 0 ? part.left(space) : part);
                part = space > 0 ? part.mid(space + 1) : QString();
                width = m_plainMetrics.horizontalAdvance(part);
            }
            part += c;
            width += advance;
        }
        if (!part.isEmpty())
            parts << part;
        return parts;
    }

    void line(const QString &text, const QFont &font, const QFontMetricsF &metrics)
    {
        m_painter.setFont(font);
        if (m_y + metrics.height() > m_page.height())
            newPage();
        m_painter.drawText(QPointF(0, m_y + metrics.ascent()), text);
        m_y += metrics.height();
    }

    void newPage()
    {
        m_writer.newPage();
        m_y = 0;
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
    qreal m_nameWidth = 0;
    qreal m_valueWidth = 0;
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
        for (int number = first; number <= last; ++number) {
            if (cancel.load(std::memory_order_relaxed))
                return {};
            if (const std::optional<AnswerKey> key = answerKeyOf(number))
                pages.variant(inFives(answerKeyFields(*key, words)),
                              QCoreApplication::translate("AnswerKey", "Вариант %1").arg(number));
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
