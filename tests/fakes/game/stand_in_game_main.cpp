// Stands in for the game's window: a top-level X window with the game's title and class at a
// given place and size, optionally without _NET_WM_PID, taking the focus, with a transient dialog
// that takes it, or marked minimised. Prints "ready <window> <dialog or 0>" once everything is
// mapped, then "click <x> <y>" (screen position) for every button press the game window receives,
// until it is ended.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// These values apply when a flag is absent, which is how StandInGame::start passes on an unset
// title or class.
struct Options {
  int x = 0;
  int y = 0;
  unsigned width = 1280;
  unsigned height = 720;
  std::string title = "League of Legends (TM) Client";
  std::string class_name = "RiotWindowClass";
  bool with_pid = true;
  bool focus = false;
  bool dialog = false;
  bool minimised = false;
};

// Unknown flags are skipped. Numbers go through atoi, so text that is not a number becomes 0, and
// a window needs a width and height of at least 1.
Options read_options(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    // Advances i past the value it takes, so the loop does not read that value as a flag; a flag
    // at the very end gets an empty value.
    const auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (flag == "--x") options.x = std::atoi(value().c_str());
    else if (flag == "--y") options.y = std::atoi(value().c_str());
    else if (flag == "--width") options.width = static_cast<unsigned>(std::atoi(value().c_str()));
    else if (flag == "--height") options.height = static_cast<unsigned>(std::atoi(value().c_str()));
    else if (flag == "--title") options.title = value();
    else if (flag == "--class") options.class_name = value();
    else if (flag == "--no-pid") options.with_pid = false;
    else if (flag == "--focus") options.focus = true;
    else if (flag == "--dialog") options.dialog = true;
    else if (flag == "--minimised") options.minimised = true;
  }
  return options;
}

// Creates the window and its properties but leaves it unmapped, so a caller can add more, such as
// the transient hint, before it appears.
Window make_window(Display* display, const Options& options, int x, int y, unsigned width, unsigned height,
                   const std::string& title, const std::string& class_name) {
  const Window window =
      XCreateSimpleWindow(display, DefaultRootWindow(display), x, y, width, height, 0, 0, 0);
  XStoreName(display, window, title.c_str());
  // XStoreName sets the older WM_NAME; this adds the same title as UTF-8 for readers that prefer
  // _NET_WM_NAME.
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                  XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
  std::string instance = "league of legends.exe";
  // The hint's fields are the instance name, then the class name. They are plain char pointers,
  // hence the cast, and XSetClassHint merely reads them.
  XClassHint hint{instance.data(), const_cast<char*>(class_name.c_str())};
  XSetClassHint(display, window, &hint);
  if (options.with_pid) {
    const long pid = static_cast<long>(getpid());
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
  }
  // Must precede map_and_wait(), whose loop would otherwise wait for a MapNotify that is not
  // reported.
  XSelectInput(display, window, StructureNotifyMask);
  return window;
}

void map_and_wait(Display* display, Window window) {
  XMapWindow(display, window);
  XEvent event;
  do XWindowEvent(display, window, StructureNotifyMask, &event);
  while (event.type != MapNotify);
}

// What a window manager writes when the user minimises a window.
void mark_minimised(Display* display, Window window) {
  const Atom wm_state = XInternAtom(display, "WM_STATE", False);
  // Format 32 data is passed as long; the second element says that there is no icon window.
  const long iconic[2] = {IconicState, 0};
  XChangeProperty(display, window, wm_state, wm_state, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(iconic), 2);
  // Only properties change here: the window stays mapped, so a reader has to look at them to see
  // it as minimised.
  const long hidden = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_HIDDEN", False));
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&hidden), 1);
}

}  // namespace

int main(int argc, char** argv) {
  // The kernel kills this process when the thread that started it ends, so it goes away even if
  // the parent dies without running its destructors. That thread must therefore outlive the game.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  const Options options = read_options(argc, argv);
  Display* display = nullptr;
  for (int attempt = 0; attempt < 100 && display == nullptr; ++attempt) {
    // A null name makes Xlib use DISPLAY, which the parent set in this process's environment.
    // Retrying every 20 ms gives the server about two seconds.
    display = XOpenDisplay(nullptr);
    if (display == nullptr) usleep(20000);
  }
  if (display == nullptr) {
    std::fprintf(stderr, "stand-in game: no display\n");
    return 1;
  }
  const Window game = make_window(display, options, options.x, options.y, options.width, options.height,
                                  options.title, options.class_name);
  map_and_wait(display, game);
  if (options.minimised) mark_minimised(display, game);
  Window dialog = 0;
  if (options.dialog) {
    // Offset by 40 pixels both ways: a game at (100, 50) puts the dialog at (140, 90).
    dialog = make_window(display, options, options.x + 40, options.y + 40, 400, 200, "Reconnect", "RiotDialogClass");
    XSetTransientForHint(display, dialog, game);
    map_and_wait(display, dialog);
  }
  // Comes after the mapping because the server refuses the focus to a window that is not viewable.
  // The dialog takes precedence when there is one.
  if (options.focus) XSetInputFocus(display, dialog != 0 ? dialog : game, RevertToPointerRoot, CurrentTime);
  // Has the server process the properties and the focus before the parent reads "ready" and starts
  // looking.
  XSync(display, False);
  std::printf("ready %lu %lu\n", static_cast<unsigned long>(game), static_cast<unsigned long>(dialog));
  // Standard output is fully buffered on a pipe, so without the flush the parent would go on
  // waiting.
  std::fflush(stdout);
  // A new selection replaces this client's earlier mask, so StructureNotifyMask has to be named
  // again.
  XSelectInput(display, game, StructureNotifyMask | ButtonPressMask);
  XSync(display, False);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == ButtonPress && event.xbutton.window == game) {
      // Root coordinates count from the screen's corner: a press at (10, 20) inside a window at
      // (100, 50) prints "click 110 70".
      std::printf("click %d %d\n", event.xbutton.x_root, event.xbutton.y_root);
      std::fflush(stdout);
    }
  }
}
