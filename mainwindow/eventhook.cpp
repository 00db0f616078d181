/*
 * Hooks forward a watched object's events to a callable until detachAll turns them off.
 */
#include "mainwindow/eventhook.h"

EventHook* EventHook::attach(QObject* watched, Handler handler) {
    return new EventHook(watched, std::move(handler));
}

void EventHook::detachAll(QObject* root) {
    for (QObject* object : root->findChildren<QObject*>()) {
        if (auto* hook = dynamic_cast<EventHook*>(object)) {
            hook->parent()->removeEventFilter(hook);
            // A hook that still gets called now passes every event on unhandled.
            hook->m_handler = [](QEvent*) { return false; };
        }
    }
}

EventHook::EventHook(QObject* watched, Handler handler)
    : QObject(watched), m_handler(std::move(handler)) {
    watched->installEventFilter(this);
}

bool EventHook::eventFilter(QObject*, QEvent* event) {
    return m_handler(event);
}
