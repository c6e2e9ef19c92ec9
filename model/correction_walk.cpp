// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/correction_walk.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "model/generator_entry.h"
#include "model/known_generators.h"
#include "model/practice_entry.h"

// Takes a student through the correction of one received word. The constructor runs the whole
// correction and keeps it in m_run, so that showing, asking and checking read a finished result
// while m_rowsShown and m_stage mark how far the walk has come. Outside practice step and
// showAllSteps uncover rows; in practice check and reveal go on through stepDone. An own code
// without a decoder has no run: tableWanted names it, and takeCosetTable corrects the word once
// its table arrives.
CorrectionWalk::CorrectionWalk(const Exercise &exercise, const std::optional<OwnCode> &own, bool practice)
    : m_code(exercise.code),
      m_own(own),
      m_sent(exercise.sent),
      m_received(exercise.received),
      m_practice(practice)
{
    if (m_own) {
        // A generator of the catalogue's, typed as one's own, keeps its table.
        const std::optional<CatalogueBch> bch = recogniseCatalogueBch(m_own->g, m_own->n);
        // Without a match the decoder stays empty, and that is what makes method() answer
        // CosetLeaders.
        m_decoder = bch ? BchDecoder::create(bch->m, bch->t, bch->extraRoot) : std::nullopt;
    } else {
        m_decoder = BchDecoder::create(m_code.m, m_code.t, exercise.hasExtraRoot());
    }
    if (m_decoder)
        m_run = m_decoder->correct(m_received);
    if (m_run && sentKnown())
        m_comparison = compareWithSent(*m_run, m_sent);
    // Has to come last: restart reads m_run to choose the stage and to limit the rows.
    restart();
}

bool CorrectionWalk::tableComplete() const
{
    return m_run && m_rowsShown == static_cast<int>(m_run->table.size());
}

bool CorrectionWalk::canStep() const
{
    return m_run && !tableComplete() && !practising();
}

bool CorrectionWalk::canRestart() const
{
    // Two rows are the opening view outside practice, so only a third means the walk has moved.
    return m_run && (practising() ? m_stage != Stage::Syndromes : m_rowsShown > 2);
}

void CorrectionWalk::showRows(int count)
{
    // Keeps the count within the table: with 5 rows, asking for 6 shows 5.
    m_rowsShown = m_run ? std::clamp(count, 0, static_cast<int>(m_run->table.size())) : 0;
}

void CorrectionWalk::step()
{
    if (canStep())
        showRows(m_rowsShown + 1);
}

void CorrectionWalk::showAllSteps()
{
    if (canStep())
        showRows(static_cast<int>(m_run->table.size()));
}

void CorrectionWalk::restart()
{
    if (practising()) {
        m_stage = Stage::Syndromes;
        // No rows yet, since the first two would give away what the syndromes lead to.
        showRows(0);
        return;
    }
    // Also reached with practice on but no run, where there is nothing to ask.
    m_stage = Stage::Done;
    showRows(2);
}

void CorrectionWalk::setPractice(bool on)
{
    m_practice = on;
    restart();
}

StepKind CorrectionWalk::stageKind() const
{
    switch (m_stage) {
    case Stage::Syndromes:
        return StepKind::Syndromes;
    case Stage::Table:
        return StepKind::BerlekampMassey;
    case Stage::Roots:
        return StepKind::Roots;
    case Stage::Positions:
        return StepKind::ErrorPositions;
    case Stage::Word:
    case Stage::Done:
        break;
    }
    return StepKind::CorrectedWord;
}

const BerlekampMasseyRow *CorrectionWalk::askedRow() const
{
    if (!practising() || m_stage != Stage::Table)
        return nullptr;
    // The first row still hidden: with two shown, index 2. It exists because stepDone leaves the
    // Table stage as soon as the last row is shown.
    return &m_run->table[static_cast<std::size_t>(m_rowsShown)];
}

// Needs a run; both callers test practising() first. With 4 rows, the syndromes show 2, two Table
// steps show the 3rd and 4th, and the second of them moves on to Roots.
void CorrectionWalk::stepDone()
{
    const int rows = static_cast<int>(m_run->table.size());
    switch (m_stage) {
    case Stage::Syndromes:
        // The first two rows follow from the syndromes alone.
        showRows(2);
        m_stage = m_rowsShown == rows ? Stage::Roots : Stage::Table;
        break;
    case Stage::Table:
        showRows(m_rowsShown + 1);
        if (m_rowsShown == rows)
            m_stage = Stage::Roots;
        break;
    case Stage::Roots:
        // Positions only where the roots give errors; an uncorrectable word
        // has no corrected word to enter.
        if (!m_run->errors.empty())
            m_stage = Stage::Positions;
        else
            m_stage = m_run->corrected.empty() ? Stage::Done : Stage::Word;
        break;
    case Stage::Positions:
        m_stage = Stage::Word;
        break;
    case Stage::Word:
    case Stage::Done:
        m_stage = Stage::Done;
        break;
    }
}

CheckResult CorrectionWalk::checkSyndromes(const std::string &text) const
{
    const std::vector<EntryPiece> pieces = splitEntries(text);
    const std::size_t count = m_run->syndromes.size();
    // With 4 syndromes and 5 entries, the part is 4 and the position is where the fifth entry
    // begins.
    if (pieces.size() > count) {
        CheckResult excess;
        excess.verdict = CheckVerdict::Malformed;
        excess.malformedPart = static_cast<int>(count);
        excess.problem = EntryProblem{ EntryError::UnexpectedCharacter, pieces[count].offset, 0 };
        return excess;
    }
    std::vector<std::string_view> entries;
    for (const EntryPiece &piece : pieces)
        entries.push_back(piece.text);
    // The leading :: reaches the free function, which this method's own name would otherwise hide.
    CheckResult result = ::checkSyndromes(entries, m_run->syndromes, m_decoder->field());
    // The position counts within one entry; adding that entry's offset makes it count within the
    // whole text. A part past the last entry has no offset to add.
    if (result.verdict == CheckVerdict::Malformed
        && result.malformedPart < static_cast<int>(pieces.size()))
        result.problem->position += pieces[static_cast<std::size_t>(result.malformedPart)].offset;
    return result;
}

CheckResult CorrectionWalk::check(const std::vector<std::string> &fields)
{
    // A field the caller left out reads as empty text, so a short vector is never read past its
    // end.
    const auto field = [&fields](std::size_t i) -> std::string_view {
        return i < fields.size() ? std::string_view(fields[i]) : std::string_view();
    };
    CheckResult result;
    result.verdict = CheckVerdict::Malformed;
    if (!practising())
        return result;
    const GaloisField &gf = m_decoder->field();
    switch (m_stage) {
    case Stage::Syndromes:
        result = checkSyndromes(std::string(field(0)));
        break;
    case Stage::Table: {
        const BerlekampMasseyRow &row = *askedRow();
        // A row without a discrepancy has no field for d, so l moves up from field 2 to field 1.
        const bool asksD = row.discrepancy.has_value();
        result = checkBerlekampMasseyRow(field(0), asksD ? field(1) : std::string_view(),
                                         field(asksD ? 2 : 1), row, gf);
        break;
    }
    case Stage::Roots: {
        std::vector<GfElement> expected;
        for (int power : m_run->roots)
            expected.push_back(gf.alphaPower(power));
        result = checkRoots(field(0), expected, gf);
        break;
    }
    case Stage::Positions: {
        std::vector<int> expected;
        for (const ErrorLocation &error : m_run->errors)
            expected.push_back(error.position);
        result = checkErrorPositions(field(0), expected, m_decoder->length());
        break;
    }
    case Stage::Word:
        result = checkCorrectedWord(field(0), m_run->corrected);
        break;
    case Stage::Done:
        return result;
    }
    // Moves on only after the comparison, because stepDone changes the row and stage the entry was
    // checked against.
    if (result.right())
        stepDone();
    return result;
}

void CorrectionWalk::reveal()
{
    if (practising() && m_stage != Stage::Done)
        stepDone();
}

CorrectionWalk::CosetTable CorrectionWalk::cosetTable() const
{
    // Tested before the length, so a code over both limits is reported for its check symbols.
    if (m_code.nk > CosetDecoder::kMaxCheckSymbols)
        return CosetTable::TooManyCheckSymbols;
    if (m_code.n > GeneratorEntry::kMaxCircuitLength)
        return CosetTable::TooLong;
    return m_tableTaken ? CosetTable::Ready : CosetTable::Building;
}

std::optional<OwnCode> CorrectionWalk::tableWanted() const
{
    if (method() != Method::CosetLeaders || cosetTable() != CosetTable::Building)
        return std::nullopt;
    return m_own;
}

void CorrectionWalk::takeCosetTable(const OwnCode &of, std::shared_ptr<const CosetDecoder> table)
{
    // Once a table is taken nothing is wanted, and an empty optional equals no code, so a repeated
    // table is dropped like another code's.
    if (tableWanted() != of)
        return;
    // Set for a null table too; otherwise a code that has none would be waited for again.
    m_tableTaken = true;
    m_cosetTable = std::move(table);
    if (m_cosetTable)
        m_coset = m_cosetTable->correct(m_received);
}
