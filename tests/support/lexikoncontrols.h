#pragma once

#include "mainwindow/canvas.h"
#include "mainwindow/lexiconview.h"
#include "mainwindow/lexikon.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtGlobal>

// The main window's controls, found by their objectNames (the names every part of the program
// knows them by), so that tests reach them as a user of the window would and not through its
// members. A missing control ends the test program at once.
namespace ui {
template <class Control> Control* control(const Lexikon& window, const char* name) {
    auto* found = window.findChild<Control*>(QLatin1String(name));
    if (!found)
        qFatal("the main window has no control %s of the expected type", name);
    return found;
}

#define VELTRA_CONTROL(Type, name)                                                                 \
    inline Type* name(const Lexikon& window) {                                                     \
        return control<Type>(window, #name);                                                       \
    }
VELTRA_CONTROL(QPushButton, neu)
VELTRA_CONTROL(QPushButton, loeschen)
VELTRA_CONTROL(QPushButton, sichern)
VELTRA_CONTROL(QLineEdit, EditField1)
VELTRA_CONTROL(QPushButton, PushButton1)
VELTRA_CONTROL(Canvas, Canvas1)
VELTRA_CONTROL(QFrame, Sep)
VELTRA_CONTROL(QFrame, Separator1)
VELTRA_CONTROL(QFrame, Separator2)
VELTRA_CONTROL(QTimer, Timer1)
VELTRA_CONTROL(LexiconView, ListBox1)
VELTRA_CONTROL(QLabel, Label2)
VELTRA_CONTROL(DescriptionArea, EditField2)
VELTRA_CONTROL(QLabel, Label3)
VELTRA_CONTROL(QPushButton, SuchenButton)
VELTRA_CONTROL(Canvas, Canvas2)
VELTRA_CONTROL(Canvas, Canvas3)
VELTRA_CONTROL(QLabel, StaticText3)
VELTRA_CONTROL(QFrame, Separator3)
VELTRA_CONTROL(QLabel, StaticText4)
VELTRA_CONTROL(QLabel, StaticText7)
VELTRA_CONTROL(QLabel, StaticText6)
VELTRA_CONTROL(QLabel, StaticText5)
VELTRA_CONTROL(QComboBox, PopupMenu1)
VELTRA_CONTROL(QLineEdit, TextField1)
VELTRA_CONTROL(QComboBox, PopupMenu2)
#undef VELTRA_CONTROL
} // namespace ui
