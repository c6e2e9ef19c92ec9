// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame/exercise_session.h"

#include <utility>

#include "frame/background_task.h"

// Keeps one exercise (code, information, sent and received word) and drives the runs made on it:
// encoder, decoder, correction walk and the two correcting circuits. A change goes into m_exercise
// or an engine first, then the practice and score state follows, and a signal goes out last, so a
// listener finds the state complete. The session listens to its own signals too: the constructor
// connects them before an outside view can, and Qt calls slots in the order of connection. A
// changed code or word thereby ends the correction and the correcting circuits, while steps in
// either direction move the division practice along.
ExerciseSession::ExerciseSession(QObject *parent) : QObject(parent)
{
    followExerciseForCorrection();
    followRunsForDivisionPractice();
    followExerciseForMeggitt();
}

// The own code is dropped and the score begun afresh before exerciseRestarted goes out. The
// variant is imposed after that, so codeChanged and informationEntered may follow, each only where
// the variant differs from what the new exercise already holds.
void ExerciseSession::restart()
{
    startNewExercise(m_exercise);
    m_ownCode.reset();
    m_encoderCurrent = false;
    m_decoderCurrent = false;
    startScore();
    emit exerciseRestarted();
    // Every exercise of a variant is the variant's from its start, whichever
    // window is shown or activated next.
    imposeVariant();
}

// Replaces the exercise in one assignment. Unlike restart(), it does not impose the variant, so
// the code and words stand exactly as passed in.
void ExerciseSession::takeUp(const Exercise &exercise)
{
    m_exercise = exercise;
    m_encoderCurrent = false;
    m_decoderCurrent = false;
    startScore();
    emit exerciseRestarted();
}

void ExerciseSession::startScore()
{
    m_score = PracticeScore{};
    // Two clocks on purpose: elapsed time is measured on the steady one, which a change of the
    // system time cannot move, and the other gives the calendar time of the start.
    m_exerciseStart = std::chrono::steady_clock::now();
    m_exerciseBegan = std::chrono::system_clock::now();
    // The sets of steps already scored belong to the old score; left in place, they would keep the
    // same steps from counting in the new one.
    for (Run run : { Run::Encoder, Run::Decoder, Run::Correcting, Run::Trapping })
        forgetScoredSteps(run);
    emit scoreChanged();
}

void ExerciseSession::nameStudent(Student student)
{
    m_student = std::move(student);
    emit studentNamed();
}

// The common end of a change of code. `before` must be a copy taken ahead of the change, because
// the comparison with it decides whether anything is announced. Picking the value already set
// therefore emits nothing and leaves the correction and the correcting circuits running; a real
// change marks both runs as out of date first.
void ExerciseSession::settleCode(const CodeState &before)
{
    CodeCatalogue::derive(m_exercise.code);
    if (m_exercise.code == before)
        return;
    m_encoderCurrent = false;
    m_decoderCurrent = false;
    emit codeChanged();
}

void ExerciseSession::chooseVariant(std::optional<Variant> variant)
{
    // A variant is a code of the catalogue: the own code goes.
    if (variant)
        dropOwnCode();
    // The variant is only stored here; the exercise takes its code and information when restart()
    // or beginCodeSetup() next calls imposeVariant().
    m_variant = std::move(variant);
    emit variantChanged();
}

// The sent word with the variant's error laid over it, bit by bit: sent 1011010 with error 0000100
// gives 1011110. There is a result only if the sent word has the error's length and begins with
// the variant's information; a word encoded from anything else gets no error from the variant.
std::optional<BitString> ExerciseSession::variantReceivedWord() const
{
    if (!m_variant)
        return std::nullopt;
    const BitString &sent = m_exercise.sent;
    if (sent.size() != m_variant->error.size()
        || sent.substr(0, m_variant->info.size()) != m_variant->info)
        return std::nullopt;
    BitString received = sent;
    for (std::size_t i = 0; i < received.size(); ++i)
        if (m_variant->error[i] == '1')
            received[i] = received[i] == '1' ? '0' : '1';
    return received;
}

// Makes the exercise's code and information the variant's and returns whether there is a variant,
// not whether anything changed. Calling it again is harmless: settleCode() and the comparison of
// the information keep an exercise that already matches from emitting signals.
bool ExerciseSession::imposeVariant()
{
    if (!m_variant)
        return false;
    const CodeState before = m_exercise.code;
    // Built from a blank state, keeping only m1, m3 and m5. The extra root is set by a toggle, so
    // toggling the current code instead would take the root away on every second call.
    CodeState code;
    code.m1 = before.m1;
    code.m3 = before.m3;
    code.m5 = before.m5;
    CodeCatalogue::selectM(code, m_variant->m);
    CodeCatalogue::selectT(code, m_variant->t);
    CodeCatalogue::derive(code);
    if (m_variant->extraRoot)
        CodeCatalogue::toggleExtraRoot(code);
    m_exercise.code = code;
    settleCode(before);
    // Passes the guard in enterInformation(), since it is the variant's own information, and emits
    // choiceRefused for nothing.
    if (m_exercise.info != m_variant->info)
        enterInformation(m_variant->info);
    return true;
}

void ExerciseSession::beginCodeSetup()
{
    if (imposeVariant())
        return;
    const CodeState before = m_exercise.code;
    CodeCatalogue::forceSmallField(m_exercise.code, true);
    settleCode(before);
}

// A pick of m or t goes back to the catalogue, from a code with no m or t.
void ExerciseSession::dropOwnCode()
{
    // Without an own code this does nothing, so the pickers can call it ahead of each pick without
    // losing the exercise.
    if (!m_ownCode)
        return;
    m_ownCode.reset();
    startNewExercise(m_exercise);
}

// With a variant, a pick of its own value changes nothing and any other is
// refused; closing a picker keeps the variant's code, extra root included.
PickerValues ExerciseSession::pickM(int m)
{
    if (m_variant) {
        if (m != m_variant->m)
            emit choiceRefused();
        return { m_exercise.code.m, m_exercise.code.n };
    }
    // Copied before dropOwnCode(), which may replace the whole exercise. settleCode() then
    // compares the picked code with the one the student had, own code included.
    const CodeState before = m_exercise.code;
    dropOwnCode();
    // The leading :: reaches the free function; plain pickM would find this member, which hides
    // it.
    const PickerValues shown = ::pickM(m_exercise.code, m);
    settleCode(before);
    return shown;
}

PickerValues ExerciseSession::pickT(int t)
{
    if (m_variant) {
        if (t != m_variant->t)
            emit choiceRefused();
        return { m_exercise.code.t, m_exercise.code.dmin };
    }
    const CodeState before = m_exercise.code;
    dropOwnCode();
    const PickerValues shown = ::pickT(m_exercise.code, t);
    settleCode(before);
    return shown;
}

// A picker closed without a pick leaves a code of one's own as it is.
void ExerciseSession::closeMPicker(PickerValues shown)
{
    if (m_ownCode || m_variant)
        return;
    const CodeState before = m_exercise.code;
    ::closeMPicker(m_exercise.code, shown);
    settleCode(before);
}

void ExerciseSession::closeTPicker(PickerValues shown)
{
    if (m_ownCode || m_variant)
        return;
    const CodeState before = m_exercise.code;
    ::closeTPicker(m_exercise.code, shown);
    settleCode(before);
}

ToggleOutcome ExerciseSession::toggleExtraRoot()
{
    if (m_variant) {
        emit choiceRefused();
        return ToggleOutcome::Refused;
    }
    const CodeState before = m_exercise.code;
    const ToggleOutcome outcome = CodeCatalogue::toggleExtraRoot(m_exercise.code);
    settleCode(before);
    return outcome;
}

// Only the encoder's run goes out of date: the decoder works on the sent word, which new
// information does not touch. With a variant, other information is refused and the old kept.
void ExerciseSession::enterInformation(BitString info)
{
    if (m_variant && info != m_variant->info) {
        emit choiceRefused();
        return;
    }
    m_exercise.info = std::move(info);
    m_encoderCurrent = false;
    emit informationEntered();
}

// Loads the encoder with the information and g(x), and returns the engine's message if it refuses
// them. The refusal is also kept in m_encoderRefusal, where followPrediction() looks before asking
// for a step. Scored steps are forgotten before encodingStarted, on which the division practice
// begins again.
std::optional<std::string> ExerciseSession::startEncoding()
{
    std::optional<std::string> error = m_encoder.reset(m_exercise.info, m_exercise.code.g);
    m_encoderCurrent = !error;
    m_encoderRefusal = error;
    forgetScoredSteps(Run::Encoder);
    followPrediction(Run::Encoder);
    emit encodingStarted();
    return error;
}

void ExerciseSession::stepEncoder()
{
    m_encoder.step();
    followPrediction(Run::Encoder);
    emit encoderStepped();
}

void ExerciseSession::pushRemainder()
{
    m_encoder.pushRemainder();
    followPrediction(Run::Encoder);
    emit encoderStepped();
}

// leavePrediction() has to come before the engine moves: it settles the step being asked now, and
// followPrediction() afterwards replaces that step with the one for the earlier state.
void ExerciseSession::stepEncoderBack()
{
    if (m_encoder.history().empty())
        return;
    leavePrediction(Run::Encoder);
    m_encoder.stepBack();
    followPrediction(Run::Encoder);
    emit encoderStepped();
}

void ExerciseSession::sendWord()
{
    m_exercise.sent = m_encoder.lineText();
    emit wordSent();
}

bool ExerciseSession::startDecoding()
{
    // The engine's reset() gives something back when it refuses, hence the negation.
    const bool started = !m_decoder.reset(m_exercise.sent, m_exercise.code.g);
    // A variant's word arrives with the variant's error; the error window
    // shows it set and lets the student change it before the first step.
    if (const std::optional<BitString> received = variantReceivedWord(); started && received)
        m_decoder.setReceivedWord(*received);
    // Taken from the engine after the variant's error is set, so the exercise records the word the
    // decoder will really divide.
    receive(m_exercise, m_decoder.receivedWord());
    m_exercise.remainder.clear();
    // An empty word is a run that is over before it starts.
    if (started && m_decoder.phase() == DecoderEngine::Phase::Finished)
        finishDecoding(m_exercise, decoderStages());
    // The two flags part later: a change of code clears m_decoderCurrent, but m_decoderLoaded
    // stays, and predictions go on for the run already in the engine.
    m_decoderCurrent = started;
    m_decoderLoaded = started;
    forgetScoredSteps(Run::Decoder);
    followPrediction(Run::Decoder);
    emit decodingStarted();
    return started;
}

// A word the engine refuses changes nothing and emits nothing. An accepted one makes a different
// run, so its steps can be scored anew, and errorsSet restarts the division and ends the
// correction.
void ExerciseSession::setErrors(const BitString &received)
{
    if (m_decoder.setReceivedWord(received))
        return;
    receive(m_exercise, m_decoder.receivedWord());
    forgetScoredSteps(Run::Decoder);
    followPrediction(Run::Decoder);
    emit errorsSet();
}

DecoderEngine::StepResult ExerciseSession::stepDecoder()
{
    const DecoderEngine::StepResult result = m_decoder.step();
    // The remainder is written into the exercise before decoderStepped, so a view told of the last
    // step can read it there.
    if (result.finished)
        finishDecoding(m_exercise, decoderStages());
    followPrediction(Run::Decoder);
    emit decoderStepped();
    return result;
}

void ExerciseSession::stepDecoderBack()
{
    if (m_decoder.history().empty())
        return;
    // Read before stepBack(), which takes the engine out of the Finished phase; afterwards there
    // would be no telling that a remainder has to be cleared.
    const bool finished = m_decoder.phase() == DecoderEngine::Phase::Finished;
    leavePrediction(Run::Decoder);
    m_decoder.stepBack();
    // The remainder is the finished run's.
    if (finished)
        m_exercise.remainder.clear();
    followPrediction(Run::Decoder);
    emit decoderStepped();
}

// The first n-k cells as text, cell 0 leftmost: cells 1, 0, 1 give "101". Any value but 0 counts
// as 1.
BitString ExerciseSession::decoderStages() const
{
    BitString stages;
    for (int j = 0; j < m_decoder.nk(); ++j)
        stages += m_decoder.cells()[j] != 0 ? '1' : '0';
    return stages;
}

// Refused with choiceRefused when a variant is set; a code that ownCodeState() cannot turn into a
// state returns false without a signal. In both cases the exercise is untouched, because the state
// is worked out before anything is overwritten.
bool ExerciseSession::chooseOwnCode(const OwnCode &code)
{
    if (m_variant) {
        emit choiceRefused();
        return false;
    }
    const std::optional<CodeState> state = ownCodeState(code);
    if (!state)
        return false;
    startNewExercise(m_exercise);
    // Set after startNewExercise(), which works on the same m_exercise. codeChanged then goes out
    // without the comparison settleCode() makes, so choosing the same code again still starts a
    // new exercise and score.
    m_exercise.code = *state;
    m_ownCode = code;
    m_encoderCurrent = false;
    m_decoderCurrent = false;
    startScore();
    emit codeChanged();
    return true;
}

void ExerciseSession::leaveOwnCode()
{
    if (m_ownCode)
        restart();
}

void ExerciseSession::setPracticeMode(bool on)
{
    if (m_practiceMode == on)
        return;
    // Must be set before the next two lines: followPrediction() and followDivision() both read it.
    // Switched off, the predictions are withdrawn; switched on, each run is asked for the step it
    // has reached.
    m_practiceMode = on;
    followPredictions();
    emit practiceModeChanged(on);
}

void ExerciseSession::recordCheck(StepKind kind, CheckVerdict verdict)
{
    m_score.record(kind, verdict);
    noteScoreChanged();
}

void ExerciseSession::recordReveal(StepKind kind)
{
    m_score.reveal(kind);
    noteScoreChanged();
}

// The time is taken only when something is scored, so the score's elapsed time runs to the last
// check or reveal and not to the present moment.
void ExerciseSession::noteScoreChanged()
{
    m_score.setElapsed(std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - m_exerciseStart));
    emit scoreChanged();
}

// --- The correction of the received word ----------------------------------------

namespace {

// Up to this many check symbols the table of coset leaders (2^14 syndromes)
// is built in a millisecond or so; the largest, 2^20, takes a fifth of a
// second.
constexpr int kQuickCheckSymbols = 14;

// A null pointer stands for a code CosetDecoder::create() makes no table for. The table is const
// and shared, so the session can keep it for reuse while a walk holds it too.
std::shared_ptr<const CosetDecoder> buildCosetTable(const OwnCode &code)
{
    std::optional<CosetDecoder> table = CosetDecoder::create(code.g, code.n);
    return table ? std::make_shared<const CosetDecoder>(std::move(*table)) : nullptr;
}

} // namespace

void ExerciseSession::followExerciseForCorrection()
{
    m_cosetWork = new BackgroundTask(this);
    // One loop can connect these signals because they share a signature. Each means that the code
    // or the received word may no longer be the one the walk was built on.
    for (auto changed : { &ExerciseSession::codeChanged, &ExerciseSession::wordSent,
                          &ExerciseSession::decodingStarted, &ExerciseSession::errorsSet,
                          &ExerciseSession::exerciseRestarted })
        connect(this, changed, this, &ExerciseSession::endCorrection);
    connect(this, &ExerciseSession::practiceModeChanged, this, [this](bool on) {
        if (!m_correction)
            return;
        m_correction->setPractice(on);
        emit correctionChanged();
    });
}

// Several of these signals can come from one action, such as a restart that also changes the code;
// the guard makes correctionChanged go out just once.
void ExerciseSession::endCorrection()
{
    if (!m_correction)
        return;
    m_correction.reset();
    emit correctionChanged();
}

void ExerciseSession::beginCorrection()
{
    if (m_correction)
        return;
    m_correction.emplace(m_exercise, m_ownCode, m_practiceMode);
    // Before the signal, so that a table at hand or quick to build is already in the walk when the
    // views first see it.
    supplyCosetTable();
    emit correctionChanged();
}

// Needs a correction in progress. It tries the cheapest way first: the table kept from last time,
// then a small one built on the spot, then a build in the background, for which the walk has to
// wait. A table is kept together with its code, and a null result is kept as well, so a code
// without a table is not tried again.
void ExerciseSession::supplyCosetTable()
{
    const std::optional<OwnCode> wanted = m_correction->tableWanted();
    if (!wanted) {
        // A walk that needs no table ends the building of one it no longer waits for.
        if (m_correction->method() == CorrectionWalk::Method::CosetLeaders) {
            m_cosetWork->cancel();
            m_cosetBuilding.reset();
        }
        return;
    }
    if (m_cosetTableOf == wanted) {
        m_correction->takeCosetTable(*wanted, m_cosetTable);
        return;
    }
    // With 14 check symbols there are 16384 syndromes and the caller waits for the table; from 15
    // on it is built in the background. An unfinished build is cancelled first, since its delivery
    // would put another code's table into m_cosetTable.
    if (m_correction->code().nk <= kQuickCheckSymbols) {
        m_cosetWork->cancel();
        m_cosetBuilding.reset();
        m_cosetTable = buildCosetTable(*wanted);
        m_cosetTableOf = wanted;
        m_correction->takeCosetTable(*wanted, m_cosetTable);
        return;
    }
    // The table wanted is already being built; starting again would throw that work away.
    if (m_cosetBuilding == wanted && m_cosetWork->isRunning())
        return;
    m_cosetBuilding = wanted;
    // The build uses only its own copy of the code. Members of the session are written in the
    // returned closure alone, not while the table is being computed.
    m_cosetWork->start([this, code = *wanted]() -> BackgroundTask::Delivery {
        std::shared_ptr<const CosetDecoder> built = buildCosetTable(code);
        return [this, code, built] {
            m_cosetBuilding.reset();
            m_cosetTable = built;
            m_cosetTableOf = code;
            // By delivery the walk may have ended or another may have begun on a different code,
            // so it is asked again what it wants. The table is kept either way, for the next walk
            // on this code.
            if (m_correction && m_correction->tableWanted() == code) {
                m_correction->takeCosetTable(code, built);
                emit correctionChanged();
            }
        };
    });
}

void ExerciseSession::stepCorrection()
{
    if (!m_correction || !m_correction->canStep())
        return;
    m_correction->step();
    emit correctionChanged();
}

void ExerciseSession::showAllCorrectionSteps()
{
    if (!m_correction || !m_correction->canStep())
        return;
    m_correction->showAllSteps();
    emit correctionChanged();
}

void ExerciseSession::restartCorrection()
{
    if (!m_correction)
        return;
    m_correction->restart();
    emit correctionChanged();
}

std::optional<CheckResult> ExerciseSession::checkCorrectionStep(const std::vector<std::string> &fields)
{
    if (!m_correction || !m_correction->practising()
        || m_correction->stage() == CorrectionWalk::Stage::Done)
        return std::nullopt;
    // Read before check(), as a right answer can move the walk to its next stage and the score
    // would go to the wrong kind of step.
    const StepKind kind = m_correction->stageKind();
    const CheckResult result = m_correction->check(fields);
    // An answer that cannot be read is returned to the caller but costs the student nothing.
    if (result.verdict != CheckVerdict::Malformed)
        recordCheck(kind, result.verdict);
    if (result.right())
        emit correctionChanged();
    return result;
}

void ExerciseSession::revealCorrectionStep()
{
    if (!m_correction || !m_correction->practising()
        || m_correction->stage() == CorrectionWalk::Stage::Done)
        return;
    // Scored before reveal(), while stageKind() still names the step being given away.
    recordReveal(m_correction->stageKind());
    m_correction->reveal();
    emit correctionChanged();
}

// --- The division practice ------------------------------------------------------

void ExerciseSession::followRunsForDivisionPractice()
{
    // The division practice follows the runs before any view is told of them.
    connect(this, &ExerciseSession::encodingStarted, this,
            [this] { followDivision(Run::Encoder, true); });
    connect(this, &ExerciseSession::encoderStepped, this,
            [this] { followDivision(Run::Encoder, false); });
    for (auto started : { &ExerciseSession::decodingStarted, &ExerciseSession::errorsSet })
        connect(this, started, this, [this] { followDivision(Run::Decoder, true); });
    connect(this, &ExerciseSession::decoderStepped, this,
            [this] { followDivision(Run::Decoder, false); });
    // Switching on goes through followDivision() with `runStarted` false: the run may be half
    // done, and the practice takes it up at the clock it has reached.
    connect(this, &ExerciseSession::practiceModeChanged, this, [this](bool on) {
        if (!on) {
            stopDivisionPractice();
            return;
        }
        for (Run run : { Run::Encoder, Run::Decoder })
            followDivision(run, false);
    });
    // The circuits' windows close with the exercise; the step asked of their
    // runs is no step of the new one.
    connect(this, &ExerciseSession::exerciseRestarted, this, &ExerciseSession::stopDivisionPractice);
}

namespace {

// The clocks a run has made: the last half-step that was not only an input.
int clocksMade(const std::vector<HalfStepRecord> &history)
{
    for (auto record = history.rbegin(); record != history.rend(); ++record)
        if (record->kind != HalfStepRecord::Kind::Input)
            return record->clock;
    return 0;
}

} // namespace

// Brings the division practice of the encoder or the decoder level with its run, after a start, a
// step or a step back. Leaving a step after a wrong try counts as a reveal, so pressing on does
// not avoid the score.
void ExerciseSession::followDivision(Run run, bool runStarted)
{
    const bool encoder = run == Run::Encoder;
    LongDivision &division = m_divisions[index(run)];
    // Done even with practice off. When it is switched on in mid-run, the division of that run is
    // already here.
    if (runStarted)
        division = encoder ? encoderDivision(m_encoder.information(), m_encoder.generator())
                           : decoderDivision(m_decoder.receivedWord(), m_decoder.generator());
    if (!m_practiceMode)
        return;
    DivisionPractice &practice = m_divisionPractices[index(run)];
    const int clocks = clocksMade(encoder ? m_encoder.history() : m_decoder.history());
    // Stage and clock are noted before the practice moves, both to know which step was left and to
    // emit the signal only if the question has really changed.
    const DivisionPractice::Stage stage = practice.stage();
    const int asked = practice.nextClock();
    const DivisionPractice::Left left =
            runStarted ? practice.restart(division, clocks) : practice.follow(division, clocks);
    // A score begun afresh since (a new exercise) has no wrong try of it. A
    // step scored before a step back asked it again is not scored again.
    std::set<int> &scored = m_scoredDivisionSteps[index(run)];
    if (left == DivisionPractice::Left::AfterWrongTry && !scored.contains(asked)
        && m_score.stepMissed(StepKind::Division)) {
        recordReveal(StepKind::Division);
        // A run begun again has none of its steps scored.
        if (!runStarted)
            scored.insert(asked);
    }
    if (runStarted || practice.stage() != stage || practice.nextClock() != asked)
        emit divisionPracticeChanged(run);
}

void ExerciseSession::stopDivisionPractice()
{
    for (Run run : { Run::Encoder, Run::Decoder }) {
        DivisionPractice &practice = m_divisionPractices[index(run)];
        if (practice.stage() == DivisionPractice::Stage::Off)
            continue;
        practice.stop();
        emit divisionPracticeChanged(run);
    }
}

CheckResult ExerciseSession::checkDivisionStep(Run run, std::string_view remainder,
                                               std::string_view quotient)
{
    DivisionPractice &practice = m_divisionPractices[index(run)];
    // Stage and clock are read before check(), which may change them. An answer given while no
    // step is asked, or one that cannot be read, is returned unscored.
    const DivisionPractice::Stage stage = practice.stage();
    const int clock = practice.askedClock();
    const CheckResult result = practice.check(remainder, quotient);
    if (stage != DivisionPractice::Stage::Asked || result.verdict == CheckVerdict::Malformed)
        return result;
    std::set<int> &scored = m_scoredDivisionSteps[index(run)];
    // A clock joins the set only on a right answer, so each wrong try before it is recorded.
    // Example: at clock 3 a wrong and then a right answer are both scored; after a step back,
    // clock 3 can be answered again but no longer counts.
    if (!scored.contains(clock)) {
        recordCheck(StepKind::Division, result.verdict);
        if (result.right())
            scored.insert(clock);
    }
    emit divisionPracticeChanged(run);
    return result;
}

void ExerciseSession::revealDivisionStep(Run run)
{
    DivisionPractice &practice = m_divisionPractices[index(run)];
    const int clock = practice.askedClock();
    if (!practice.reveal())
        return;
    // insert() reports whether the clock was new, so a step already scored can be shown again
    // without a second entry.
    if (m_scoredDivisionSteps[index(run)].insert(clock).second)
        recordReveal(StepKind::Division);
    emit divisionPracticeChanged(run);
}

bool ExerciseSession::divisionStepScored(Run run) const
{
    const int clock = m_divisionPractices[index(run)].askedClock();
    return clock >= 0 && m_scoredDivisionSteps[index(run)].contains(clock);
}

// With a variant the picker opens on the current code's values, without asking the free function,
// which may have none to give.
std::optional<PickerValues> ExerciseSession::mPickerOpening() const
{
    if (m_variant)
        return PickerValues{ code().m, code().n };
    return ::mPickerOpening(code());
}

std::optional<PickerValues> ExerciseSession::tPickerOpening() const
{
    if (m_variant)
        return PickerValues{ code().t, code().dmin };
    return ::tPickerOpening(code());
}

void ExerciseSession::followPredictions()
{
    followPrediction(Run::Encoder);
    followPrediction(Run::Decoder);
    followPrediction(Run::Correcting);
    followPrediction(Run::Trapping);
}

void ExerciseSession::followPrediction(Run run)
{
    // A run goes on on the code it was loaded with, even where the student
    // has chosen another since; a start that was refused left no run to predict.
    std::optional<RegisterPrediction> next;
    if (m_practiceMode && run == Run::Encoder && !m_encoderRefusal)
        next = nextEncoderPrediction(m_encoder);
    else if (m_practiceMode && run == Run::Decoder && m_decoderLoaded)
        next = nextDecoderPrediction(m_decoder);
    else if (m_practiceMode && run == Run::Correcting && meggitt())
        next = nextCorrectingPrediction(m_meggitt);
    else if (m_practiceMode && run == Run::Trapping && trapping())
        next = nextCorrectingPrediction(m_trapping);
    // An empty `next` withdraws the question; this is how switching practice off or losing the run
    // reaches the practice.
    predictionOf(run).follow(std::move(next));
}

const PredictionPractice &ExerciseSession::prediction(Run run) const
{
    return m_predictions[static_cast<std::size_t>(run)];
}

PredictionPractice &ExerciseSession::predictionOf(Run run)
{
    return m_predictions[static_cast<std::size_t>(run)];
}

// Steps are told apart by the number of half-steps made before them. A step back leads to the same
// number again, so a prediction settled at 4 half-steps is asked again there but not scored. A
// step must be being asked, since step() is dereferenced unchecked.
bool ExerciseSession::scoresPrediction(Run run) const
{
    return !m_predictionsEnded[predictionIndex(run)].contains(prediction(run).step()->halfSteps);
}

// Call it while the settled step is still the one asked: its number is read from the practice,
// which moves on as soon as the run does.
void ExerciseSession::notePredictionEnded(Run run)
{
    m_predictionsEnded[predictionIndex(run)].insert(prediction(run).step()->halfSteps);
    m_missedPrediction[predictionIndex(run)].reset();
}

void ExerciseSession::predictStage(Run run, int stage, int value)
{
    if (predictionOf(run).setStage(stage, value))
        emit predictionChanged(run);
}

void ExerciseSession::flipPredictedStage(Run run, int stage)
{
    if (predictionOf(run).flipStage(stage))
        emit predictionChanged(run);
}

void ExerciseSession::predictOutput(Run run, int value)
{
    if (predictionOf(run).setOutput(value))
        emit predictionChanged(run);
}

void ExerciseSession::flipPredictedOutput(Run run)
{
    if (predictionOf(run).flipOutput())
        emit predictionChanged(run);
}

// A wrong answer is scored and remembered in m_missedPrediction, and the step stays asked. A right
// one makes the run take the step itself, and the views hear of it through the run's own signal
// instead of predictionChanged.
void ExerciseSession::checkPrediction(Run run)
{
    PredictionPractice &prediction = predictionOf(run);
    if (!prediction.asking())
        return;
    // Kind, number and right to score are all taken before check() and before the run moves on,
    // after which step() would describe the next question.
    const StepKind kind = prediction.step()->kind;
    const bool scored = scoresPrediction(run);
    const int step = prediction.step()->halfSteps;
    const std::optional<CheckResult> result = prediction.check();
    if (scored) {
        recordCheck(kind, result->verdict);
        if (result->verdict == CheckVerdict::Wrong)
            m_missedPrediction[predictionIndex(run)] = step;
    }
    if (result->right()) {
        notePredictionEnded(run);
        takePredictedStep(run, kind);
    } else {
        emit predictionChanged(run);
    }
}

void ExerciseSession::revealPrediction(Run run)
{
    PredictionPractice &prediction = predictionOf(run);
    if (!prediction.asking())
        return;
    const StepKind kind = prediction.step()->kind;
    if (scoresPrediction(run))
        recordReveal(kind);
    // Marked as ended after the score is decided and before the step is taken: any earlier and the
    // reveal would not count, any later and the next step would be marked instead.
    notePredictionEnded(run);
    prediction.reveal();
    takePredictedStep(run, kind);
}

bool ExerciseSession::predictionScored(Run run) const
{
    return prediction(run).asking() && !scoresPrediction(run);
}

// Called before a step back. A question answered wrongly and then abandoned counts as revealed:
// missed at 6 half-steps and stepped back from, it is recorded once, and 6 joins the ended steps.
// The comparison of numbers makes sure the miss belongs to the question now being asked.
void ExerciseSession::leavePrediction(Run run)
{
    std::optional<int> &missed = m_missedPrediction[predictionIndex(run)];
    const PredictionPractice &asked = prediction(run);
    if (missed && asked.asking() && asked.step()->halfSteps == *missed) {
        // A score begun afresh since has no wrong try of it.
        if (m_score.stepMissed(asked.step()->kind))
            recordReveal(asked.step()->kind);
        notePredictionEnded(run);
    }
    missed.reset();
}

void ExerciseSession::forgetScoredSteps(Run run)
{
    m_predictionsEnded[predictionIndex(run)].clear();
    m_missedPrediction[predictionIndex(run)].reset();
    // The correcting circuits have no division practice, so index() is used for the encoder and
    // the decoder only.
    if (run == Run::Encoder || run == Run::Decoder)
        m_scoredDivisionSteps[index(run)].clear();
}

// Goes through the same methods as a press of the button, so the next prediction and the signals
// follow in the usual way. Only the encoder needs `kind`, to tell pushing the remainder from an
// ordinary step.
void ExerciseSession::takePredictedStep(Run run, StepKind kind)
{
    if (run == Run::Correcting)
        stepMeggitt();
    else if (run == Run::Trapping)
        stepTrapping();
    else if (run == Run::Decoder)
        stepDecoder();
    else if (kind == StepKind::RemainderPush)
        pushRemainder();
    else
        stepEncoder();
}

// --- The correcting circuit (the Meggitt decoder) ----------------------------------

void ExerciseSession::followExerciseForMeggitt()
{
    for (auto changed : { &ExerciseSession::codeChanged, &ExerciseSession::wordSent,
                          &ExerciseSession::decodingStarted, &ExerciseSession::errorsSet,
                          &ExerciseSession::exerciseRestarted })
        connect(this, changed, this, &ExerciseSession::endMeggitt);
}

// Ends both correcting circuits, which share the one flag. Both engines are blank before the first
// signal, so a view told of one cannot find the other still on the old word.
void ExerciseSession::endMeggitt()
{
    if (!m_meggittBegun)
        return;
    m_meggittBegun = false;
    m_meggitt = MeggittEngine{};
    followPrediction(Run::Correcting);
    m_trapping = TrappingEngine{};
    followPrediction(Run::Trapping);
    emit meggittChanged();
    emit trappingChanged();
}

// Starts both correcting circuits on the received word, once until endMeggitt() clears the flag.
// The flag is set even if no circuit exists or the word is refused, so further calls do not try
// again.
void ExerciseSession::beginMeggitt()
{
    if (m_meggittBegun)
        return;
    // The result of create() is kept with its code, a failed one too. A new word on the same code
    // gets a new run but not a new circuit.
    if (m_meggittCircuitOf != m_exercise.code) {
        m_meggittCreation = MeggittCircuit::create(m_exercise.code);
        m_meggittCircuitOf = m_exercise.code;
    }
    m_meggitt = MeggittEngine{};
    if (m_meggittCreation.circuit && m_meggitt.reset(m_meggittCreation.circuit, m_exercise.received))
        // A word the circuit cannot take (none received yet): no run.
        m_meggitt = MeggittEngine{};
    beginTrapping();
    m_meggittBegun = true;
    forgetScoredSteps(Run::Correcting);
    followPrediction(Run::Correcting);
    followPrediction(Run::Trapping);
    emit meggittChanged();
    emit trappingChanged();
}

void ExerciseSession::stepMeggitt()
{
    pressCorrecting(Run::Correcting, [](CorrectingEngine &engine) { engine.step(); });
}

void ExerciseSession::clockMeggitt()
{
    pressCorrecting(Run::Correcting, [](CorrectingEngine &engine) { engine.stepClock(); });
}

void ExerciseSession::runMeggittToEnd()
{
    pressCorrecting(Run::Correcting, [](CorrectingEngine &engine) { engine.runToEnd(); });
}

void ExerciseSession::stepMeggittBack()
{
    stepCorrectingBack(Run::Correcting);
}

// The run of either correcting circuit, while it has one: Run::Correcting
// (the Meggitt decoder) or Run::Trapping.
CorrectingEngine *ExerciseSession::correctingRun(Run run)
{
    if (run == Run::Trapping)
        return trapping() ? &m_trapping : nullptr;
    return meggitt() ? &m_meggitt : nullptr;
}

// A press of a correcting circuit whose run has not ended: the press, then
// its practice followed and its views told.
void ExerciseSession::pressCorrecting(Run run, void (*press)(CorrectingEngine &))
{
    CorrectingEngine *engine = correctingRun(run);
    if (!engine || engine->phase() == CorrectingEngine::Phase::Finished)
        return;
    press(*engine);
    followPrediction(run);
    tellCorrectingViews(run);
}

void ExerciseSession::stepCorrectingBack(Run run)
{
    CorrectingEngine *engine = correctingRun(run);
    if (!engine || engine->stepCount() == 0)
        return;
    // As with the encoder, the abandoned question is settled before the engine moves back.
    leavePrediction(run);
    engine->stepBack();
    followPrediction(run);
    tellCorrectingViews(run);
}

void ExerciseSession::tellCorrectingViews(Run run)
{
    if (run == Run::Trapping)
        emit trappingChanged();
    else
        emit meggittChanged();
}

// --- The error trap ----------------------------------------------------------------

void ExerciseSession::beginTrapping()
{
    if (m_trappingCircuitOf != m_exercise.code) {
        m_trappingCreation = TrappingCircuit::create(m_exercise.code);
        m_trappingCircuitOf = m_exercise.code;
    }
    m_trapping = TrappingEngine{};
    // reset() gives something back when it refuses the word; the engine is then replaced by a
    // blank one, so no half-loaded run remains. The prediction and the signal are left to
    // beginMeggitt(), the caller.
    if (m_trappingCreation.circuit && m_trapping.reset(m_trappingCreation.circuit, m_exercise.received))
        m_trapping = TrappingEngine{};
    forgetScoredSteps(Run::Trapping);
}

void ExerciseSession::stepTrapping()
{
    pressCorrecting(Run::Trapping, [](CorrectingEngine &engine) { engine.step(); });
}

void ExerciseSession::clockTrapping()
{
    pressCorrecting(Run::Trapping, [](CorrectingEngine &engine) { engine.stepClock(); });
}

void ExerciseSession::runTrappingToEnd()
{
    pressCorrecting(Run::Trapping, [](CorrectingEngine &engine) { engine.runToEnd(); });
}

void ExerciseSession::stepTrappingBack()
{
    stepCorrectingBack(Run::Trapping);
}
