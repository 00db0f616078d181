#include "mainwindow/lexikon.h"

void Lexikon::setupEditing()
{
}
