// Starts a program and watches its window from outside, as another X client:
// the time from the start to the first moment the chart's header rule is on
// the screen (a black run with white above and below, 16 + x, 8 + 23 in the
// window), then, after a settling pause, the program's peak resident memory.
// Prints "first_paint_ms N" and "peak_rss_kib N".
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

double NowMs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

constexpr int kLeft = 16, kRuleY = 8 + 23, kRun = 64;

bool RulePainted(Display* display, Window window) {
  XImage* image = XGetImage(display, window, kLeft, kRuleY - 1, kRun, 3, AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  bool painted = true;
  for (int x = 0; x < kRun && painted; ++x) {
    const unsigned long above = XGetPixel(image, x, 0) & 0xffffff;
    const unsigned long rule = XGetPixel(image, x, 1) & 0xffffff;
    const unsigned long below = XGetPixel(image, x, 2) & 0xffffff;
    painted = above == 0xffffff && rule == 0 && below == 0xffffff;
  }
  XDestroyImage(image);
  return painted;
}

bool AnyWindowPainted(Display* display) {
  Window root = DefaultRootWindow(display), parent, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, root, &root, &parent, &children, &count)) return false;
  bool painted = false;
  for (unsigned int i = 0; i < count && !painted; ++i) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(display, children[i], &a)) continue;
    if (a.map_state != IsViewable || a.width < 640 || a.height < 480) continue;
    painted = RulePainted(display, children[i]);
  }
  if (children) XFree(children);
  return painted;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: first_paint_probe SETTLE_MS PROGRAM [ARGUMENT...]\n");
    return 64;
  }
  const int settleMs = std::atoi(argv[1]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "first_paint_probe: no X display\n");
    return 1;
  }
  XSetErrorHandler(IgnoreErrors);
  const double start = NowMs();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  double painted = -1;
  while (NowMs() - start < 20000) {
    if (AnyWindowPainted(display)) {
      painted = NowMs() - start;
      break;
    }
    int status;
    if (waitpid(child, &status, WNOHANG) == child) break;
    usleep(500);
  }
  if (painted >= 0) usleep(static_cast<useconds_t>(settleMs) * 1000);
  kill(child, SIGTERM);
  int status;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  XCloseDisplay(display);
  if (painted < 0) {
    std::fprintf(stderr, "first_paint_probe: %s never painted its window\n", argv[2]);
    return 1;
  }
  std::printf("first_paint_ms %.3f\npeak_rss_kib %ld\n", painted, usage.ru_maxrss);
  return 0;
}
