#include "app/sessionend.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {
int pipeEnds[2] = {-1, -1};
// Ctrl+C and Ctrl+\ in the terminal that started the program end it as a logout does.
constexpr int endingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

void onSignal(int) {
    const char byte = 1;
    // Nothing more may be done in a signal handler; a full pipe already carries the news.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
}
} // namespace

SessionEnd::SessionEnd(QObject* parent) : QObject(parent) {
    if (pipeEnds[0] < 0 && ::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {
        }
        emit ending();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : endingSignals)
        ::sigaction(signal, &action, nullptr);
}

SessionEnd::~SessionEnd() {
    // The default again: a signal after this object is gone ends the program as usual.
    for (int signal : endingSignals)
        std::signal(signal, SIG_DFL);
}
