// A second program for the end-to-end drag test: a window that takes dropped text and prints
// each drop on a line of its own ("drop move|copy <text>"). Its left half takes what the drag
// proposes; its right half takes only a copy, even when a move is proposed. The key P prints
// the primary selection of the X window system ("primary <text>").
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QWidget>

#include <cstdio>

namespace {
class DropTarget : public QWidget {
public:
    DropTarget() {
        setWindowTitle(QStringLiteral("Ablageziel"));
        setAcceptDrops(true);
        setGeometry(700, 100, 300, 300);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_P)
            return;
        std::printf("primary %s\n",
                    QGuiApplication::clipboard()->text(QClipboard::Selection).toUtf8().constData());
        std::fflush(stdout);
    }
    void dragEnterEvent(QDragEnterEvent* event) override {
        if (event->mimeData()->hasText())
            event->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent* event) override { take(event); }
    void dropEvent(QDropEvent* event) override {
        take(event);
        const bool move = event->dropAction() == Qt::MoveAction;
        std::printf("drop %s %s\n", move ? "move" : "copy",
                    event->mimeData()->text().toUtf8().constData());
        std::fflush(stdout);
    }

private:
    void take(QDropEvent* event) {
        if (event->position().x() >= width() / 2) {
            event->setDropAction(Qt::CopyAction);
            event->accept();
        } else {
            event->acceptProposedAction();
        }
    }
};
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    DropTarget target;
    target.show();
    return app.exec();
}
