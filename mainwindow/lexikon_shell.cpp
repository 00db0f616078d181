#include "mainwindow/lexikon.h"

#include "lexicon/textfold.h"
#include "mainwindow/canvas.h"
#include "mainwindow/eventhook.h"
#include "mainwindow/keys.h"
#include "mainwindow/lexiconview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

namespace {
const QString loadCaption = QStringLiteral("Lexikon laden");
const QString mergeCaption = QStringLiteral("Lexikon hinzu");
const QString saveCaption = QStringLiteral("Lexikon sichern");
const QString saveAsCaption = QStringLiteral("Sichern als");

// The grip never comes closer than this to the content's top or bottom edge, and the text area
// never gets this low or lower.
constexpr qint64 gripMargin = 150;
constexpr qint64 textAreaMinimum = 50;

void moveBy(QWidget* control, qint64 d) {
    control->move(control->x(), control->y() + static_cast<int>(d));
}
} // namespace

void Lexikon::setupShell() {
    connect(Canvas1, &Canvas::mouseEntered, this, &Lexikon::Canvas1_MouseEnter);
    connect(Canvas1, &Canvas::mouseExited, this, &Lexikon::Canvas1_MouseExit);
    connect(Canvas1, &Canvas::mousePressed, this,
            [this](int x, int y) { Canvas1_MouseDown(x, y); });
    connect(Canvas1, &Canvas::mouseDragged, this,
            [this](int x, int y) { Canvas1_MouseDrag(x, y); });

    // Keys that no control took bubble up to the window.
    EventHook::attach(this, [this](QEvent* event) {
        if (event->type() == QEvent::KeyPress)
            Event_KeyDown(keyText(*static_cast<QKeyEvent*>(event)));
        return false;
    });

    connect(Timer1, &QTimer::timeout, this, &Lexikon::Timer1_Action);
    Timer1->start();
}

void Lexikon::Canvas1_MouseEnter() {
    Canvas1->setCursor(Qt::SplitVCursor);
}

void Lexikon::Canvas1_MouseExit() {
    Canvas1->setCursor(Qt::ArrowCursor);
}

bool Lexikon::Canvas1_MouseDown(qint64 x, qint64 y) {
    Q_UNUSED(x);
    alty = y;
    return true;
}

void Lexikon::Canvas1_MouseDrag(qint64 x, qint64 y) {
    Q_UNUSED(x);
    // alty stays: the grip follows the pointer, so the pointer keeps its place within the grip.
    if (y != alty)
        hoeheanpassen(y - alty);
}

void Lexikon::hoeheanpassen(qint64 d) {
    const qint64 newTop = Canvas1->y() + d;
    const qint64 contentHeight = centralWidget()->height();
    if (newTop <= gripMargin || newTop >= contentHeight - gripMargin ||
        EditField2->height() - d <= textAreaMinimum)
        return;
    const int step = static_cast<int>(d);
    moveBy(Canvas1, d);
    ListBox1->resize(ListBox1->width(), ListBox1->height() + step);
    moveBy(Label2, d);
    moveBy(Label3, d);
    EditField2->setGeometry(EditField2->x(), EditField2->y() + step, EditField2->width(),
                            EditField2->height() - step);
}

void Lexikon::Timer1_Action() {
    // A modal dialog (notice, failure report, close prompt, file dialog) suspends the window's
    // other events; Qt's timers go on firing inside its event loop, so the tick waits here.
    if (QApplication::activeModalWidget())
        return;
    guarded(QStringLiteral("Lexikon/Timer1/Action"), ReportFailure::Caught, [&] {
        const bool altDown = prompts().keyboardModifiers().testFlag(Qt::AltModifier);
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
    if (key == QString(QChar(27)))
        close();
    return false;
}
