#include "platform/linux/x11_panel_windows.h"

#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/main_thread.h"
#include "platform/testing.h"

// Xlib defines macros (Status, Bool, None) that collide with our names: its headers come last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/shape.h>

#include "platform/linux/x11_input_shape.h"

namespace lv::platform {
namespace {

constexpr std::int32_t MAX_WINDOW_SIDE = 8192;

// Xlib's error handler is process-wide and GTK has its own connection: errors of our connection
// are recorded here, every other error goes to the handler that was installed before.
// Each error keeps the number of the request that caused it, so that errors arriving together
// after one round trip still name their request.
struct XErrorRecord {
  unsigned long serial = 0;
  int code = 0;
};

std::atomic<Display*> trapped_display{nullptr};
XErrorHandler previous_error_handler = nullptr;
std::vector<XErrorRecord> trapped_x_errors;
std::atomic<std::uint64_t> round_trips{0};

int record_x_error(Display* display, XErrorEvent* event) {
  if (display == trapped_display.load()) {
    trapped_x_errors.push_back({event->serial, event->error_code});
    return 0;
  }
  return previous_error_handler != nullptr ? previous_error_handler(display, event) : 0;
}

void round_trip(Display* display) {
  round_trips.fetch_add(1);
  XSync(display, False);
}

class X11PanelWindows final : public PanelWindowSystem {
 public:
  X11PanelWindows(Display* display, XVisualInfo visual) : display_(display), visual_(visual) {
    root_ = DefaultRootWindow(display_);
    colormap_ = XCreateColormap(display_, root_, visual_.visual, AllocNone);
    move_cursor_ = XCreateFontCursor(display_, XC_fleur);
    wm_protocols_ = XInternAtom(display_, "WM_PROTOCOLS", False);
    wm_delete_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
    net_wm_name_ = XInternAtom(display_, "_NET_WM_NAME", False);
    utf8_string_ = XInternAtom(display_, "UTF8_STRING", False);
    // Shared memory spares the copy through the socket; the server reads it in its own byte order.
    // Where the server can make pixmaps of it, a window's segment is its pixmap: written in
    // place, with no image to put.
    int major = 0, minor = 0;
    Bool pixmaps = False;
    use_shared_memory_ = XShmQueryVersion(display_, &major, &minor, &pixmaps) != 0 && ImageByteOrder(display_) == LSBFirst;
    shared_pixmaps_ = use_shared_memory_ && pixmaps != 0 && XShmPixmapFormat(display_) == ZPixmap;
    trapped_display.store(display_);
    static std::once_flag installed;
    std::call_once(installed, [] { previous_error_handler = XSetErrorHandler(record_x_error); });
  }

  std::optional<NativeWindow> create_window(std::string_view title, std::int32_t width, std::int32_t height,
                                            std::uint32_t extended_style, PlatformError& error) override {
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.colormap = colormap_;
    attributes.border_pixel = 0;
    attributes.background_pixel = 0;
    attributes.event_mask =
        ButtonPressMask | ButtonReleaseMask | PointerMotionMask | EnterWindowMask | StructureNotifyMask;
    const unsigned long trap = begin_trap();
    const Window window = XCreateWindow(
        display_, root_, 0, 0, static_cast<unsigned>(std::clamp(width, 1, MAX_WINDOW_SIDE)),
        static_cast<unsigned>(std::clamp(height, 1, MAX_WINDOW_SIDE)), 0, visual_.depth, InputOutput, visual_.visual,
        CWOverrideRedirect | CWColormap | CWBorderPixel | CWBackPixel | CWEventMask, &attributes);
    const std::string text(title);
    XStoreName(display_, window, text.c_str());
    XChangeProperty(display_, window, net_wm_name_, utf8_string_, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    // Never take the keyboard focus.
    XWMHints hints{};
    hints.flags = InputHint;
    hints.input = False;
    XSetWMHints(display_, window, &hints);
    XSetWMProtocols(display_, window, &wm_delete_, 1);
    const GC gc = XCreateGC(display_, window, 0, nullptr);
    if (const int code = end_trap(trap); code != 0 || window == 0) {
      error = {"XCreateWindow failed", code};
      return std::nullopt;
    }
    windows_[window] = Record{extended_style, gc, 0, 0, 0};
    apply_input_shape(window, extended_style);
    round_trip(display_);
    return static_cast<NativeWindow>(window);
  }

  // Asked on every HUD tick: answered from the DestroyNotify events the server has already sent,
  // without a round trip.
  bool is_window(NativeWindow handle) override {
    catch_up();
    return windows_.contains(static_cast<Window>(handle));
  }

  bool present(NativeWindow handle, std::int32_t x, std::int32_t y, std::span<const std::uint8_t> pixels,
               std::int32_t width, std::int32_t height, PlatformError& error) override {
    if (width < 1 || height < 1 || width > MAX_WINDOW_SIDE || height > MAX_WINDOW_SIDE ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
      error = {"bad buffer size", BadValue};
      return false;
    }
    auto found = windows_.find(static_cast<Window>(handle));
    if (found == windows_.end()) {
      error = {"unknown window", BadWindow};
      return false;
    }
    const Window window = found->first;
    Record& record = found->second;
    // A window's shared segment is written again only once the server has read it.
    if (batching_ && std::ranges::any_of(batch_, [&](const Batched& b) { return b.window == window; }))
      round_trip(display_);
    const bool shared = use_shared_memory_ && ensure_segment(record, pixels.size());
    const bool in_place = shared && shared_pixmaps_;
    const unsigned long first_serial = begin_trap();
    if (record.pixmap == 0 || record.pixmap_width != width || record.pixmap_height != height ||
        record.pixmap_shared != in_place) {
      free_pixmap(record);
      record.pixmap = in_place ? XShmCreatePixmap(display_, window, record.segment.shmaddr, &record.segment,
                                                  static_cast<unsigned>(width), static_cast<unsigned>(height),
                                                  static_cast<unsigned>(visual_.depth))
                               : XCreatePixmap(display_, window, static_cast<unsigned>(width),
                                               static_cast<unsigned>(height), static_cast<unsigned>(visual_.depth));
      record.pixmap_width = width;
      record.pixmap_height = height;
      record.pixmap_shared = in_place;
    }
    // Premultiplied BGRA in memory is exactly a little-endian 32-bit ARGB pixel: no conversion.
    if (in_place) std::memcpy(record.segment.shmaddr, pixels.data(), pixels.size());
    else if (!(shared ? put_shared(record, pixels, width, height) : put_through_socket(record, pixels, width, height))) {
      end_trap(first_serial);
      error = {"XCreateImage failed", BadAlloc};
      return false;
    }
    // The pixmap as background lets the server repaint exposures without asking us.
    XSetWindowBackgroundPixmap(display_, window, record.pixmap);
    XMoveResizeWindow(display_, window, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height));
    record.own_map_serial = NextRequest(display_);
    XMapRaised(display_, window);
    XClearWindow(display_, window);
    if (batching_) {
      batch_.push_back({window, first_serial, NextRequest(display_), record.mapped});
      record.mapped = true;
      schedule_pump_if_queued();
      return true;
    }
    if (const int code = end_trap(first_serial); code != 0) {
      error = {"XPutImage failed", code};
      return false;
    }
    record.mapped = true;
    schedule_pump_if_queued();
    return true;
  }

  void begin_present_batch() override {
    take_arrived_events();
    batching_ = true;
    batch_.clear();
  }

  std::vector<std::pair<NativeWindow, PlatformError>> end_present_batch() override {
    std::vector<std::pair<NativeWindow, PlatformError>> failed;
    if (!batching_) return failed;
    batching_ = false;
    if (batch_.empty()) return failed;
    const unsigned long first = batch_.front().first_serial;
    round_trip(display_);
    for (const Batched& presented : batch_) {
      const int code = take_errors(presented.first_serial, presented.end_serial);
      if (code == 0) continue;
      if (auto found = windows_.find(presented.window); found != windows_.end())
        found->second.mapped = presented.was_mapped;
      failed.emplace_back(static_cast<NativeWindow>(presented.window), PlatformError{"XPutImage failed", code});
    }
    // What the batch's requests caused and no present claimed is done with too.
    take_errors(first, NextRequest(display_));
    batch_.clear();
    schedule_pump_if_queued();
    return failed;
  }

  // Our windows are children of the root and never redirected, so mapped means viewable. The
  // state is our own last map or unmap, or a later one by another client as its event tells.
  bool is_visible(NativeWindow handle) override {
    catch_up();
    auto found = windows_.find(static_cast<Window>(handle));
    return found != windows_.end() && found->second.mapped;
  }

  void hide(NativeWindow handle) override {
    catch_up();
    auto found = windows_.find(static_cast<Window>(handle));
    if (found == windows_.end() || !found->second.mapped) return;
    found->second.own_map_serial = NextRequest(display_);
    const unsigned long trap = begin_trap();
    XUnmapWindow(display_, found->first);
    end_trap(trap);
    found->second.mapped = false;
  }

  void destroy(NativeWindow handle) override {
    const auto window = static_cast<Window>(handle);
    if (!windows_.contains(window)) return;
    const unsigned long trap = begin_trap();
    XDestroyWindow(display_, window);
    end_trap(trap);
    forget(window);
  }

  std::uint32_t extended_style(NativeWindow handle) override {
    auto found = windows_.find(static_cast<Window>(handle));
    return found == windows_.end() ? 0 : found->second.style;
  }

  void set_extended_style(NativeWindow handle, std::uint32_t style) override {
    auto found = windows_.find(static_cast<Window>(handle));
    if (found == windows_.end()) return;
    found->second.style = style;
    apply_input_shape(found->first, style);
    // A round trip, so that the new input shape is in force for every other client once we return.
    round_trip(display_);
  }

  std::optional<ScreenRect> window_rect(NativeWindow handle) override {
    if (!windows_.contains(static_cast<Window>(handle))) return std::nullopt;
    XWindowAttributes attributes;
    const unsigned long trap = begin_trap();
    const bool read = XGetWindowAttributes(display_, static_cast<Window>(handle), &attributes) != 0;
    if (end_trap(trap) != 0 || !read) return std::nullopt;
    return ScreenRect{attributes.x, attributes.y, attributes.width, attributes.height};
  }

  void move_window(NativeWindow handle, std::int32_t x, std::int32_t y) override {
    if (!windows_.contains(static_cast<Window>(handle))) return;
    const unsigned long trap = begin_trap();
    XMoveWindow(display_, static_cast<Window>(handle), x, y);
    end_trap(trap);
  }

  std::optional<ScreenPoint> cursor_position() override {
    Window root = 0, child = 0;
    int root_x = 0, root_y = 0, window_x = 0, window_y = 0;
    unsigned mask = 0;
    if (XQueryPointer(display_, root_, &root, &child, &root_x, &root_y, &window_x, &window_y, &mask) == 0)
      return std::nullopt;
    return ScreenPoint{root_x, root_y};
  }

  // X releases a grab when its window is unmapped, and the render pass hides the panel being
  // dragged: the grab is held on the root window, which stays mapped, and routed to the panel.
  bool capture_pointer(NativeWindow handle) override {
    if (!windows_.contains(static_cast<Window>(handle))) return false;
    const int grabbed = XGrabPointer(display_, root_, False, ButtonPressMask | ButtonReleaseMask | PointerMotionMask,
                                     GrabModeAsync, GrabModeAsync, 0, move_cursor_, CurrentTime);
    if (grabbed != GrabSuccess) return false;
    captured_ = static_cast<Window>(handle);
    return true;
  }

  void release_pointer() override {
    captured_ = 0;
    XUngrabPointer(display_, CurrentTime);
    round_trip(display_);
  }

  void set_move_cursor(NativeWindow handle, bool on) override {
    if (!windows_.contains(static_cast<Window>(handle))) return;
    if (on) XDefineCursor(display_, static_cast<Window>(handle), move_cursor_);
    else XUndefineCursor(display_, static_cast<Window>(handle));
    XFlush(display_);
  }

  void set_event_handler(std::function<void(const PanelEvent&)> handler) override { handler_ = std::move(handler); }

  void pump_events() override {
    pump_posted_.store(false);
    round_trip(display_);
    // A handler may call back into us and set events aside meanwhile: both sources until dry.
    for (;;) {
      XEvent event;
      if (!set_aside_.empty()) {
        event = set_aside_.front();
        set_aside_.pop_front();
      } else if (XPending(display_) > 0) {
        XNextEvent(display_, &event);
        track(event);
      } else {
        break;
      }
      dispatch(event);
    }
  }

  // A thread that only waits for the connection to become readable and asks the main thread to
  // read it; Xlib itself is used on the main thread alone.
  void start_event_watch() override {
    if (watching_.exchange(true)) return;
    const int descriptor = ConnectionNumber(display_);
    std::thread([this, descriptor] {
      for (;;) {
        pollfd waiting{descriptor, POLLIN, 0};
        if (poll(&waiting, 1, -1) <= 0) continue;
        // Without a main thread to hand the work to, stop: the next panel_window_system() call
        // after a poster is installed starts watching again.
        if ((waiting.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0 || !main_thread_poster_installed()) {
          watching_.store(false);
          return;
        }
        auto pumped = std::make_shared<std::promise<void>>();
        auto done = pumped->get_future();
        (void)post_to_main([this, pumped] {
          pump_events();
          pumped->set_value();
        });
        done.wait_for(std::chrono::seconds(1));
      }
    }).detach();
  }

 private:
  struct Batched {
    Window window = 0;
    unsigned long first_serial = 0;
    unsigned long end_serial = 0;
    bool was_mapped = false;
  };

  struct Record {
    std::uint32_t style = 0;
    GC gc = nullptr;
    Pixmap pixmap = 0;
    std::int32_t pixmap_width = 0;
    std::int32_t pixmap_height = 0;
    bool mapped = false;
    // The pixmap is made of the window's segment.
    bool pixmap_shared = false;
    XShmSegmentInfo segment{};
    std::size_t segment_bytes = 0;
    // Request number of our last map or unmap: map events from before it are history.
    unsigned long own_map_serial = 0;
  };

  // A shared segment per window, grown to the largest image it has shown. Where the server cannot
  // attach it (another host, no IPC), shared memory is given up for the connection.
  bool ensure_segment(Record& record, std::size_t bytes) {
    if (record.segment_bytes >= bytes) return true;
    release_segment(record);
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0) return give_up_shared_memory();
    void* address = shmat(id, nullptr, 0);
    if (address == reinterpret_cast<void*>(-1)) {
      shmctl(id, IPC_RMID, nullptr);
      return give_up_shared_memory();
    }
    record.segment = XShmSegmentInfo{};
    record.segment.shmid = id;
    record.segment.shmaddr = static_cast<char*>(address);
    // A pixmap is made only of a segment the server may write.
    record.segment.readOnly = shared_pixmaps_ ? False : True;
    const unsigned long trap = begin_trap();
    const bool attached = XShmAttach(display_, &record.segment) != 0;
    const int code = end_trap(trap);
    // Removed now, freed by the system once both sides have let go, also if we crash.
    shmctl(id, IPC_RMID, nullptr);
    if (!attached || code != 0) {
      shmdt(address);
      record.segment = XShmSegmentInfo{};
      return give_up_shared_memory();
    }
    record.segment_bytes = bytes;
    return true;
  }

  bool give_up_shared_memory() {
    use_shared_memory_ = false;
    return false;
  }

  void free_pixmap(Record& record) {
    if (record.pixmap != 0) XFreePixmap(display_, record.pixmap);
    record.pixmap = 0;
    record.pixmap_shared = false;
  }

  // The server lets go first: its detach is done once the round trip returns. A pixmap made of
  // the segment goes first (the server keeps a window's background until it gets another).
  void release_segment(Record& record) {
    if (record.segment_bytes == 0) return;
    if (record.pixmap_shared) free_pixmap(record);
    XShmDetach(display_, &record.segment);
    round_trip(display_);
    shmdt(record.segment.shmaddr);
    record.segment = XShmSegmentInfo{};
    record.segment_bytes = 0;
  }

  // Premultiplied BGRA in memory is exactly a little-endian 32-bit ARGB pixel: no conversion.
  // The trap's round trip after the put is what lets the next present write the segment again.
  bool put_shared(Record& record, std::span<const std::uint8_t> pixels, std::int32_t width, std::int32_t height) {
    XImage* image =
        XShmCreateImage(display_, visual_.visual, static_cast<unsigned>(visual_.depth), ZPixmap, record.segment.shmaddr,
                        &record.segment, static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (image == nullptr) return false;
    const bool packed = image->bytes_per_line == width * 4 && image->bits_per_pixel == 32;
    if (packed) {
      std::memcpy(record.segment.shmaddr, pixels.data(), pixels.size());
      XShmPutImage(display_, record.pixmap, record.gc, image, 0, 0, 0, 0, static_cast<unsigned>(width),
                   static_cast<unsigned>(height), False);
    }
    // The data and segment record are ours: only the image structure goes.
    image->data = nullptr;
    image->obdata = nullptr;
    XDestroyImage(image);
    return packed || put_through_socket(record, pixels, width, height);
  }

  bool put_through_socket(Record& record, std::span<const std::uint8_t> pixels, std::int32_t width,
                          std::int32_t height) {
    XImage* image = XCreateImage(display_, visual_.visual, static_cast<unsigned>(visual_.depth), ZPixmap, 0,
                                 reinterpret_cast<char*>(const_cast<std::uint8_t*>(pixels.data())),
                                 static_cast<unsigned>(width), static_cast<unsigned>(height), 32, width * 4);
    if (image == nullptr) return false;
    image->byte_order = LSBFirst;
    XPutImage(display_, record.pixmap, record.gc, image, 0, 0, 0, 0, static_cast<unsigned>(width),
              static_cast<unsigned>(height));
    image->data = nullptr;
    XDestroyImage(image);
    return true;
  }

  // Moves every event the server has already sent out of the connection without a round trip and
  // without blocking. Destruction and map changes apply at once; what the pump dispatches is set
  // aside for it, the rest is dropped.
  void take_arrived_events() {
    bool kept = false;
    // Xlib reads from the connection only once its own queue is empty.
    while (XEventsQueued(display_, QueuedAfterReading) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      track(event);
      if (is_dispatched(event.type)) {
        set_aside_.push_back(event);
        kept = true;
      }
    }
    if (kept) schedule_pump_if_queued();
  }

  // Reading the connection costs a system call even when nothing has arrived: inside a batch the
  // questions of one render pass are answered from what its start read.
  void catch_up() {
    if (!batching_) take_arrived_events();
  }

  static bool is_dispatched(int type) {
    return type == ButtonPress || type == ButtonRelease || type == MotionNotify || type == EnterNotify ||
           type == ClientMessage;
  }

  void track(const XEvent& event) {
    switch (event.type) {
      case DestroyNotify:
        forget(event.xdestroywindow.window);
        break;
      case MapNotify:
      case UnmapNotify: {
        const Window window = event.type == MapNotify ? event.xmap.window : event.xunmap.window;
        auto found = windows_.find(window);
        if (found != windows_.end() && event.xany.serial >= found->second.own_map_serial)
          found->second.mapped = event.type == MapNotify;
        break;
      }
      default:
        break;
    }
  }

  // Outside a present batch nothing else waits for older errors; inside, they are the batch's.
  unsigned long begin_trap() {
    if (!batching_) trapped_x_errors.clear();
    return NextRequest(display_);
  }
  // The first error of the requests since `first`.
  int end_trap(unsigned long first) {
    round_trip(display_);
    return take_errors(first, NextRequest(display_));
  }
  // Removes the errors of requests first..end-1 and answers the first one's code, or 0.
  static int take_errors(unsigned long first, unsigned long end) {
    int code = 0;
    std::erase_if(trapped_x_errors, [&](const XErrorRecord& error) {
      if (error.serial < first || error.serial >= end) return false;
      if (code == 0) code = error.code;
      return true;
    });
    return code;
  }

  void forget(Window window) {
    auto found = windows_.find(window);
    if (found == windows_.end()) return;
    const unsigned long trap = begin_trap();
    free_pixmap(found->second);
    release_segment(found->second);
    XFreeGC(display_, found->second.gc);
    end_trap(trap);
    if (captured_ == window) captured_ = 0;
    windows_.erase(found);
  }

  // Click-through: an empty input region lets every pointer event fall to the window below.
  void apply_input_shape(Window window, std::uint32_t style) {
    set_x11_click_through(display_, window, (style & WS_EX_TRANSPARENT) != 0);
  }

  NativeWindow route(Window window) const {
    if (captured_ != 0) return captured_;
    return windows_.contains(window) ? static_cast<NativeWindow>(window) : 0;
  }

  void deliver(PanelEventKind kind, NativeWindow window, int x, int y, std::int32_t wheel = 0) {
    if (window == 0 || !handler_) return;
    handler_(PanelEvent{kind, window, ScreenPoint{x, y}, wheel});
  }

  void dispatch(const XEvent& event) {
    switch (event.type) {
      case ButtonPress: {
        const auto& button = event.xbutton;
        const NativeWindow target = route(button.window);
        if (button.button == Button1) deliver(PanelEventKind::left_press, target, button.x_root, button.y_root);
        else if (button.button == Button4) deliver(PanelEventKind::wheel, target, button.x_root, button.y_root, 120);
        else if (button.button == Button5) deliver(PanelEventKind::wheel, target, button.x_root, button.y_root, -120);
        break;
      }
      case ButtonRelease:
        if (event.xbutton.button == Button1)
          deliver(PanelEventKind::left_release, route(event.xbutton.window), event.xbutton.x_root,
                  event.xbutton.y_root);
        break;
      case MotionNotify:
        deliver(PanelEventKind::pointer_motion, route(event.xmotion.window), event.xmotion.x_root,
                event.xmotion.y_root);
        break;
      case EnterNotify:
        if (event.xcrossing.mode == NotifyUngrab && captured_ != 0) {
          const Window lost = std::exchange(captured_, 0);
          deliver(PanelEventKind::capture_lost, lost, event.xcrossing.x_root, event.xcrossing.y_root);
        } else if (windows_.contains(event.xcrossing.window)) {
          deliver(PanelEventKind::pointer_enter, event.xcrossing.window, event.xcrossing.x_root,
                  event.xcrossing.y_root);
        }
        break;
      case ClientMessage:
        if (event.xclient.message_type == wm_protocols_ &&
            static_cast<Atom>(event.xclient.data.l[0]) == wm_delete_ && windows_.contains(event.xclient.window))
          deliver(PanelEventKind::close_request, event.xclient.window, 0, 0);
        break;
      default:
        break;
    }
  }

  // Xlib may read events into its queue during our own round trips; the socket then stays quiet,
  // so the watcher would not see them. Ask the main thread for a pump instead.
  void schedule_pump_if_queued() {
    if (!watching_ || (set_aside_.empty() && XEventsQueued(display_, QueuedAlready) == 0)) return;
    if (pump_posted_.exchange(true)) return;
    (void)post_to_main([this] { pump_events(); });
  }

  Display* display_;
  XVisualInfo visual_;
  Window root_ = 0;
  Colormap colormap_ = 0;
  Cursor move_cursor_ = 0;
  Atom wm_protocols_ = 0;
  Atom wm_delete_ = 0;
  Atom net_wm_name_ = 0;
  Atom utf8_string_ = 0;
  std::unordered_map<Window, Record> windows_;
  std::deque<XEvent> set_aside_;
  Window captured_ = 0;
  std::function<void(const PanelEvent&)> handler_;
  bool use_shared_memory_ = false;
  bool shared_pixmaps_ = false;
  bool batching_ = false;
  std::vector<Batched> batch_;
  std::atomic<bool> watching_{false};
  std::atomic<bool> pump_posted_{false};
};

}  // namespace

std::uint64_t testing::x11_panel_round_trips() { return round_trips.load(); }

// A busy X server refuses connections for a moment when its accept queue is full (the connect
// fails with EAGAIN or a reset): a few retries, without sleeping, since the caller is the main thread.
static Display* open_display() {
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (Display* display = XOpenDisplay(nullptr)) return display;
  }
  return nullptr;
}

std::unique_ptr<PanelWindowSystem> open_x11_panel_windows(PlatformError& error) {
  Display* display = open_display();
  if (display == nullptr) {
    error = {"cannot open the X display", 0};
    return nullptr;
  }
  XVisualInfo visual{};
  if (XMatchVisualInfo(display, DefaultScreen(display), 32, TrueColor, &visual) == 0) {
    XCloseDisplay(display);
    error = {"no 32-bit TrueColor visual", 0};
    return nullptr;
  }
  int event_base = 0, error_base = 0, major = 0, minor = 0;
  if (XFixesQueryExtension(display, &event_base, &error_base) == 0 || XFixesQueryVersion(display, &major, &minor) == 0 ||
      major < 2) {
    XCloseDisplay(display);
    error = {"XFixes 2 is missing", 0};
    return nullptr;
  }
  return std::make_unique<X11PanelWindows>(display, visual);
}

}  // namespace lv::platform
