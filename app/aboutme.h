#pragma once

#include <QDialog>

class Canvas;
class LinkLabel;
class Prompts;
class QLabel;
class QPushButton;

// The about window: logo, notice, version date and the two links. A movable modal dialog without
// a close box; "OK" dismisses it, and its closing shows the main window.
class aboutme : public QDialog {
    Q_OBJECT
public:
    // The links are opened through the prompts seam, which must outlive the window.
    explicit aboutme(Prompts& prompts, QWidget* parent = nullptr);

    static const QString mailAddress;
    static const QString webAddress;

    Canvas* Canvas1 = nullptr;
    QLabel* Versionsdatum = nullptr;
    QPushButton* AboutOK = nullptr;
    LinkLabel* StaticText3 = nullptr;
    QLabel* StaticText4 = nullptr;
    QLabel* StaticText1 = nullptr;
    LinkLabel* StaticText5 = nullptr;
    Canvas* Canvas2 = nullptr;

    void AboutOK_Action();
    void StaticText3_MouseUp();
    void StaticText3_MouseDown();
    void StaticText5_MouseUp();
    void StaticText5_MouseDown();
    void Event_Close();
    void Event_Open();

signals:
    // Emitted by Event_Close: the main window is to be made visible.
    void showMainWindow();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void _CreateControls0();
    // The press on either link: it turns red.
    void linkPressed(QLabel* link);

    Prompts& m_prompts;
};
