// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/lab_record.h"

#include <algorithm>
#include <utility>

#include "model/answer_key.h"
#include "model/long_division.h"

namespace {

// kNoSymbol becomes an empty cell, so a clock at which no symbol was present stays distinct from
// one that carried a 0.
std::string symbolText(int symbol)
{
    return symbol == kNoSymbol ? std::string() : std::to_string(symbol);
}

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a position is added. None leaves the switch by break and gives an empty cell.
std::string switchText(SwitchPosition position, const LabWording &words)
{
    switch (position) {
    case SwitchPosition::None:
        break;
    case SwitchPosition::Open:
        return words(LabText::SwitchOpen);
    case SwitchPosition::Feedback:
        return words(LabText::SwitchFeedback);
    case SwitchPosition::Line:
        return words(LabText::SwitchLine);
    }
    return {};
}

// Joins the positions with a comma and a space, so {1, 7} gives "1, 7"; csvField then quotes the
// text, which keeps the list in one CSV cell. An empty list gives the word for none, not a blank
// that could pass for a missing value.
std::string positionsText(const std::vector<int> &positions, const LabWording &words)
{
    if (positions.empty())
        return words(LabText::None);
    std::string text;
    for (int position : positions) {
        if (!text.empty())
            text += ", ";
        text += std::to_string(position);
    }
    return text;
}

void appendLine(std::string &csv, const std::vector<std::string> &fields)
{
    csv += csvLine(fields);
}

// Adds an empty line, the title, the headings and one line for each row. It does not test whether
// there are rows, so a run without a history still leaves its title and headings. The same encoder
// flag must reach the headings and the cells, since it adds the switch column to both.
void appendClockTable(std::string &csv, LabText title, const std::vector<ClockRow> &rows,
                      bool encoder, int stages, const LabWording &words)
{
    csv += kCsvLineEnd;
    appendLine(csv, { words(title) });
    appendLine(csv, clockTableHeadings(encoder, stages, words));
    for (const ClockRow &row : rows)
        appendLine(csv, clockTableCells(row, encoder, words));
}

// The translated wording holds the place of the number as %1, so a language may put it before or
// after the word. The first %1 is replaced; a wording without one comes back unchanged, and the
// stage columns would then all read alike.
std::string stageHeading(int stage, const LabWording &words)
{
    std::string heading = words(LabText::Stage);
    if (const std::size_t at = heading.find("%1"); at != std::string::npos)
        heading.replace(at, 2, std::to_string(stage));
    return heading;
}

// With the minus sign the correction window writes.
std::string signedNumber(int value)
{
    return value < 0 ? "−" + std::to_string(-value) : std::to_string(value);
}

std::string joined(const std::vector<std::string> &texts)
{
    std::string text;
    for (const std::string &piece : texts) {
        if (!text.empty())
            text += ", ";
        text += piece;
    }
    return text;
}

// How the corrected word compares with the word sent; none where the word
// sent is not known.
std::optional<CorrectionVerdict> cosetVerdict(const CorrectionWalk &walk, const BitString &corrected)
{
    // Without the sent word there is nothing to judge by, and an absent verdict makes
    // labCorrectionFields leave its line out.
    if (!walk.sentKnown())
        return std::nullopt;
    // Nothing was flipped on the way, so any change the correction made is itself an error and
    // counts as a wrong code word.
    if (walk.received() == walk.sent())
        return corrected == walk.sent() ? CorrectionVerdict::NoErrors : CorrectionVerdict::WrongCodeWord;
    // Symbols were flipped, and the correction succeeds just when it gives back the sent word.
    // With 000 sent and 110 received, a corrected word 111 is a code word of the repetition code,
    // yet the verdict is WrongCodeWord.
    return corrected == walk.sent() ? CorrectionVerdict::CorrectedExactly
                                    : CorrectionVerdict::WrongCodeWord;
}

} // namespace

// Copies as much of the correction as the walk has shown so far. The stages of the algebraic
// method follow one another, and each early return leaves the later members unset, so that
// labCorrectionFields prints no line for a stage the student has not reached. Coset-leader
// correction takes a branch of its own.
LabCorrection labCorrectionOf(const CorrectionWalk &walk)
{
    LabCorrection correction;
    if (walk.method() == CorrectionWalk::Method::CosetLeaders) {
        // Set before the correction is looked at, so the record names the method even while there
        // is no syndrome or leader yet.
        correction.cosetLeaders = true;
        if (const auto &coset = walk.cosetCorrection()) {
            correction.cosetSyndrome = coset->syndrome;
            correction.cosetLeader = coset->leader;
            correction.corrected = coset->corrected;
            correction.verdict = cosetVerdict(walk, coset->corrected);
        }
        return correction;
    }
    const CorrectionRun *run = walk.run();
    if (!run)
        return correction;
    // The decoder is dereferenced without a test: a walk that has a run must have its decoder too.
    // Its field is needed to write elements and polynomials as text.
    const GaloisField &field = walk.decoder()->field();
    if (walk.syndromesShown())
        for (GfElement syndrome : run->syndromes)
            correction.syndromes.push_back(formatElement(field, syndrome));
    // rowsShown() must not exceed the size of the run's table, because the rows are indexed
    // without a bounds check.
    for (int i = 0; i < walk.rowsShown(); ++i) {
        const BerlekampMasseyRow &row = run->table[static_cast<std::size_t>(i)];
        // An absent discrepancy gives an empty cell, whereas a discrepancy equal to the zero
        // element is still formatted as a value. The row keeps 2μ as an integer and formatMu turns
        // it into the text of μ.
        correction.rows.push_back(
                { formatMu(row.twiceMu), formatPolynomial(field, row.sigma),
                  row.discrepancy ? formatElement(field, *row.discrepancy) : std::string(),
                  std::to_string(row.length), signedNumber(row.twiceMuMinusLength()) });
    }
    if (!walk.tableComplete())
        return correction;
    correction.locator = formatPolynomial(field, run->locator);
    if (!walk.rootsShown())
        return correction;
    // The run keeps the roots as powers of α, and alphaPower turns each into the element to be
    // formatted. The list is stored even when it is empty: a present but empty list prints as
    // none, an absent one prints no line.
    std::vector<std::string> roots;
    for (int power : run->roots)
        roots.push_back(formatElement(field, field.alphaPower(power)));
    correction.roots = std::move(roots);
    if (!walk.positionsShown())
        return correction;
    // The errors and the outcome are set together, and labCorrectionFields writes the positions
    // line when it finds both. The outcome is needed to tell an empty list without errors from an
    // empty list of an uncorrectable word.
    correction.errors = run->errors;
    correction.outcome = run->outcome;
    if (!walk.correctedWordShown())
        return correction;
    correction.corrected = run->corrected;
    // A comparison with the sent word decides the verdict where there is one; otherwise it follows
    // from the decoder's own outcome.
    if (const CorrectionComparison *comparison = walk.comparison())
        correction.verdict = comparison->verdict;
    else
        correction.verdict = run->outcome == CorrectionOutcome::Uncorrectable
                ? CorrectionVerdict::Detected
                : CorrectionVerdict::NoErrors;
    return correction;
}

// Takes a snapshot of the exercise by value, so later changes to the exercise do not reach the
// record. A null history leaves that clock table empty, and a null ownCode means a code of the
// catalogue. The student, group, time, variant, correction and practice are not set here.
LabRecord labRecordOf(const Exercise &exercise, const std::vector<HalfStepRecord> *encoderHistory,
                      const std::vector<HalfStepRecord> *decoderHistory, const OwnCode *ownCode)
{
    const CodeState &code = exercise.code;
    LabRecord record;
    record.m = code.m;
    record.t = code.t;
    record.n = code.n;
    record.k = code.k;
    record.dmin = code.dmin;
    // hasExtraRoot() judges by the even distance alone. A code of the student's own may have an
    // even distance as well, without the catalogue's extra root having been added, so ownCode
    // rules it out.
    record.extraRoot = exercise.hasExtraRoot() && !ownCode;
    if (ownCode) {
        record.ownCode = true;
        record.ownCodeName = ownCode->name;
    }
    // Each t adds one minimal function to g(x): m3 from t = 2 on, m5 at t = 3
    // (the fields keep an earlier code's functions otherwise).
    record.m1 = code.m1;
    if (code.t >= 2)
        record.m3 = code.m3;
    if (code.t >= 3)
        record.m5 = code.m5;
    record.g = code.g;
    record.info = exercise.info;
    record.sent = exercise.sent;
    record.received = exercise.received;
    // The exercise counts positions from 0 and the record from 1: flips {0, 6} are recorded as 1
    // and 7.
    for (int position : exercise.flips)
        record.flippedPositions.push_back(position + 1);
    // The remainder is empty until the decoder has finished. The verdict is set under the same
    // test, since decodingResult would otherwise judge a run that has not ended; labRecordFields
    // then reports the decoding as unfinished.
    if (!exercise.remainder.empty()) {
        // The exercise holds stage 0 first and the record the last stage first, so stages 1, 0, 0
        // are written as 001.
        record.decoderRemainder = BitString(exercise.remainder.rbegin(), exercise.remainder.rend());
        record.verdict = decodingResult(exercise).verdict;
    }
    if (encoderHistory)
        record.encoderClocks = clockTable(*encoderHistory);
    if (decoderHistory)
        record.decoderClocks = clockTable(*decoderHistory);
    return record;
}

LabText labText(Verdict verdict)
{
    switch (verdict) {
    case Verdict::NoError:
        return LabText::NoError;
    case Verdict::AllDetected:
        return LabText::AllDetected;
    case Verdict::NotAllDetected:
        return LabText::NotAllDetected;
    }
    // Reached just for a value outside the enumerators; it gives the function a result on every
    // path.
    return LabText::NoError;
}

// Gives the lines on the code in the order they are shown. A code of the student's own has no
// field degree, t or extra root to report, so its list starts with a name and leaves those three
// out.
std::vector<LabField> codeSizeFields(const LabCodeSizes &code, const LabWording &words)
{
    const LabWording &w = words;
    if (code.ownCode) {
        std::string name = w(LabText::OwnCode);
        // An unnamed generator keeps the general wording for an own code, without a trailing
        // comma.
        if (!code.ownCodeName.empty())
            name += ", " + code.ownCodeName;
        return {
            { w(LabText::Code), name },
            { w(LabText::Length), std::to_string(code.n) },
            { "d min", std::to_string(code.dmin) },
            { w(LabText::CheckSymbols), std::to_string(code.nk) },
            { w(LabText::InformationSymbols), std::to_string(code.k) },
        };
    }
    return {
        { w(LabText::FieldDegree), std::to_string(code.m) },
        { w(LabText::Length), std::to_string(code.n) },
        { w(LabText::Corrects), std::to_string(code.t) },
        { "d min", std::to_string(code.dmin) },
        { w(LabText::CheckSymbols), std::to_string(code.nk) },
        { w(LabText::InformationSymbols), std::to_string(code.k) },
        { w(LabText::ExtraRoot), w(code.extraRoot ? LabText::Added : LabText::NotAdded) },
    };
}

// Builds the lines of the main part in their final order. Fields marked true hold a word of
// digits; labRecordCsv spaces these out and writes the others as they stand.
std::vector<LabField> labRecordFields(const LabRecord &record, const LabWording &words)
{
    const LabWording &w = words;
    LabCodeSizes sizes;
    sizes.m = record.m;
    sizes.n = record.n;
    sizes.t = record.t;
    sizes.dmin = record.dmin;
    sizes.nk = record.nk();
    sizes.k = record.k;
    sizes.extraRoot = record.extraRoot;
    sizes.ownCode = record.ownCode;
    sizes.ownCodeName = record.ownCodeName;
    // Whose it is first, so that the teacher knows the record at a glance;
    // then the variant, as the answer key's line of the same name, so that
    // the teacher finds the key's page at once.
    std::vector<LabField> fields{ { w(LabText::Student), record.student },
                                  { w(LabText::Group), record.group },
                                  { w(LabText::ExerciseTime), record.exerciseTime } };
    // A variant of 0 stands for none, and the line is left out.
    if (record.variant > 0)
        fields.push_back({ w(LabText::Variant), std::to_string(record.variant) });
    const std::vector<LabField> code = codeSizeFields(sizes, words);
    fields.insert(fields.end(), code.begin(), code.end());
    const std::pair<const char *, const BitString *> minimalFunctions[] = { { "m1(x)", &record.m1 },
                                                                            { "m3(x)", &record.m3 },
                                                                            { "m5(x)", &record.m5 } };
    // A function that is not part of the code is empty in the record, as labRecordOf copies m3
    // from t = 2 on and m5 from t = 3 on. With t = 2 the lines m1(x) and m3(x) appear and m5(x)
    // does not.
    for (const auto &[name, function] : minimalFunctions)
        if (!function->empty())
            fields.push_back({ name, *function, true });
    fields.push_back({ w(LabText::Generator), record.g, true });
    fields.push_back({ "g(x)", polynomialTerms(record.g) });
    fields.push_back({ w(LabText::Information), record.info, true });
    fields.push_back({ w(LabText::Sent), record.sent, true });
    fields.push_back({ w(LabText::Flipped), positionsText(record.flippedPositions, words) });
    fields.push_back({ w(LabText::Received), record.received, true });
    fields.push_back({ w(LabText::Remainder), record.decoderRemainder, true });
    fields.push_back({ w(LabText::Result),
                       w(record.verdict ? labText(*record.verdict) : LabText::DecodingUnfinished) });
    return fields;
}

// Each line depends on its own member being present, so a correction stopped halfway gives a
// shorter list. The algebraic and the coset-leader methods share the lines for the corrected word
// and the verdict.
std::vector<LabField> labCorrectionFields(const LabCorrection &correction, const LabWording &words)
{
    const LabWording &w = words;
    std::vector<LabField> fields;
    if (correction.cosetLeaders) {
        if (!correction.cosetSyndrome.empty())
            fields.push_back({ w(LabText::CosetSyndrome), correction.cosetSyndrome, true });
        if (!correction.cosetLeader.empty())
            fields.push_back({ w(LabText::CosetLeader), correction.cosetLeader, true });
    }
    for (std::size_t j = 0; j < correction.syndromes.size(); ++j) {
        // Appended rather than "S" + …: GCC 12 warns falsely (-Wrestrict) on that form.
        std::string name = "S";
        // The syndromes are numbered from 1 and the list from 0, so the first entry is named S1.
        name += std::to_string(j + 1);
        fields.push_back({ std::move(name), correction.syndromes[j] });
    }
    if (correction.locator)
        fields.push_back({ w(LabText::Locator), *correction.locator });
    if (correction.roots)
        fields.push_back({ w(LabText::LocatorRoots),
                           correction.roots->empty() ? w(LabText::None) : joined(*correction.roots) });
    if (correction.errors && correction.outcome) {
        std::string places;
        if (*correction.outcome == CorrectionOutcome::Corrected) {
            std::vector<std::string> each;
            for (const ErrorLocation &error : *correction.errors)
                each.push_back(std::to_string(error.position) + " (x^" + std::to_string(error.power)
                               + ")");
            places = joined(each);
        } else if (*correction.outcome == CorrectionOutcome::NoError) {
            places = w(LabText::None);
        } else {
            places = w(LabText::NotCorrectable);
        }
        fields.push_back({ w(LabText::ErrorPositions), places });
    }
    // Three cases are kept apart: an absent word was not reached and gives no line, an empty one
    // means that the word could not be corrected, and any other is written as digits.
    if (correction.corrected) {
        if (correction.corrected->empty())
            fields.push_back({ w(LabText::Corrected), w(LabText::NotCorrectable) });
        else
            fields.push_back({ w(LabText::Corrected), *correction.corrected, true });
    }
    if (correction.verdict)
        fields.push_back({ w(LabText::Correction), w(labText(*correction.verdict)) });
    return fields;
}

// Describes a run of a correcting decoder, finished or not. The presence of a comparison marks a
// finished run: without it the output so far is shown under another label, the correction is
// reported as unfinished and the function returns early.
std::vector<LabField> labCorrectingRunFields(const LabCorrectingRun &run, const LabWording &words)
{
    const LabWording &w = words;
    const auto clocks = [&w](const std::vector<int> &list) {
        std::vector<std::string> each;
        for (int clock : list)
            each.push_back(std::to_string(clock));
        return each.empty() ? w(LabText::None) : joined(each);
    };
    std::vector<LabField> fields;
    // Appended rather than "(" + …: GCC 12 warns falsely (-Wrestrict) on that form.
    std::string code = "(";
    code += std::to_string(run.n);
    code += ", ";
    code += std::to_string(run.k);
    // A positive b marks a burst-correcting code and takes precedence over t. A run with n = 21, k
    // = 15 and b = 2 reads "(21, 15), b = 2"; with b = 0 and t = 2, n = 15 and k = 7 it reads
    // "(15, 7), t = 2".
    code += run.b > 0 ? "), b = " : "), t = ";
    code += std::to_string(run.b > 0 ? run.b : run.t);
    fields.push_back({ w(LabText::Code), std::move(code) });
    fields.push_back({ w(LabText::Received), run.received, true });
    // The clocks made are set against the full run of 2n: after 9 clocks at n = 7 the field reads
    // "9 / 14".
    std::string made = std::to_string(run.clocks);
    made += " / ";
    made += std::to_string(2 * run.n);
    fields.push_back({ w(LabText::ClocksMade), std::move(made) });
    fields.push_back({ w(run.trapping ? LabText::GateFired : LabText::DetectorFired),
                       clocks(run.firedClocks) });
    // Unlike the clocks in the line above, which print as none when there are none, these get a
    // line just when there are some.
    if (!run.pastEndClocks.empty())
        fields.push_back({ w(LabText::FiredPastEnd), clocks(run.pastEndClocks) });
    if (!run.comparison) {
        if (!run.output.empty())
            fields.push_back({ w(LabText::DecoderOutput), run.output, true });
        fields.push_back({ w(LabText::Correction), w(LabText::DecodingUnfinished) });
        return fields;
    }
    fields.push_back({ w(LabText::Corrected), run.output, true });
    fields.push_back({ w(LabText::Correction), w(labText(run.comparison->verdict)) });
    fields.push_back({ w(LabText::DiffersFromSent), std::to_string(run.comparison->differences) });
    return fields;
}

// The order must match the cells labRecordCsv writes for each LabCorrectionRow; nothing else ties
// the two together.
std::vector<std::string> berlekampMasseyHeadings()
{
    return { "μ", "σ(x)", "d_μ", "l_μ", "2μ − l_μ" };
}

// The columns must keep the order and number that clockTableCells produces. With 4 stages the
// encoder has 9 columns (clock, input, feedback, switch, four stages, output) and the decoder 8,
// without the switch.
std::vector<std::string> clockTableHeadings(bool encoder, int stages, const LabWording &words)
{
    std::vector<std::string> headings{ words(LabText::Clock), words(LabText::Input),
                                       words(LabText::Feedback) };
    if (encoder)
        headings.push_back(words(LabText::Switch));
    for (int j = 0; j < stages; ++j)
        headings.push_back(stageHeading(j, words));
    headings.push_back(words(LabText::Output));
    return headings;
}

std::vector<std::string> clockTableCells(const ClockRow &row, bool encoder, const LabWording &words)
{
    std::vector<std::string> cells{ std::to_string(row.clock), symbolText(row.input),
                                    symbolText(row.feedback) };
    if (encoder)
        cells.push_back(switchText(row.switchPosition, words));
    // The number of cells comes from the row itself while the headings use the stage count passed
    // in, so both must agree or the output column shifts.
    for (int stage : row.stages)
        cells.push_back(symbolText(stage));
    cells.push_back(symbolText(row.output));
    return cells;
}

// Writes the whole record as one text: the main fields, the two clock tables, then the optional
// parts that are present. Each table starts after an empty line and repeats its own headings,
// since the parts differ in their number of columns.
std::string labRecordCsv(const LabRecord &record, const LabWording &words)
{
    // A byte order mark counts as one only at the very start of the text, so nothing may be
    // written ahead of it.
    std::string csv(kCsvByteOrderMark);
    appendLine(csv, { words(LabText::RecordTitle) });
    appendLine(csv, { words(LabText::Parameter), words(LabText::Value) });
    for (const LabField &field : labRecordFields(record, words))
        appendLine(csv, { field.name, field.digits ? spacedDigits(field.value) : field.value });
    appendClockTable(csv, LabText::EncoderTable, record.encoderClocks, true, record.nk(), words);
    appendClockTable(csv, LabText::DecoderTable, record.decoderClocks, false, record.nk(), words);
    if (record.correction) {
        csv += kCsvLineEnd;
        appendLine(csv, { words(LabText::CorrectionTitle) });
        appendLine(csv, { words(LabText::Parameter), words(LabText::Value) });
        for (const LabField &field : labCorrectionFields(*record.correction, words))
            appendLine(csv, { field.name, field.digits ? spacedDigits(field.value) : field.value });
        // Coset-leader correction fills no rows, and neither does an algebraic one before its
        // first row is shown; the table is then left out together with its title.
        if (!record.correction->rows.empty()) {
            csv += kCsvLineEnd;
            appendLine(csv, { words(LabText::BerlekampMasseyTable) });
            appendLine(csv, berlekampMasseyHeadings());
            for (const LabCorrectionRow &row : record.correction->rows)
                appendLine(csv,
                           { row.mu, row.sigma, row.discrepancy, row.length, row.twiceMuMinusLength });
        }
    }
    // The list holds pointers because an initializer list copies its elements, and copying the
    // runs is needless. So *run tells whether there is a run and **run is the run itself.
    for (const auto &[run, title] : { std::pair{ &record.meggitt, LabText::MeggittTitle },
                                      std::pair{ &record.trapping, LabText::TrappingTitle } }) {
        if (!*run)
            continue;
        csv += kCsvLineEnd;
        appendLine(csv, { words(title) });
        appendLine(csv, { words(LabText::Parameter), words(LabText::Value) });
        for (const LabField &field : labCorrectingRunFields(**run, words))
            appendLine(csv, { field.name, field.digits ? spacedDigits(field.value) : field.value });
        if (!(*run)->practice.empty()) {
            csv += kCsvLineEnd;
            appendLine(csv, { words(LabText::CorrectingPracticeTable) });
            appendLine(csv, practiceScoreHeadings(words));
            for (const auto &[kind, tally] : (*run)->practice)
                appendLine(csv, practiceTallyCells(words(labText(kind)), tally));
        }
    }
    if (record.practice)
        csv += practiceScoreCsv(*record.practice, words);
    return csv;
}

// Quotes a field that contains a comma, a double quote or a line break, and doubles the quotes
// inside it: a"b becomes "a""b". Other text, the empty one included, is returned unchanged.
std::string csvField(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (char symbol : text) {
        if (symbol == '"')
            quoted += '"';
        quoted += symbol;
    }
    quoted += '"';
    return quoted;
}

std::string csvLine(const std::vector<std::string> &fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The comma goes before each field but the first, judged by the index and not by whether
        // the line is still empty: an empty first field must still be followed by its comma, or
        // the columns would shift left.
        if (i > 0)
            line += ',';
        line += csvField(fields[i]);
    }
    line += kCsvLineEnd;
    return line;
}

// Puts a space between symbols, so "0011" becomes "0 0 1 1". A spreadsheet would read the unspaced
// word as a number and drop its leading zeros.
std::string spacedDigits(std::string_view digits)
{
    std::string text;
    for (char symbol : digits) {
        if (!text.empty())
            text += ' ';
        text += symbol;
    }
    return text;
}
