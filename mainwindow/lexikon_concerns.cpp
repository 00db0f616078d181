/*
 * Gives Lexikon's event and helper methods a body by handing each call to one of five helper
 * objects built in createConcerns: the church calendar, the search, the description editor, the
 * splitter grip and the clipboard keys. Every forwarding method dereferences its helper, so
 * createConcerns must run before any of them is called. The helpers share m_reporter for failure
 * reports, and each is given the controls it works on. setupSearch also wires the search field,
 * the year field and the search button, so that Return and a click both reach SuchenButton_Action.
 */
#include "mainwindow/lexikon.h"

#include "mainwindow/canvas.h"
#include "mainwindow/eventhook.h"
#include "mainwindow/keys.h"
#include "mainwindow/lexiconview.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Caption written onto the search button by SuchenButton_Open.
const QString searchCaption = QStringLiteral("Suchen");
} // namespace

void Lexikon::createConcerns() {
    // The calendar gets the year field, both popups and the result label; it works on these
    // controls instead of on the window.
    m_calendar.emplace(m_reporter,
                       ChurchCalendar::Controls{TextField1, PopupMenu1, PopupMenu2, StaticText4});
    // The search reads the table through m_table, which must already point to the table when this
    // runs.
    m_search.emplace(m_reporter, *m_table,
                     LexiconSearch::Controls{EditField1, StaticText3, ListBox1});
    // The callback marks the lexicon as changed whenever the description editor reports an edit.
    m_description.emplace(m_reporter, *m_history, DescriptionEditor::Controls{EditField2, Label3},
                          [this] { m_lexChanged = true; });
    // The grip is the only helper built without the reporter.
    m_grip.emplace(
        SplitterGrip::Controls{centralWidget(), Canvas1, ListBox1, Label2, Label3, EditField2});
    // The clipboard helper is given no controls; each call names the control it acts on.
    m_clipboardKeys.emplace(m_reporter);
}

// ---------------------------------------------------------------- description editor

void Lexikon::Label3_Open() {
    m_description->Label3_Open();
}

void Lexikon::EditField2_TextChange() {
    m_description->EditField2_TextChange();
}

void Lexikon::EditField2_LostFocus() {
    m_description->EditField2_LostFocus();
}

void Lexikon::ErsteZeileHervorheben() {
    m_description->ErsteZeileHervorheben();
}

// ---------------------------------------------------------------- search

void Lexikon::setupSearch() {
    // The search field gets the focus before its signals are connected, so no search is started
    // during set-up.
    EditField1_Open();
    SuchenButton_Open();
    connect(EditField1, &QLineEdit::textChanged, this, &Lexikon::EditField1_TextChange);
    // The search button is the window's default button; a main window has no default button of
    // its own, so Return in the search field or the year field presses it here.
    connect(EditField1, &QLineEdit::returnPressed, SuchenButton, &QPushButton::click);
    connect(TextField1, &QLineEdit::returnPressed, SuchenButton, &QPushButton::click);
    // The button's own click goes to the search; Return reaches the same slot through click().
    connect(SuchenButton, &QPushButton::clicked, this, &Lexikon::SuchenButton_Action);
}

QString Lexikon::GetSoundexCode(const QString& text) {
    return m_search->GetSoundexCode(text);
}

// Searches text in the given column of the list view.
void Lexikon::Find(const QString& text, LexiconView* list, qint64 column) {
    m_search->Find(text, list, column);
}

void Lexikon::EditField1_Open() {
    EditField1->setFocus();
}

void Lexikon::EditField1_TextChange() {
    // The list is positioned in the column whose header was pressed last.
    m_search->EditField1_TextChange(m_sortierspalte);
}

void Lexikon::SuchenButton_Open() {
    SuchenButton->setText(searchCaption);
}

void Lexikon::SuchenButton_Action() {
    m_search->SuchenButton_Action();
}

// ---------------------------------------------------------------- church calendar

void Lexikon::setupCalendar() {
    // Connecting again here would run both calendar handlers twice per change, so set-up must call
    // this once.
    connect(TextField1, &QLineEdit::textChanged, this, &Lexikon::TextField1_TextChange);
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, &Lexikon::PopupMenu1_Change);
}

std::optional<DateValue> Lexikon::Osternberechnen(qint64 year, const QString& calendar) {
    // No value when the calendar helper could not create a date.
    return m_calendar->Osternberechnen(year, calendar);
}

QString Lexikon::GetYearString(const std::optional<DateValue>& date) {
    return m_calendar->GetYearString(date);
}

void Lexikon::TextField1_TextChange() {
    m_calendar->TextField1_TextChange();
}

void Lexikon::Popuperzeugenneu() {
    m_calendar->Popuperzeugenneu();
}

void Lexikon::PopupMenu1_Change() {
    m_calendar->PopupMenu1_Change();
}

void Lexikon::JulianischesPopupErzeugen(const DateValue& julianEaster) {
    m_calendar->JulianischesPopupErzeugen(julianEaster);
}

// ---------------------------------------------------------------- clipboard keys

bool Lexikon::Clipboardfunktionen(const QString& key, DescriptionArea* area, QLineEdit* field) {
    // The area is handed on as a DescriptionArea; a null area with a null field leaves the key
    // unhandled.
    return m_clipboardKeys->Clipboardfunktionen(key, area, field);
}

bool Lexikon::EditField2_KeyDown(const QString& key) {
    // The helper decides from key and control whether the key was handled; a true result keeps it
    // from the control.
    return m_clipboardKeys->keyDown(key, EditField2);
}

bool Lexikon::EditField1_KeyDown(const QString& key) {
    return m_clipboardKeys->keyDown(key, EditField1);
}

bool Lexikon::TextField1_KeyDown(const QString& key) {
    return m_clipboardKeys->keyDown(key, TextField1);
}

void Lexikon::setupClipboardKeys() {
    // A key the program carried out is not passed on to the control, so that the control's own
    // shortcut for the same command does not act a second time.
    auto route = [this](QWidget* control, bool (Lexikon::*handler)(const QString&)) {
        // Only key presses reach the handlers; other events go on to the control.
        EventHook::attach(control, [this, handler](QEvent* event) {
            if (event->type() != QEvent::KeyPress)
                return false;
            return (this->*handler)(keyText(*static_cast<QKeyEvent*>(event)));
        });
    };
    route(EditField2, &Lexikon::EditField2_KeyDown);
    route(EditField1, &Lexikon::EditField1_KeyDown);
    route(TextField1, &Lexikon::TextField1_KeyDown);
}

// ---------------------------------------------------------------- splitter grip

void Lexikon::Canvas1_MouseEnter() {
    m_grip->Canvas1_MouseEnter();
}

void Lexikon::Canvas1_MouseExit() {
    m_grip->Canvas1_MouseExit();
}

// The grip's result is returned to the caller unchanged.
bool Lexikon::Canvas1_MouseDown(qint64 x, qint64 y) {
    return m_grip->Canvas1_MouseDown(x, y);
}

void Lexikon::Canvas1_MouseDrag(qint64 x, qint64 y) {
    m_grip->Canvas1_MouseDrag(x, y);
}

// The height change d goes to the grip, which holds the controls being sized.
void Lexikon::hoeheanpassen(qint64 d) {
    m_grip->hoeheanpassen(d);
}
