#include "mainwindow/lexikon.h"

void Lexikon::setupCalendar()
{
}
