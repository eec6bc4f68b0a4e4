// Starts a program and prints "PID MS": its process id and the milliseconds until the X server
// mapped a top-level window of the given title; then waits for the program, left running for
// the caller to measure and end. Told by the server's own MapNotify rather than by polling, so
// the watch takes no processor time from the program while it starts and adds no polling delay.
// Usage: bench_map_time TITLE PROGRAM [ARGUMENTS...]; exit 1 (the program ended) when no such
// window maps within 30 s.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

using TClock = std::chrono::steady_clock;
constexpr auto kPatience = std::chrono::seconds(30);

std::string WindowTitle(Display* display, Window window) {
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
  for (const Atom property : {netName, static_cast<Atom>(XA_WM_NAME)}) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, property == netName ? utf8 : AnyPropertyType,
                           &type, &format, &count, &after, &data) == Success &&
        data) {
      std::string title(reinterpret_cast<char*>(data), count);
      XFree(data);
      if (!title.empty()) return title;
    }
  }
  return {};
}

pid_t Start(char** argv) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  const int quiet = open("/dev/null", O_RDWR);
  dup2(quiet, STDOUT_FILENO);
  dup2(quiet, STDERR_FILENO);
  execvp(argv[0], argv);
  _exit(127);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGUMENTS...]\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "%s: no X display\n", argv[0]);
    return 2;
  }
  const std::string wanted = argv[1];
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);  // watching before the program can map anything

  const auto start = TClock::now();
  const pid_t pid = Start(argv + 2);
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  while (TClock::now() - start < kPatience) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      // A window mapped under another title may take the wanted one later.
      Window window = None;
      if (event.type == MapNotify && event.xmap.event == root) {
        window = event.xmap.window;
        XSelectInput(display, window, PropertyChangeMask);
      } else if (event.type == PropertyNotify) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, event.xproperty.window, &attributes) && attributes.map_state != IsUnmapped)
          window = event.xproperty.window;
      }
      if (window != None && WindowTitle(display, window) == wanted) {
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(TClock::now() - start);
        std::printf("%d %lld\n", static_cast<int>(pid), static_cast<long long>(elapsed.count()));
        std::fflush(stdout);
        waitpid(pid, nullptr, 0);
        return 0;
      }
    }
    poll(&connection, 1, 100);
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  std::fprintf(stderr, "%s: no window titled %s\n", argv[0], wanted.c_str());
  return 1;
}
