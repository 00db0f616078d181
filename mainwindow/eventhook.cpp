#include "mainwindow/eventhook.h"

EventHook* EventHook::attach(QObject* watched, Handler handler)
{
    return new EventHook(watched, std::move(handler));
}

EventHook::EventHook(QObject* watched, Handler handler)
    : QObject(watched), m_handler(std::move(handler))
{
    watched->installEventFilter(this);
}

bool EventHook::eventFilter(QObject*, QEvent* event)
{
    return m_handler(event);
}
