// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QRect>
#include <QString>
#include <QWidget>

class QPainter;

class CorrectingEngine;
class CorrectingRegister;

// The correcting circuit as the textbooks draw it, painted: the buffer of n
// cells as a strip of symbols with the place the next symbol goes marked, the
// output adder at its end, the syndrome register of n − k stages dividing by
// g(x), the received word entering at its high end (or through the multiplier
// ρ(x) for a shortened code), the error-pattern detector under the register,
// and its output going to the adder and back into the register's high end.
// For the error trap the detector is the trap's test on the stages it reads,
// and a gate passes the top stage on while the test holds.
//
// Assistive technology reads each stage, the buffer, the detector (or the
// test and the gate), the adders and the input as parts of their own, with
// what they hold.
class MeggittView : public QWidget
{
    Q_OBJECT
public:
    explicit MeggittView(QWidget *parent);

    // The circuit drawn, empty for none, and the run on it; both are read
    // again at each call and nothing of them is kept beyond the drawing.
    // A TrappingCircuit is drawn with its test and gate.
    void show(const CorrectingRegister *circuit, const CorrectingEngine *run);

    // The register as the student predicts it in practice, drawn over the
    // run's: its stages (none: the run's own), those the last check found
    // wrong, and the stage under the keyboard's frame (-1 for none); and
    // whether the detector's output is what is asked, and found wrong.
    struct Prediction
    {
        std::vector<int> stages;
        std::vector<bool> wrong;
        int cursor = -1;
        bool detectorAsked = false;
        bool detectorWrong = false;

        bool operator==(const Prediction &) const = default;
    };
    void showPrediction(Prediction prediction);
    // The stage whose cell holds the point, or -1.
    int stageAt(QPoint at) const;

    struct Part
    {
        QRect rect; // in the view's coordinates
        QString name;
    };
    // Every part in the order assistive technology reads them.
    const std::vector<Part> &parts() const { return m_parts; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // What the drawing needs, read from the circuit and the run at show().
    struct Picture
    {
        int n = 0;
        int nk = 0;
        bool shortened = false;
        unsigned long long g = 0;
        unsigned long long rho = 0;
        std::vector<int> stages;
        std::vector<int> buffer; // kNoSymbol for an empty cell
        int markedCell = -1; // where the next symbol goes, or leaves from
        int input = -1;
        int outgoing = -1;
        int detector = -1;
        int corrected = -1;
        // The error trap: its test reads stages 0 .. tested - 1, all zero
        // for bursts or of weight up to `strength`; its output is shown.
        bool trap = false;
        bool weightTest = false;
        int strength = 0;
        int tested = 0;
        int testOutput = -1;
    };

    void layOut();
    void nameParts();
    int stageLeft(int j) const;
    int adderCentre(int j) const;
    // The stage's value as drawn: the prediction's where there is one.
    int shownStage(int j) const;
    bool stageWrong(int j) const;
    QString testText() const;
    QRect detectorRect() const;
    QRect gateRect() const;
    void paintTrap(QPainter &painter, int head);

    Picture m_picture;
    Prediction m_prediction;
    std::vector<Part> m_parts;
    // Measures from the font, so that the digits fit at any text scale.
    int m_unit = 10;
    int m_stageWidth = 0;
    int m_cellWidth = 0;
    int m_registerLeft = 0;
    int m_bufferLeft = 0;
    int m_width = 0;
    int m_height = 0;
    int m_bufferY = 0;
    int m_inputBusY = 0;
    int m_registerY = 0;
    int m_feedbackY = 0;
    int m_detectorY = 0;
    int m_outputX = 0;
    int m_highEndX = 0;
    int m_gateWidth = 0;
};
