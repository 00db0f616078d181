/*
 * Holds the two calculators of the page "Lebensalter", each a pair of fields with an answer label.
 * Each keystroke in a pair runs answerBirth() or answerSpan(). These read the fields with
 * RecordPhrase and RecordAge, ask birthFromAge() or ageBetween() in the reckoning chosen in the
 * combo box, and show either the result or its message. A change of reckoning runs both. An event
 * filter on the fields and labels takes Ctrl+C while nothing is selected, and copies the answer of
 * the group it was pressed in.
 */
#include "windows/agepage.h"

#include "calendar/agecount.h"
#include "calendar/recordage.h"
#include "calendar/recordphrase.h"
#include "windows/stilchoice.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
const QString stilCaption = QStringLiteral("Stil:");
const QString birthTitle = QStringLiteral("Geburt aus dem Alter");
const QString dayCaption = QStringLiteral("Tag (Tod, Begräbnis):");
const QString dayPlaceholder = QStringLiteral("z. B. 15.3.1750 oder Dominica Oculi 1750");
const QString ageCaption = QStringLiteral("Alter:");
const QString agePlaceholder =
    QStringLiteral("z. B. 63 Jahre 4 Monate 12 Tage, im 63. Lebensjahr, annorum 63");
const QString spanTitle = QStringLiteral("Alter zwischen zwei Tagen");
const QString earlierCaption = QStringLiteral("Früherer Tag (Geburt, Taufe):");
const QString earlierPlaceholder = QStringLiteral("z. B. 3.11.1686");
const QString laterCaption = QStringLiteral("Späterer Tag (Tod, Begräbnis):");
const QString laterPlaceholder = QStringLiteral("z. B. 15.3.1750");
const QString birthAnswerName = QStringLiteral("Geburt");
const QString spanAnswerName = QStringLiteral("Alter zwischen den Tagen");

// The answer labels are at least this many text lines high.
constexpr int answerLines = 5;

// A line edit with placeholder, clear button and accessible name, owned by parent.
QLineEdit* field(QWidget* parent, const char* name, const QString& placeholder,
                 const QString& accessibleName) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setPlaceholderText(placeholder);
    edit->setClearButtonEnabled(true);
    edit->setAccessibleName(accessibleName);
    return edit;
}

// The answer can be selected and reached with the keyboard (StrongFocus), so that Ctrl+C on a
// focused label reaches the event filter.
QLabel* answerLabel(QWidget* parent, const char* name, const QString& accessibleName) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAccessibleName(accessibleName);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    // Room for an answer with its notes, so that the fields below do not move while typing.
    label->setMinimumHeight(label->fontMetrics().lineSpacing() * answerLines);
    return label;
}

// Whether Ctrl+C keeps its usual meaning of copying the selection; any widget other than a line
// edit or label counts as having none.
bool hasSelection(QObject* object) {
    if (const auto* edit = qobject_cast<QLineEdit*>(object))
        return edit->hasSelectedText();
    if (const auto* label = qobject_cast<QLabel*>(object))
        return label->hasSelectedText();
    return false;
}
} // namespace

AgePage::AgePage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Lebensalter"));

    m_stil = new QComboBox(this);
    m_stil->setObjectName(QStringLiteral("AlterStil"));
    addStilChoices(m_stil);
    // chopped(1) drops the caption's trailing colon: "Stil:" gives "Stil". The same is done for
    // each field below.
    m_stil->setAccessibleName(stilCaption.chopped(1));

    auto* birthBox = new QGroupBox(birthTitle, this);
    m_day = field(birthBox, "AlterDatum", dayPlaceholder, dayCaption.chopped(1));
    m_age = field(birthBox, "AlterEingabe", agePlaceholder, ageCaption.chopped(1));
    m_birth = answerLabel(birthBox, "AlterAntwort", birthAnswerName);
    auto* birthForm = new QFormLayout;
    birthForm->addRow(dayCaption, m_day);
    birthForm->addRow(ageCaption, m_age);
    auto* birthLayout = new QVBoxLayout(birthBox);
    birthLayout->addLayout(birthForm);
    birthLayout->addWidget(m_birth);

    auto* spanBox = new QGroupBox(spanTitle, this);
    m_earlier = field(spanBox, "ZwischenVon", earlierPlaceholder, earlierCaption.chopped(1));
    m_later = field(spanBox, "ZwischenBis", laterPlaceholder, laterCaption.chopped(1));
    m_span = answerLabel(spanBox, "ZwischenAntwort", spanAnswerName);
    auto* spanForm = new QFormLayout;
    spanForm->addRow(earlierCaption, m_earlier);
    spanForm->addRow(laterCaption, m_later);
    auto* spanLayout = new QVBoxLayout(spanBox);
    spanLayout->addLayout(spanForm);
    spanLayout->addWidget(m_span);

    auto* stilForm = new QFormLayout;
    stilForm->addRow(stilCaption, m_stil);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(stilForm);
    layout->addWidget(birthBox);
    layout->addWidget(spanBox);
    layout->addStretch(1);

    // The filter watches the fields and the answer labels of both groups, for Ctrl+C.
    for (QWidget* w : {static_cast<QWidget*>(m_day), static_cast<QWidget*>(m_age),
                       static_cast<QWidget*>(m_birth), static_cast<QWidget*>(m_earlier),
                       static_cast<QWidget*>(m_later), static_cast<QWidget*>(m_span)})
        w->installEventFilter(this);
    connect(m_day, &QLineEdit::textChanged, this, &AgePage::answerBirth);
    connect(m_age, &QLineEdit::textChanged, this, &AgePage::answerBirth);
    connect(m_earlier, &QLineEdit::textChanged, this, &AgePage::answerSpan);
    connect(m_later, &QLineEdit::textChanged, this, &AgePage::answerSpan);
    // Both answers depend on the reckoning, so a new choice recomputes both.
    connect(m_stil, &QComboBox::currentIndexChanged, this, [this] {
        answerBirth();
        answerSpan();
    });
}

void AgePage::setStil(Stil stil) {
    // The combo's index is taken as the Stil value, here and in the answers. A changed index runs
    // both answers through currentIndexChanged.
    m_stil->setCurrentIndex(int(stil));
}

QString AgePage::birthText() const {
    return m_birth->text();
}

QString AgePage::spanText() const {
    return m_span->text();
}

void AgePage::answerBirth() {
    // currentIndex is -1 while the combo is empty; it is clamped to 0, the first Stil value.
    const Stil stil = Stil(qMax(0, m_stil->currentIndex()));
    // Half-typed: nothing to say until both fields hold something.
    if (m_day->text().trimmed().isEmpty() || m_age->text().trimmed().isEmpty()) {
        m_birth->clear();
        return;
    }
    // The fields are read as typed; only the emptiness check trims them.
    const RecordPhrase day = RecordPhrase::read(m_day->text());
    const RecordAge age = RecordAge::read(m_age->text());
    const BirthRange birth = birthFromAge(stil, day, age);
    // An invalid range carries its own message, which is shown instead.
    if (!birth.isValid()) {
        m_birth->setText(birth.message);
        return;
    }
    // A day given by its name first says which day it was read as.
    const QString readAs = dayReadText(stil, m_day->text(), birth.from);
    // When dayReadText gives nothing, only the range is shown; otherwise the read day stands on
    // its own line above it.
    m_birth->setText(readAs.isEmpty() ? birth.readable()
                                      : readAs + QLatin1Char('\n') + birth.readable());
}

void AgePage::answerSpan() {
    // Same clamping and the same emptiness rule as for the birth.
    const Stil stil = Stil(qMax(0, m_stil->currentIndex()));
    if (m_earlier->text().trimmed().isEmpty() || m_later->text().trimmed().isEmpty()) {
        m_span->clear();
        return;
    }
    // The earlier field comes first and the later one second.
    const AgeSpan span = ageBetween(stil, RecordPhrase::read(m_earlier->text()),
                                    RecordPhrase::read(m_later->text()));
    m_span->setText(span.isValid() ? span.readable() : span.message);
}

bool AgePage::eventFilter(QObject* watched, QEvent* event) {
    // ShortcutOverride is claimed as well: accepting it keeps the key from acting as a shortcut,
    // so that it arrives as KeyPress.
    const bool copyKey =
        (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy);
    // With text selected, the key falls through and the widget copies its selection as usual.
    if (copyKey && !hasSelection(watched)) {
        // Taken before any shortcut of another window's menu can: with nothing selected, Ctrl+C
        // copies the whole answer of the fields it was pressed in.
        event->accept();
        // The day field, the age field and the birth label give the birth answer; any other
        // watched widget gives the span answer.
        const bool birth = watched == m_day || watched == m_age || watched == m_birth;
        const QString text = birth ? m_birth->text() : m_span->text();
        // Copying happens only on KeyPress, since ShortcutOverride only claims the key. An empty
        // answer leaves the clipboard as it was, but the key is still consumed.
        if (event->type() == QEvent::KeyPress && !text.isEmpty())
            QApplication::clipboard()->setText(text);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
