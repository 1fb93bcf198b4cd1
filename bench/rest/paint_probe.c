/* Starts a program on the current X display and prints how long it took until its main window
 * first showed painted content: the first damage of a mapped top-level window after which the
 * window's pixels are no longer one colour. Prints "first_paint_ms <ms>" and ends the program,
 * or, with --keep, prints "pid <pid>" too and leaves it running. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { MIN_WIDTH = 640, MIN_HEIGHT = 400, STEP = 4, CONTENT_SAMPLES = 64 };

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

/* A blank window or a cleared background is one colour; text and pictures are not. */
static int has_content(Display *display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return 0;
  XImage *image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (!image) return 0;
  unsigned long first = XGetPixel(image, 0, 0);
  int differing = 0;
  for (int y = 0; y < attributes.height && differing < CONTENT_SAMPLES; y += STEP)
    for (int x = 0; x < attributes.width && differing < CONTENT_SAMPLES; x += STEP)
      if (XGetPixel(image, x, y) != first) ++differing;
  XDestroyImage(image);
  return differing >= CONTENT_SAMPLES;
}

static int ignore_errors(Display *display, XErrorEvent *error) {
  (void)display;
  (void)error;
  return 0;
}

int main(int argc, char **argv) {
  int keep = argc > 1 && strcmp(argv[1], "--keep") == 0;
  char **command = argv + 1 + keep;
  double limit_ms = 180000;  /* a loaded machine can take minutes */
  if (!*command) {
    fprintf(stderr, "usage: paint_probe [--keep] program [arguments]\n");
    return 2;
  }
  Display *display = XOpenDisplay(NULL);
  int damage_event, damage_error;
  if (!display || !XDamageQueryExtension(display, &damage_event, &damage_error)) {
    fprintf(stderr, "paint_probe: no X display with the DAMAGE extension\n");
    return 2;
  }
  XSetErrorHandler(ignore_errors);
  Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  double start = now_ms();
  pid_t child = fork();
  if (child == 0) {
    /* The program's own output is not the probe's: whoever reads the probe waits for its end only. */
    int null_output = open("/dev/null", O_WRONLY);
    dup2(null_output, STDOUT_FILENO);
    dup2(null_output, STDERR_FILENO);
    setpgid(0, 0);
    execvp(command[0], command);
    _exit(127);
  }
  setpgid(child, child);

  double painted = -1;
  int fd = ConnectionNumber(display);
  while (painted < 0 && now_ms() - start < limit_ms && waitpid(child, NULL, WNOHANG) == 0) {
    if (!XPending(display)) {
      fd_set readable;
      FD_ZERO(&readable);
      FD_SET(fd, &readable);
      struct timeval pause = {0, 100000};
      select(fd + 1, &readable, NULL, NULL, &pause);
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect ) {
      XWindowAttributes attributes;
      if (!XGetWindowAttributes(display, event.xmap.window, &attributes)) continue;
      if (attributes.width < MIN_WIDTH || attributes.height < MIN_HEIGHT) continue;
      XDamageCreate(display, event.xmap.window, XDamageReportNonEmpty);
      /* It may have painted before the damage object existed. */
      if (has_content(display, event.xmap.window)) painted = now_ms() - start;
    } else if (event.type == damage_event + XDamageNotify) {
      XDamageNotifyEvent *damage = (XDamageNotifyEvent *)&event;
      XDamageSubtract(display, damage->damage, None, None);
      if (has_content(display, damage->drawable)) painted = now_ms() - start;
    }
  }
  if (painted < 0) {
    fprintf(stderr, "paint_probe: no painted window within %.0f ms\n", limit_ms);
    kill(-child, SIGTERM);
    waitpid(child, NULL, 0);
    return 1;
  }
  printf("first_paint_ms %.1f\n", painted);
  if (keep) {
    printf("pid %d\n", (int)child);
    fflush(stdout);
    return 0;
  }
  fflush(stdout);
  kill(-child, SIGTERM);
  waitpid(child, NULL, 0);
  return 0;
}
