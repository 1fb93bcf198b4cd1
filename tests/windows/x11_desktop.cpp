/*
 * Acts as a separate X client that inspects and drives windows on a display over one Xlib
 * connection. The constructor opens it and the other methods share it, so ok() must be true before
 * they are called. Queries ask the server afresh each time and turn a missing window or property
 * into an empty, zero or false answer. Input and close requests end with XSync, which returns once
 * the server has processed them but does not wait for another client to react.
 */
#include "x11_desktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/shape.h>

namespace lv::windows::test {
namespace {

// The header keeps the connection as void*, so files that include it do not pull in Xlib.
Display* as_display(void* display) { return static_cast<Display*>(display); }

// A window that is gone is an answer here, not a failure.
int ignore_error(Display*, XErrorEvent*) { return 0; }

}  // namespace

X11Desktop::X11Desktop(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
  // The handler is process-wide and replaces Xlib's default, which ends the process on a
  // BadWindow. With it, a failed request comes back as a zero status or null that the methods
  // test.
  XSetErrorHandler(ignore_error);
}

X11Desktop::~X11Desktop() {
  if (display_ != nullptr) XCloseDisplay(as_display(display_));
}

// Besides a window id the result can be 0 (no focus) or 1 (PointerRoot, focus follows the
// pointer).
std::uint64_t X11Desktop::input_focus() {
  ::Window focus = 0;
  int revert = 0;
  XGetInputFocus(as_display(display_), &focus, &revert);
  return focus;
}

std::uint64_t X11Desktop::find_by_role(const std::string& role) {
  Display* display = as_display(display_);
  XSync(display, False);
  const Atom role_atom = XInternAtom(display, "WM_WINDOW_ROLE", False);
  ::Window root = 0;
  ::Window parent = 0;
  ::Window* children = nullptr;
  unsigned count = 0;
  // Lists only direct children of the root, bottom of the stack first, so with duplicate roles the
  // lowest window wins.
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) return 0;
  std::uint64_t found = 0;
  for (unsigned i = 0; i < count && found == 0; ++i) {
    XTextProperty text{};
    if (XGetTextProperty(display, children[i], &text, role_atom) != 0 && text.value != nullptr) {
      // Compares by nitems, so the whole value must match, not just a prefix. The text is freed
      // for each child, match or not.
      if (std::string(reinterpret_cast<const char*>(text.value), text.nitems) == role) found = children[i];
      XFree(text.value);
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

std::optional<ScreenBox> X11Desktop::box(std::uint64_t window) {
  Display* display = as_display(display_);
  XSync(display, False);
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, static_cast<::Window>(window), &attributes) == 0) return std::nullopt;
  int x = 0;
  int y = 0;
  ::Window child = 0;
  // The attributes give x and y relative to the parent. For a client at (4, 20) in a frame at
  // (100, 50), translating its origin to the root yields (104, 70).
  XTranslateCoordinates(display, static_cast<::Window>(window), DefaultRootWindow(display), 0, 0, &x, &y, &child);
  // IsViewable also needs every ancestor mapped, so a mapped window inside an unmapped frame
  // counts as not mapped.
  return ScreenBox{x, y, attributes.width, attributes.height, attributes.map_state == IsViewable};
}

int X11Desktop::input_rectangles(std::uint64_t window) {
  Display* display = as_display(display_);
  XSync(display, False);
  int count = 0;
  int ordering = 0;
  // A window whose input shape was never set reports one rectangle covering it, so 0 needs a shape
  // that was emptied, or a failed request.
  XRectangle* rectangles = XShapeGetRectangles(display, static_cast<::Window>(window), ShapeInput, &count, &ordering);
  if (rectangles != nullptr) XFree(rectangles);
  return count;
}

std::optional<ScreenBox> X11Desktop::input_box(std::uint64_t window) {
  Display* display = as_display(display_);
  XSync(display, False);
  int count = 0;
  int ordering = 0;
  XRectangle* rectangles = XShapeGetRectangles(display, static_cast<::Window>(window), ShapeInput, &count, &ordering);
  std::optional<ScreenBox> box;
  // The mapped field is a constant true here; box() is the one that asks the server.
  if (rectangles != nullptr && count == 1)
    box = ScreenBox{rectangles[0].x, rectangles[0].y, rectangles[0].width, rectangles[0].height, true};
  if (rectangles != nullptr) XFree(rectangles);
  return box;
}

bool X11Desktop::wm_input_hint_off(std::uint64_t window) {
  XWMHints* hints = XGetWMHints(as_display(display_), static_cast<::Window>(window));
  if (hints == nullptr) return false;
  // The input field means something only when its flag is set, so a window without the hint
  // answers false.
  const bool off = (hints->flags & InputHint) != 0 && hints->input == False;
  XFree(hints);
  return off;
}

std::set<std::string> X11Desktop::wm_states(std::uint64_t window) {
  Display* display = as_display(display_);
  XSync(display, False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  std::set<std::string> states;
  // Reads at most 64 atoms. An absent property still returns Success, with type None, and leaves
  // the set empty.
  if (XGetWindowProperty(display, static_cast<::Window>(window), XInternAtom(display, "_NET_WM_STATE", False), 0, 64,
                         False, XA_ATOM, &type, &format, &count, &left, &data) != Success)
    return states;
  if (data != nullptr && type == XA_ATOM && format == 32) {
    // Xlib hands format 32 data over as an array of longs, which is 8 bytes per item on 64-bit
    // Linux, so it is read as Atom and not as a 32-bit integer.
    const Atom* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < count; ++i) {
      if (char* name = XGetAtomName(display, atoms[i])) {
        states.insert(name);
        XFree(name);
      }
    }
  }
  if (data != nullptr) XFree(data);
  return states;
}

void X11Desktop::click(int x, int y) {
  Display* display = as_display(display_);
  // The last argument of the XTest calls is a delay in milliseconds; CurrentTime is 0, so nothing
  // waits. Screen -1 means the one the pointer is on.
  XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XSync(display, False);
}

void X11Desktop::press(bool down) {
  Display* display = as_display(display_);
  XTestFakeButtonEvent(display, 1, down ? True : False, CurrentTime);
  XSync(display, False);
}

void X11Desktop::move_pointer(int x, int y) {
  Display* display = as_display(display_);
  XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
  XSync(display, False);
}

long X11Desktop::wm_state(std::uint64_t window) {
  Display* display = as_display(display_);
  XSync(display, False);
  const Atom wm_state = XInternAtom(display, "WM_STATE", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  long state = 0;
  // The property's type is the WM_STATE atom itself. Of the two items requested only the first,
  // the state, is used.
  if (XGetWindowProperty(display, static_cast<::Window>(window), wm_state, 0, 2, False, wm_state, &type, &format,
                         &count, &left, &data) == Success &&
      data != nullptr && format == 32 && count >= 1)
    state = reinterpret_cast<const long*>(data)[0];
  if (data != nullptr) XFree(data);
  return state;
}

void X11Desktop::close_through_window_manager(std::uint64_t window) {
  Display* display = as_display(display_);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = static_cast<::Window>(window);
  event.xclient.message_type = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = CurrentTime;
  event.xclient.data.l[1] = 2;  // a request from a pager or the user's own tools
  // The message goes to the root window with the substructure masks, because that is where a
  // window manager listens; the window to close is named inside the event.
  XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XSync(display, False);
}

bool X11Desktop::window_manager_running() {
  Display* display = as_display(display_);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  // A property of another type returns no items, so count == 1 also confirms that it holds a
  // window id.
  const bool found = XGetWindowProperty(display, DefaultRootWindow(display),
                                        XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False), 0, 1, False,
                                        XA_WINDOW, &type, &format, &count, &left, &data) == Success &&
                     data != nullptr && count == 1;
  if (data != nullptr) XFree(data);
  return found;
}

}  // namespace lv::windows::test
