#include "mainwindow/lexikon.h"

void Lexikon::setupSearch()
{
}
