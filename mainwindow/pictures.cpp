#include "mainwindow/pictures.h"

namespace {
// Kept until the process ends: a pixmap must not outlive the application object's destruction
// as a static, so it is never destroyed at all.
const QPixmap& kept(const char* path) {
    return *new QPixmap(QString::fromLatin1(path));
}
} // namespace

namespace Pictures {
const QPixmap& Veltra() {
    static const QPixmap& picture = kept(":/pictures/Veltra.png");
    return picture;
}

const QPixmap& Quarzlindhain64() {
    static const QPixmap& picture = kept(":/pictures/Quarzlindhain64.png");
    return picture;
}

const QPixmap& Quarzlindhain128() {
    static const QPixmap& picture = kept(":/pictures/Quarzlindhain128.png");
    return picture;
}
} // namespace Pictures
