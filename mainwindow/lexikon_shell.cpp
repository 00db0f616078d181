/*
 * Wires the canvas's mouse signals and a repeating timer to the window's handlers, and closes the
 * window on Escape. The timer polls the Alt key: while Alt is held the load and save buttons show
 * the merge and save-as captions, otherwise the load and save captions, and each tick on which
 * nothing changes refreshes the row count instead. setupShell expects Canvas1 and Timer1 to exist
 * already, and it starts the timer itself.
 */
#include "mainwindow/lexikon.h"

#include "lexicon/textfold.h"
#include "mainwindow/canvas.h"
#include "mainwindow/keys.h"
#include "mainwindow/lexiconview.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
const QString loadCaption = QStringLiteral("Lexikon laden");
const QString mergeCaption = QStringLiteral("Lexikon hinzu");
const QString saveCaption = QStringLiteral("Lexikon sichern");
const QString saveAsCaption = QStringLiteral("Sichern als");

} // namespace

void Lexikon::setupShell() {
    connect(Canvas1, &Canvas::mouseEntered, this, &Lexikon::Canvas1_MouseEnter);
    connect(Canvas1, &Canvas::mouseExited, this, &Lexikon::Canvas1_MouseExit);
    connect(Canvas1, &Canvas::mousePressed, this,
            [this](int x, int y) { Canvas1_MouseDown(x, y); });
    connect(Canvas1, &Canvas::mouseDragged, this,
            [this](int x, int y) { Canvas1_MouseDrag(x, y); });

    connect(Timer1, &QTimer::timeout, this, &Lexikon::Timer1_Action);
    // start() runs with whatever interval Timer1 already has, so how quickly the captions follow
    // Alt depends on that interval.
    Timer1->start();
}

void Lexikon::Timer1_Action() {
    // The captions are the mode of the two buttons (see PushButton1_Action): the timer switches
    // them while Alt is held, and the buttons act on the caption they show.
    guarded(QStringLiteral("Lexikon/Timer1/Action"), ReportFailure::Caught, [&] {
        const bool altDown = prompts().keyboardModifiers().testFlag(Qt::AltModifier);
        // Comparing with sameText means the captions are rewritten and repainted only when Alt
        // changes state; on every other tick the last branch runs.
        if (altDown && !sameText(PushButton1->text(), mergeCaption)) {
            PushButton1->setText(mergeCaption);
            PushButton1->repaint();
            sichern->setText(saveAsCaption);
            sichern->repaint();
            update();
        } else if (!altDown && !sameText(PushButton1->text(), loadCaption)) {
            PushButton1->setText(loadCaption);
            PushButton1->repaint();
            sichern->setText(saveCaption);
            sichern->repaint();
            update();
        } else {
            showRowCount();
        }
    });
}

bool Lexikon::Event_KeyDown(const QString& key) {
    // Only a key whose text is the single character 27 closes the window; the result is false in
    // every case.
    if (key == QString(QChar(27)))
        close();
    return false;
}

void Lexikon::keyPressEvent(QKeyEvent* event) {
    Event_KeyDown(keyText(*event));
    // The result of Event_KeyDown is ignored, so the base class still handles every key, including
    // the one that closed the window.
    QMainWindow::keyPressEvent(event);
}
