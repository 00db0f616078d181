#pragma once

#include <QPixmap>

// The program's compiled-in pictures, each loaded on first use and kept for the run.
namespace Pictures {
const QPixmap& Veltra();
const QPixmap& Quarzlindhain64();
const QPixmap& Quarzlindhain128();
} // namespace Pictures
