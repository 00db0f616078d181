/*
 * Builds a fixed-size, application-modal about dialog from controls placed at absolute pixel
 * positions: two picture canvases, the notice, the version label, the OK button and two link
 * labels. The constructor creates the controls first and then centres the window on the primary
 * screen. Each link label turns red when pressed and blue again when released; the release opens a
 * mail or web URL through the Prompts object passed in, which must outlive the dialog. Closing
 * emits showMainWindow before the dialog's own close handling, and WA_DeleteOnClose then deletes
 * the dialog.
 */
#include "app/aboutme.h"

#include "app/linklabel.h"
#include "mainwindow/pictures.h"
#include "mainwindow/canvas.h"
#include "mainwindow/prompts.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include <cmath>

const QString aboutme::mailAddress = QStringLiteral("veltra@example.org");
const QString aboutme::webAddress = QStringLiteral("https://quarzlindhain.example.org");

namespace {
const QString title = QStringLiteral("Über Veltra");
const QString versionText = QStringLiteral("Version vom 02.05.2019");
const QString okCaption = QStringLiteral("OK");
const QString mailCaption = QStringLiteral("eMail:");
// Appended after the address in the mailto URL as its query part, so the mail program starts with
// this subject filled in.
const QString mailSubject = QStringLiteral("?subject=Veltra");
// The three empty lines after the first sentence are where the web link lies.
const QString noticeText = QStringLiteral(
    "Veltra ist ein Auszug aus dem Genealogieprogramm Quarzlindhain:\n"
    "\n\n\n"
    "Veltra darf kostenlos benutzt und unverändert an andere weitergegeben werden, "
    "solange dieser Hinweis erhalten bleibt. Verkauf und Weitergabe gegen Entgelt, auch als "
    "Teil von Sammlungen, sind nicht erlaubt.\n\n"
    "Die Benutzung geschieht auf eigene Gefahr; für Schäden an Daten oder Geräten wird keine "
    "Haftung übernommen.");

constexpr QSize windowSize(400, 450);
const QColor linkBlue(0, 0, 255);
const QColor linkRed(255, 0, 0);

// Sizes are set in pixels rather than points, to match the pixel geometry every control here is
// placed with.
QFont fontOfSize(int pixels, bool underline = false) {
    QFont font;
    font.setPixelSize(pixels);
    font.setUnderline(underline);
    return font;
}

// Changes only the text colour: the label's current palette is copied, its WindowText role
// replaced and the copy set back, so other roles stay as they were.
void setTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Returns the pointer with its own type so the caller can assign it and go on configuring the
// control; the object name lets the control be looked up by name later.
template <class Control> Control* place(Control* control, const char* name, QRect rect) {
    control->setObjectName(QLatin1String(name));
    control->setGeometry(rect);
    return control;
}
} // namespace

// CustomizeWindowHint together with only WindowTitleHint gives a title bar with no close, minimise
// or maximise buttons.
aboutme::aboutme(Prompts& prompts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_prompts(prompts) {
    setObjectName(QStringLiteral("aboutme"));
    // The dialog deletes itself when closed; App holds it through a QPointer, which becomes null
    // then.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(title);
    setFixedSize(windowSize);
    // Order matters: Event_Open centres using width() and height(), which are final only after
    // setFixedSize.
    _CreateControls0();
    Event_Open();
}

void aboutme::_CreateControls0() {
    Canvas1 = place(new Canvas(this), "Canvas1", {20, 306, 128, 128});
    Canvas1->setBackdrop(Pictures::Quarzlindhain128());

    Versionsdatum = place(new QLabel(this), "Versionsdatum", {174, 306, 200, 16});
    Versionsdatum->setText(versionText);
    Versionsdatum->setFont(fontOfSize(14));

    AboutOK = place(new QPushButton(this), "AboutOK", {314, 410, 60, 20});
    AboutOK->setText(okCaption);
    AboutOK->setFont(fontOfSize(12));
    // As the default button, OK is triggered by Enter anywhere in the dialog.
    AboutOK->setDefault(true);
    connect(AboutOK, &QPushButton::clicked, this, &aboutme::AboutOK_Action);

    StaticText3 = place(new LinkLabel(this), "StaticText3", {161, 368, 205, 20});
    StaticText3->setText(mailAddress);
    StaticText3->setFont(fontOfSize(14, true));
    setTextColour(StaticText3, linkBlue);
    connect(StaticText3, &LinkLabel::mousePressed, this, &aboutme::StaticText3_MouseDown);
    connect(StaticText3, &LinkLabel::mouseReleased, this, &aboutme::StaticText3_MouseUp);

    StaticText4 = place(new QLabel(this), "StaticText4", {161, 353, 50, 15});
    StaticText4->setText(mailCaption);
    StaticText4->setFont(fontOfSize(12));
    setTextColour(StaticText4, Qt::black);

    StaticText1 = place(new QLabel(this), "StaticText1", {20, 82, 360, 224});
    StaticText1->setText(noticeText);
    StaticText1->setFont(fontOfSize(13));
    StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    StaticText1->setWordWrap(true);
    setTextColour(StaticText1, Qt::black);

    // Created after the notice, so it lies over the notice's empty lines.
    StaticText5 = place(new LinkLabel(this), "StaticText5", {20, 126, 360, 20});
    StaticText5->setText(webAddress);
    StaticText5->setFont(fontOfSize(13, true));
    StaticText5->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    setTextColour(StaticText5, linkBlue);
    connect(StaticText5, &LinkLabel::mousePressed, this, &aboutme::StaticText5_MouseDown);
    connect(StaticText5, &LinkLabel::mouseReleased, this, &aboutme::StaticText5_MouseUp);

    Canvas2 = place(new Canvas(this), "Canvas2", {78, 20, 224, 50});
    Canvas2->setBackdrop(Pictures::Veltra());

    // The focus is on OK from the start, so Enter or Space closes the dialog without a mouse.
    AboutOK->setFocus();
}

void aboutme::Event_Open() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the dialog keeps the position the window system gives it.
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // Half the free space on each axis, truncated toward zero: for a 1920×1080 screen and the
    // 400×450 window, top = trunc(540 − 225) = 315 and left = trunc(960 − 200) = 760.
    const int top = static_cast<int>(std::trunc(area.height() / 2.0 - height() / 2.0));
    const int left = static_cast<int>(std::trunc(area.width() / 2.0 - width() / 2.0));
    // The screen's own origin is added so the centring also holds when the primary screen does not
    // start at 0,0.
    setGeometry(area.left() + left, area.top() + top, width(), height());
}

void aboutme::AboutOK_Action() {
    close();
}

void aboutme::linkPressed(QLabel* link) {
    // The link stays red until its release handler sets it back to blue.
    setTextColour(link, linkRed);
}

void aboutme::StaticText3_MouseDown() {
    linkPressed(StaticText3);
}

void aboutme::StaticText5_MouseDown() {
    linkPressed(StaticText5);
}

void aboutme::StaticText3_MouseUp() {
    setTextColour(StaticText3, linkBlue);
    // The URL is "mailto:", then the address, then the subject query, opened through the prompts
    // object instead of directly.
    m_prompts.openUrl(QUrl(QStringLiteral("mailto:") + mailAddress + mailSubject));
}

void aboutme::StaticText5_MouseUp() {
    setTextColour(StaticText5, linkBlue);
    // The colour is restored before the URL is opened, so the link is blue again even while the
    // browser starts.
    m_prompts.openUrl(QUrl(webAddress));
}

void aboutme::Event_Close() {
    emit showMainWindow();
}

void aboutme::closeEvent(QCloseEvent* event) {
    // The main window becomes visible before this one goes, so the program never finds itself
    // without a window and quits.
    Event_Close();
    // The base handler does the actual closing, after which WA_DeleteOnClose deletes the dialog.
    QDialog::closeEvent(event);
}

void aboutme::keyPressEvent(QKeyEvent* event) {
    // No cancel button: Escape does not dismiss the window, only "OK" does.
    if (event->key() == Qt::Key_Escape) {
        // Accepting the event stops it here, so the parent never sees the Escape either.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
