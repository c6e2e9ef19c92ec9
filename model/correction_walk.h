// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/bch_correction.h"
#include "model/coset_decoder.h"
#include "model/exercise.h"
#include "model/own_code.h"
#include "model/practice_check.h"
#include "model/practice_score.h"

// The walk through the correction of one exercise's received word, as the
// student takes it: the Berlekamp–Massey table shown row by row, or, for a
// code of the student's own that is no BCH code of the catalogue, the table
// of coset leaders; in practice the entry of each step before it is shown.
// A walk belongs to the code and the two words it was made of; once any of
// them changes, its exercise is over and so is the walk.
class CorrectionWalk
{
public:
    enum class Method { BerlekampMassey, CosetLeaders };
    // In practice the student enters each step before it is shown: the
    // syndromes, the rows of the table after the first two, the roots of the
    // locator, the positions of the errors they give (where there are any)
    // and the corrected word. Outside practice the stage is Done.
    enum class Stage { Syndromes, Table, Roots, Positions, Word, Done };
    // Where the table of coset leaders of an own code stands.
    enum class CosetTable {
        Ready, // built, or found impossible to build
        Building, // too large to build at once: it comes off the interface's thread
        TooManyCheckSymbols, // more than CosetDecoder::kMaxCheckSymbols
        TooLong, // words longer than the decoder takes
    };

    // The first two rows of the table shown, or in practice the syndromes asked.
    CorrectionWalk(const Exercise &exercise, const std::optional<OwnCode> &own, bool practice);

    Method method() const
    {
        return m_own && !m_decoder ? Method::CosetLeaders : Method::BerlekampMassey;
    }
    const CodeState &code() const { return m_code; }
    const std::optional<OwnCode> &ownCode() const { return m_own; }
    const BitString &sent() const { return m_sent; }
    const BitString &received() const { return m_received; }
    // Whether the corrected word can be compared with the word sent.
    bool sentKnown() const { return m_sent.size() == m_received.size(); }

    // --- Berlekamp–Massey ------------------------------------------------------
    // None where the code is not a BCH code of the catalogue.
    const BchDecoder *decoder() const { return m_decoder ? &*m_decoder : nullptr; }
    // None where there is no received word of the code to correct.
    const CorrectionRun *run() const { return m_run ? &*m_run : nullptr; }
    const CorrectionComparison *comparison() const
    {
        return m_comparison ? &*m_comparison : nullptr;
    }
    int rowsShown() const { return m_rowsShown; }
    bool tableComplete() const;
    // The next step or all of them: more rows to show, outside practice.
    bool canStep() const;
    // Whether the walk has moved, so that it can begin again.
    bool canRestart() const;
    void step();
    void showAllSteps();
    // The two rows every table starts from: μ = −1/2 and μ = 0; in practice
    // the entries begin again with the syndromes.
    void restart();

    // --- Practice ----------------------------------------------------------------
    bool practice() const { return m_practice; }
    // Practice asks for the steps of the Berlekamp–Massey table alone, where
    // there is a word to correct.
    bool practising() const { return m_practice && m_run; }
    // Practice switched on or off: the walk begins again.
    void setPractice(bool on);
    Stage stage() const { return m_stage; }
    // The kind of step asked, for the score.
    StepKind stageKind() const;
    // What is still to be entered stays hidden.
    bool syndromesShown() const { return !(practising() && m_stage == Stage::Syndromes); }
    bool rootsShown() const { return !(practising() && m_stage == Stage::Roots); }
    bool positionsShown() const
    {
        return rootsShown() && !(practising() && m_stage == Stage::Positions);
    }
    bool correctedWordShown() const
    {
        return positionsShown() && !(practising() && m_stage == Stage::Word);
    }
    // The row the table stage asks for; none at another stage.
    const BerlekampMasseyRow *askedRow() const;
    // The entry of the stage asked, one text per field: the syndromes in one
    // text separated by commas; σ(x), d (where the row has one) and l; the
    // roots in one text; the positions in one text, as powers of x or as the
    // window counts them; the corrected word. Parts as the checks of
    // practice_check.h number them. More syndromes than there are is
    // malformed, its part the count of syndromes. Right, the walk goes on to
    // the next stage; otherwise nothing changes. Outside practice, or once
    // done, the entry is malformed with no problem.
    CheckResult check(const std::vector<std::string> &fields);
    // The answer of the stage shown: the walk goes on as when it was right.
    void reveal();

    // --- Coset leaders -------------------------------------------------------------
    CosetTable cosetTable() const;
    // The own code whose table of coset leaders the walk waits for; none when
    // it has it or needs none.
    std::optional<OwnCode> tableWanted() const;
    // The table, once built, for the code it was built for; another code's
    // table is ignored. Null where the code has none.
    void takeCosetTable(const OwnCode &of, std::shared_ptr<const CosetDecoder> table);
    // The correction by the table; none while there is no table, or no
    // received word of the code.
    const std::optional<CosetDecoder::TextCorrection> &cosetCorrection() const { return m_coset; }

private:
    void showRows(int count);
    // The step entered right or shown: on to the next one.
    void stepDone();
    CheckResult checkSyndromes(const std::string &text) const;

    CodeState m_code;
    std::optional<OwnCode> m_own;
    BitString m_sent;
    BitString m_received;
    std::optional<BchDecoder> m_decoder;
    std::optional<CorrectionRun> m_run;
    std::optional<CorrectionComparison> m_comparison;
    bool m_tableTaken = false;
    std::shared_ptr<const CosetDecoder> m_cosetTable;
    std::optional<CosetDecoder::TextCorrection> m_coset;
    bool m_practice = false;
    int m_rowsShown = 0;
    Stage m_stage = Stage::Done;
};
