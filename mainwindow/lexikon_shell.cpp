#include "mainwindow/lexikon.h"

void Lexikon::setupShell()
{
}
