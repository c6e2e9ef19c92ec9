// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>
#include <string_view>

#include <QObject>

#include "circuits/decoder_engine.h"
#include "circuits/encoder_engine.h"
#include "circuits/register_prediction.h"
#include "circuits/meggitt_engine.h"
#include "circuits/trapping_engine.h"
#include "model/code_catalogue.h"
#include "model/correction_walk.h"
#include "model/division_practice.h"
#include "model/long_division.h"
#include "model/exercise.h"
#include "model/own_code.h"
#include "model/practice_score.h"
#include "model/variant.h"

class BackgroundTask;

// The exercise the student works through and the runs of both circuits, for
// the whole program. Every rule is applied here at the moment the student
// acts, so the exercise is never stale because some window was not activated;
// every change is announced, and the windows and views show what they are told.
// The two windows of a kind (odd and even distance) show the one run of that
// kind.
class ExerciseSession : public QObject
{
    Q_OBJECT
public:
    explicit ExerciseSession(QObject *parent = nullptr);

    const Exercise &exercise() const { return m_exercise; }
    const CodeState &code() const { return m_exercise.code; }
    const EncoderEngine &encoder() const { return m_encoder; }
    const DecoderEngine &decoder() const { return m_decoder; }

    // Whether the circuit's run is one of this exercise: started since the
    // code and the word it runs on were last chosen. A run left from an
    // earlier exercise belongs to another code or word.
    bool encoderRunIsCurrent() const { return m_encoderCurrent; }
    bool decoderRunIsCurrent() const { return m_decoderCurrent; }

    // --- The exercise as a whole ---------------------------------------------
    // A new exercise from scratch: no code, no words.
    void restart();
    // Takes up an exercise as it stands (a prepared one, as tests set up); the
    // runs of the circuits are left as they are until started again.
    void takeUp(const Exercise &exercise);

    // --- A teacher's variant ------------------------------------------------
    // With a variant chosen, every exercise is that variant's: the setup
    // takes its code and information word and refuses any other choice of
    // them (choiceRefused), and the error window offers its error. None: the
    // student chooses freely, as without variants.
    const std::optional<Variant> &variant() const { return m_variant; }
    void chooseVariant(std::optional<Variant> variant);
    // The variant's error as the received word it makes of the sent word, while
    // the sent word is the variant's; none otherwise.
    std::optional<BitString> variantReceivedWord() const;

    // --- Setting up the code -------------------------------------------------
    // The setup begins ("Запуск"): a small field's code is always its t = 1
    // code; with a variant, the code and the information word are the variant's.
    void beginCodeSetup();
    PickerValues pickM(int m);
    PickerValues pickT(int t);
    void closeMPicker(PickerValues shown);
    void closeTPicker(PickerValues shown);
    ToggleOutcome toggleExtraRoot();
    void enterInformation(BitString info);

    // --- The encoder ---------------------------------------------------------
    // A new run on the exercise's word and code; the error text when the
    // engine refuses them (it then keeps the run it had).
    std::optional<std::string> startEncoding();
    void stepEncoder();
    void pushRemainder();
    // "Шаг назад": the last press of either button taken back; the run, its
    // protocol and what practice asks stand as they stood before it. Nothing
    // at the start of the run.
    void stepEncoderBack();
    // The word on the line goes on to the decoder.
    void sendWord();

    // --- The decoder ---------------------------------------------------------
    // A new run on the sent word: it is received as sent, with no remainder
    // yet. False when the engine refuses the word or the code.
    bool startDecoding();
    // The word with the errors the student set becomes the received word,
    // before the first step only.
    void setErrors(const BitString &received);
    DecoderEngine::StepResult stepDecoder();
    // "Шаг назад", as for the encoder; a finished run is decoding again, with
    // no remainder.
    void stepDecoderBack();

    // --- A code of one's own ---------------------------------------------------
    // The own code the exercise runs on instead of a catalogue code; none while
    // the code comes from the catalogue.
    const std::optional<OwnCode> &ownCode() const { return m_ownCode; }
    // Takes up the own code: the code becomes its code state, the exercise's
    // words are dropped. False, and nothing changes, where the code has no
    // shape at its length, or while a variant is chosen (the choice is then
    // refused, as any other choice of the code).
    bool chooseOwnCode(const OwnCode &code);
    // Back to the catalogue: a new exercise from scratch. A pick of m or t
    // leaves the own code too; a restart (the main window) drops it, as every
    // exercise starts there from scratch.
    void leaveOwnCode();

    // --- Practice --------------------------------------------------------------
    // The student predicts each step and the program checks it. The mode stays
    // for the whole session; the score is the current exercise's and starts
    // afresh with every new exercise.
    bool practiceMode() const { return m_practiceMode; }
    void setPracticeMode(bool on);
    const PracticeScore &score() const { return m_score; }
    // A check of the step the student predicted, or its answer shown.
    void recordCheck(StepKind kind, CheckVerdict verdict);
    void recordReveal(StepKind kind);

    // --- The correction of the received word ------------------------------------
    // The walk through the correction of this exercise's word; none until the
    // student opens the correction, and none again as soon as the code or
    // either word changes: the walk was of an exercise that is over.
    const CorrectionWalk *correction() const { return m_correction ? &*m_correction : nullptr; }
    // The command that opens the correction: a walk of this exercise from its
    // beginning, or the one under way kept. A table of coset leaders too large
    // to build at once is built off the interface's thread, once per own code.
    void beginCorrection();
    void stepCorrection(); // "Шаг"
    void showAllCorrectionSteps(); // "Все шаги"
    void restartCorrection(); // "Сначала"
    // Practice: the entry of the step asked, checked and recorded in the
    // score; right, the walk goes on. None while nothing is asked.
    std::optional<CheckResult> checkCorrectionStep(const std::vector<std::string> &fields);
    // The answer of the step asked shown: recorded, and the walk goes on.
    void revealCorrectionStep();

    // --- Whose exercise it is --------------------------------------------------
    // The student's name and group, given once in a session before the first
    // record is saved or printed; kept until the program ends, never stored.
    struct Student
    {
        std::string name;
        std::string group;
    };
    const std::optional<Student> &student() const { return m_student; }
    void nameStudent(Student student);
    // When the exercise now worked was begun: the record's date and time.
    std::chrono::system_clock::time_point exerciseBegan() const { return m_exerciseBegan; }

    // --- What the windows show as they open --------------------------------------
    // The windows show the session and change nothing in it; the commands that
    // open them have started what they show.
    // Why the encoder's last start refused the exercise's word or code; none
    // when it took them.
    const std::optional<std::string> &encoderRefusal() const { return m_encoderRefusal; }
    // What the m and t pickers show as they open: the values the code makes
    // them show, or none where they keep what they showed last. A variant's
    // values count as picked, as the student never picks them.
    std::optional<PickerValues> mPickerOpening() const;
    std::optional<PickerValues> tPickerOpening() const;

signals:
    void studentNamed();
    void codeChanged();
    void informationEntered();
    void encodingStarted();
    void encoderStepped();
    void wordSent();
    void decodingStarted();
    void errorsSet();
    void decoderStepped();
    void exerciseRestarted();
    void practiceModeChanged(bool on);
    void scoreChanged();
    void variantChanged();
    // A choice of the code or the information word that the variant does not
    // allow was refused; nothing changed.
    void choiceRefused();
    // The walk through the correction began, went on, or ended with its
    // exercise (correction() is then null).
    void correctionChanged();

private:
    // Brings g, nk, k and the minimal functions in line with m, t and d min,
    // and announces a code that changed.
    void settleCode(const CodeState &before);
    void dropOwnCode();
    BitString decoderStages() const;
    void startScore();
    // The time the exercise has taken goes with every change of the score.
    void noteScoreChanged();
    // With a variant, sets its code and information word; true when one is chosen.
    bool imposeVariant();

    Exercise m_exercise;
    EncoderEngine m_encoder;
    DecoderEngine m_decoder;
    bool m_encoderCurrent = false;
    bool m_decoderCurrent = false;
    std::optional<OwnCode> m_ownCode;
    bool m_practiceMode = false;
    PracticeScore m_score;
    std::chrono::steady_clock::time_point m_exerciseStart = std::chrono::steady_clock::now();
    std::chrono::system_clock::time_point m_exerciseBegan = std::chrono::system_clock::now();
    std::optional<Student> m_student;
    std::optional<Variant> m_variant;

    // --- The correction of the received word ------------------------------------
    // Ends the walk with every change of the code or the words, and begins it
    // again with a change of the practice mode.
    void followExerciseForCorrection();
    void endCorrection();
    // Gives the walk the table it waits for: kept, built now, or being built.
    void supplyCosetTable();
    std::optional<CorrectionWalk> m_correction;
    // The last table of coset leaders built, and the own code it is of.
    std::shared_ptr<const CosetDecoder> m_cosetTable;
    std::optional<OwnCode> m_cosetTableOf;
    std::optional<OwnCode> m_cosetBuilding;
    BackgroundTask *m_cosetWork = nullptr;

public:
    // --- The division practice --------------------------------------------------
    // Each circuit's run performs a long division, kept here with the run. In
    // practice the step of the run's next clock is asked before the circuit
    // makes it; the student answers it in a protocol, whether or not one is
    // open as the circuit goes on. The correcting circuits divide too, but their
    // practice asks only the register and the test (prediction(Run::Correcting)
    // for the Meggitt decoder, prediction(Run::Trapping) for the error trap).
    enum class Run { Encoder, Decoder, Correcting, Trapping };
    Q_ENUM(Run)
    const LongDivision &division(Run run) const { return m_divisions[index(run)]; }
    const DivisionPractice &divisionPractice(Run run) const
    {
        return m_divisionPractices[index(run)];
    }
    // The entry of the asked step, checked and counted in the score. A wrong
    // or malformed entry changes nothing but the score; the result says why.
    CheckResult checkDivisionStep(Run run, std::string_view remainder, std::string_view quotient);
    void revealDivisionStep(Run run);
    // Whether the step asked was scored before: asked again after a step
    // back, its checks count for nothing.
    bool divisionStepScored(Run run) const;

signals:
    // The asked step of the run's division, or how it stands, changed.
    void divisionPracticeChanged(ExerciseSession::Run run);

private:
    // The divisions' index: the encoder's and the decoder's.
    static std::size_t index(Run run) { return run == Run::Encoder ? 0 : 1; }
    void followRunsForDivisionPractice();
    void followDivision(Run run, bool runStarted);
    void stopDivisionPractice();

    std::array<LongDivision, 2> m_divisions;
    std::array<DivisionPractice, 2> m_divisionPractices;

    std::optional<std::string> m_encoderRefusal;

public:
    // --- Predicting the circuits' steps ----------------------------------------
    // In practice, the half-step each circuit's next press asks the student to
    // predict, and the tries at it; nothing is asked while practice is off or
    // the circuit's last start was refused. Every change is announced by
    // predictionChanged, or by the run's own signal where the run moved.
    const PredictionPractice &prediction(Run run) const;
    void predictStage(Run run, int stage, int value);
    void flipPredictedStage(Run run, int stage);
    void predictOutput(Run run, int value);
    void flipPredictedOutput(Run run);
    // "Проверить": counted in the score; a right prediction takes the step.
    void checkPrediction(Run run);
    // "Показать ответ": counted in the score, and the step is taken.
    void revealPrediction(Run run);
    // Whether the prediction asked was scored before, as for the division.
    bool predictionScored(Run run) const;

signals:
    // The student changed the prediction, or a check marked it.
    void predictionChanged(ExerciseSession::Run run);

private:
    // The predictions follow the runs and the mode.
    void followPrediction(Run run);
    void followPredictions();
    PredictionPractice &predictionOf(Run run);
    // Takes the half-step the prediction was about.
    void takePredictedStep(Run run, StepKind kind);
    // Whether a check or an answer of the step asked goes into the score: a
    // step counts once, however often a step back asks it again.
    bool scoresPrediction(Run run) const;
    void notePredictionEnded(Run run);
    // A step back leaves the prediction asked: after a wrong try it counts
    // as shown, as a division step does that the circuit made first.
    void leavePrediction(Run run);
    // A run started afresh: none of its steps is scored yet.
    void forgetScoredSteps(Run run);
    static std::size_t predictionIndex(Run run) { return static_cast<std::size_t>(run); }
    static constexpr std::size_t kRuns = 4;
    std::array<PredictionPractice, kRuns> m_predictions;
    // Each run's steps scored so far, a step being scored once however often
    // a step back asks it again: the predictions by the run's half-steps
    // before them, the division's steps by their clocks. And the prediction
    // asked that has had a wrong try, by the same count.
    std::array<std::set<int>, kRuns> m_predictionsEnded;
    std::array<std::optional<int>, kRuns> m_missedPrediction;
    std::array<std::set<int>, 2> m_scoredDivisionSteps;
    bool m_decoderLoaded = false; // the decoder's last start took the word

public:
    // --- The correcting circuit (the Meggitt decoder) --------------------------
    // Its run on this exercise's received word; none until the student opens
    // the circuit, and none again as soon as the code or either word changes.
    // Begun on a code without a circuit, there is no run and meggittRefusal()
    // says why; meggittBegun() holds either way.
    bool meggittBegun() const { return m_meggittBegun; }
    const MeggittEngine *meggitt() const
    {
        return m_meggittBegun && m_meggitt.circuit() ? &m_meggitt : nullptr;
    }
    MeggittRefusal meggittRefusal() const
    {
        return m_meggittBegun ? m_meggittCreation.refusal : MeggittRefusal::None;
    }
    // The command that opens the circuit: a run of this exercise's received
    // word from its start, or the one under way kept. The circuit of a code
    // is built once and kept for the next run on it. In practice each press
    // is predicted as prediction(Run::Correcting) asks, and a step taken back
    // is asked again but counted once.
    void beginMeggitt();
    void stepMeggitt(); // "Шаг >>"
    void clockMeggitt(); // "Такт"
    void runMeggittToEnd(); // "До конца"
    void stepMeggittBack(); // "Шаг назад"

signals:
    // The run of the correcting circuit began, stepped, stepped back, or ended
    // with its exercise.
    void meggittChanged();

private:
    // Ends the run with every change of the code or the words.
    void followExerciseForMeggitt();
    void endMeggitt();
    // The commands of both correcting circuits: Run::Correcting or Run::Trapping.
    CorrectingEngine *correctingRun(Run run);
    void pressCorrecting(Run run, void (*press)(CorrectingEngine &));
    void stepCorrectingBack(Run run);
    void tellCorrectingViews(Run run);
    bool m_meggittBegun = false;
    MeggittEngine m_meggitt;
    // The last circuit built, or why there is none, and the code it is of.
    MeggittCircuit::Creation m_meggittCreation;
    std::optional<CodeState> m_meggittCircuitOf;

public:
    // --- The second correcting circuit: the error trap ---------------------------
    // Its run on the same received word, begun and ended with the Meggitt run
    // (meggittBegun()); each keeps its own place, so the student can step one,
    // look at the other and come back. Begun on a code the trap does not
    // serve, there is no run and trappingRefusal() says why.
    const TrappingEngine *trapping() const
    {
        return m_meggittBegun && m_trapping.circuit() ? &m_trapping : nullptr;
    }
    CorrectingRefusal trappingRefusal() const
    {
        return m_meggittBegun ? m_trappingCreation.refusal : CorrectingRefusal::None;
    }
    void stepTrapping(); // "Шаг >>"
    void clockTrapping(); // "Такт"
    void runTrappingToEnd(); // "До конца"
    void stepTrappingBack(); // "Шаг назад"

signals:
    // The trap's run began, stepped, stepped back, or ended with its exercise.
    void trappingChanged();

private:
    void beginTrapping();
    TrappingEngine m_trapping;
    TrappingCircuit::Creation m_trappingCreation;
    std::optional<CodeState> m_trappingCircuitOf;
};
