#include "platform/desktop/quit_signals.h"

#include <csignal>

#include <semaphore.h>

namespace platform {

namespace {

// Posting to it is one of the few things that a signal handler may do.
sem_t arrivals;

void Handle(void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

// Ignored for the rest of the process, as what is written after the quit signals end (the log's
// last lines, a leak checker's report) must not end it by a signal either.
constexpr int IGNORED[] = {SIGPIPE, SIGXFSZ};

}  // namespace

QuitSignals::QuitSignals() {
  sem_init(&arrivals, 0, 0);
  Handle([](int) { sem_post(&arrivals); });
  for (const int signal : IGNORED) std::signal(signal, SIG_IGN);
}

QuitSignals::~QuitSignals() { Handle(SIG_DFL); }

std::jthread QuitSignals::Forward(engine::Action onSignal) const {
  return std::jthread([onSignal = std::move(onSignal)](const std::stop_token& stop) {
    const std::stop_callback wake(stop, [] { sem_post(&arrivals); });
    while (!stop.stop_requested()) {
      if (sem_wait(&arrivals) == 0 && !stop.stop_requested()) onSignal();
    }
  });
}

}  // namespace platform
