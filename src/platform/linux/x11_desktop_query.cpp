// The desktop query on X11, over an XCB connection of its own. XCB answers a request about a
// window that has just gone with an error value, so a window vanishing between two requests is a
// miss; Xlib's process-wide error handlers are never involved. Requests whose answers do not
// depend on each other are sent together and their replies read afterwards: one round trip.
// Changes are learnt from events on the root and on the watched windows, read from what has
// already arrived: counting them makes no round trip.
#include <xcb/xcb.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_set>
#include <utility>

#include "platform/desktop_query.h"
#include "platform/process_image.h"
#include "util/env.h"
#include "util/utf8.h"

namespace lv::platform {
namespace {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

// Titles and classes are read up to 2 KiB; longer texts are cut, as a fixed buffer would.
constexpr std::uint32_t TEXT_LONGS = 512;
constexpr std::uint32_t WINDOW_LIST_LONGS = 65536;
constexpr std::uint32_t RESOURCE_LONGS = 65536;
constexpr int MAX_TREE_DEPTH = 64;
constexpr std::size_t MAX_CLIENT_SEARCH = 256;
constexpr std::uint32_t ICONIC_STATE = 3;
constexpr std::uint8_t BAD_WINDOW = 3;

enum AtomName : std::size_t {
  NET_ACTIVE_WINDOW,
  NET_CLIENT_LIST_STACKING,
  NET_WM_NAME,
  UTF8_STRING,
  WM_STATE,
  NET_WM_STATE,
  NET_WM_STATE_HIDDEN,
  NET_WM_PID,
  ATOM_COUNT
};
constexpr const char* ATOM_TEXTS[ATOM_COUNT] = {"_NET_ACTIVE_WINDOW", "_NET_CLIENT_LIST_STACKING", "_NET_WM_NAME",
                                                "UTF8_STRING",        "WM_STATE",                  "_NET_WM_STATE",
                                                "_NET_WM_STATE_HIDDEN", "_NET_WM_PID"};

// What a watched window (and the root) reports: its place, size, mapping and end, its properties,
// and the keyboard focus arriving or leaving.
constexpr std::uint32_t WATCHED_EVENTS =
    XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_FOCUS_CHANGE;

// Change stamps are drawn from one process-wide sequence, so no two desktops ever share one.
std::uint64_t next_change_stamp() {
  static std::atomic<std::uint64_t> stamps{0};
  return ++stamps;
}

struct Property {
  xcb_atom_t type = XCB_NONE;
  std::uint8_t format = 0;
  std::string bytes;

  std::vector<std::uint32_t> words() const {
    std::vector<std::uint32_t> out;
    if (format != 32) return out;
    out.resize(bytes.size() / 4);
    std::memcpy(out.data(), bytes.data(), out.size() * 4);
    return out;
  }
  std::optional<std::uint32_t> first_word() const {
    const auto all = words();
    if (all.empty()) return std::nullopt;
    return all.front();
  }
};

std::string latin1_to_utf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out.push_back(c);
    } else {
      out.push_back(static_cast<char>(0xC0 | (byte >> 6)));
      out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
    }
  }
  return out;
}

// Xft.dpi from the resource database text ("name:\tvalue" lines); nothing when absent or unreadable.
std::optional<std::uint32_t> xft_dpi(std::string_view resources) {
  std::size_t start = 0;
  while (start < resources.size()) {
    std::size_t end = resources.find('\n', start);
    if (end == std::string_view::npos) end = resources.size();
    std::string_view line = resources.substr(start, end - start);
    start = end + 1;
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (!line.starts_with("Xft.dpi")) continue;
    line.remove_prefix(7);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (line.empty() || line.front() != ':') continue;
    line.remove_prefix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    double value = 0;
    const auto parsed = std::from_chars(line.data(), line.data() + line.size(), value);
    if (parsed.ec != std::errc() || !(value > 0) || value > 10000) return std::nullopt;
    return static_cast<std::uint32_t>(std::lround(value));
  }
  return std::nullopt;
}

using OptionalWord = std::optional<std::uint32_t>;

// A window's top-level and, when read along with it, the window that one names as its owner.
struct TopLevel {
  xcb_window_t window = XCB_NONE;
  OptionalWord owner;
  bool owner_read = false;
};

// What one use of the desktop has read on the way, for its later questions: windows' parents
// and _NET_WM_PID values (nothing where a window has none).
struct ReadThisUse {
  std::vector<std::pair<xcb_window_t, xcb_window_t>> parents;
  std::vector<std::pair<xcb_window_t, OptionalWord>> process_ids;
};

class XcbDesktop final : public DesktopQuery {
 public:
  static std::unique_ptr<XcbDesktop> open(const std::string& display_name) {
    int screen_number = 0;
    xcb_connection_t* connection = xcb_connect(display_name.c_str(), &screen_number);
    if (connection == nullptr) return nullptr;
    if (xcb_connection_has_error(connection) != 0) {
      xcb_disconnect(connection);
      return nullptr;
    }
    auto roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screen_number && roots.rem > 0; ++i) xcb_screen_next(&roots);
    if (roots.rem == 0) {
      xcb_disconnect(connection);
      return nullptr;
    }
    std::unique_ptr<XcbDesktop> desktop(new XcbDesktop(connection, roots.data->root, display_name));
    if (!desktop->intern_atoms()) return nullptr;
    return desktop;
  }

  ~XcbDesktop() override { xcb_disconnect(connection_); }

  bool broken() const { return xcb_connection_has_error(connection_) != 0; }
  const std::string& display_name() const { return display_name_; }

  // Reads what has arrived, without waiting: the events of the watched windows and the root, and
  // the errors of watch requests for windows that had already gone.
  void read_events() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
      if (is_change(*event)) stamp_ = next_change_stamp();
      std::free(event);
    }
  }

  // A new caller reads everything afresh.
  void forget_last_reads() {
    last_top_level_.reset();
    read_.parents.clear();
    read_.process_ids.clear();
  }

  std::optional<std::uint64_t> changes() override {
    read_events();
    return stamp_;
  }

  bool watch(const std::vector<NativeWindow>& windows) override {
    std::vector<xcb_window_t> wanted = with_ancestors(windows);
    // What is read after a watch begins is read afresh.
    forget_last_reads();
    bool added = false;
    for (const xcb_window_t window : wanted) {
      if (std::find(watched_.begin(), watched_.end(), window) != watched_.end()) continue;
      select_events(window, WATCHED_EVENTS);
      added = true;
    }
    for (const xcb_window_t window : watched_) {
      if (std::find(wanted.begin(), wanted.end(), window) == wanted.end()) select_events(window, 0);
    }
    watched_ = std::move(wanted);
    xcb_flush(connection_);
    return added;
  }

  std::optional<NativeWindow> foreground_window() override {
    const auto active = ask_property(root_, atoms_[NET_ACTIVE_WINDOW], 1);
    const auto focus = xcb_get_input_focus(connection_);
    const auto property = take_property(active);
    xcb_generic_error_t* error = nullptr;
    Reply<xcb_get_input_focus_reply_t> focused(xcb_get_input_focus_reply(connection_, focus, &error));
    std::free(error);
    // _NET_ACTIVE_WINDOW comes from a window manager; without one (a bare X server) the input
    // focus is what the user types into.
    if (property) {
      if (const auto window = property->first_word(); window && *window != XCB_NONE) return *window;
    }
    if (!focused) return std::nullopt;
    const xcb_window_t window = focused->focus;
    if (window == XCB_NONE || window == XCB_INPUT_FOCUS_POINTER_ROOT || window == root_) return std::nullopt;
    return window;
  }

  std::optional<NativeWindow> root_window(NativeWindow handle) override {
    const auto top = top_level(static_cast<xcb_window_t>(handle));
    if (!top) return std::nullopt;
    return top->window;
  }

  // The probe asks for the foreground window's top-level and then for its owner: the owner's
  // walk starts from the top-level just read, with its WM_TRANSIENT_FOR read alongside.
  std::optional<NativeWindow> root_owner(NativeWindow handle) override {
    const auto window = static_cast<xcb_window_t>(handle);
    const auto remembered = std::exchange(last_top_level_, std::nullopt);
    const auto top = remembered && remembered->first == window ? remembered->second : top_level(window);
    if (!top) return std::nullopt;
    xcb_window_t current = top->window;
    std::optional<std::uint32_t> owner =
        top->owner_read ? top->owner : owner_of(take_property(ask_property(current, XCB_ATOM_WM_TRANSIENT_FOR, 1)));
    std::unordered_set<xcb_window_t> visited{current};
    while (owner && *owner != XCB_NONE && *owner != root_ && visited.insert(*owner).second) {
      // Whether the owner still exists, whom it names in turn and its process: one round trip.
      const auto geometry = xcb_get_geometry(connection_, *owner);
      const auto next = ask_property(*owner, XCB_ATOM_WM_TRANSIENT_FOR, 1);
      const auto process_id = ask_property(*owner, atoms_[NET_WM_PID], 1);
      const bool exists = take_geometry(geometry) != nullptr;
      const auto next_owner = owner_of(take_property(next));
      read_.process_ids.emplace_back(*owner, first_word_of(take_property(process_id)));
      if (!exists) break;
      current = *owner;
      owner = next_owner;
    }
    return current;
  }

  std::vector<NativeWindow> top_level_windows() override {
    std::vector<NativeWindow> windows;
    // The stacking list runs bottom to top, as do the root's children.
    if (auto stacking = take_property(ask_property(root_, atoms_[NET_CLIENT_LIST_STACKING], WINDOW_LIST_LONGS))) {
      for (const auto window : stacking->words()) windows.push_back(window);
    } else if (auto node = take_tree(xcb_query_tree(connection_, root_))) {
      const xcb_window_t* children = xcb_query_tree_children(node.get());
      windows.assign(children, children + xcb_query_tree_children_length(node.get()));
    }
    std::reverse(windows.begin(), windows.end());
    return windows;
  }

  std::optional<NativeWindow> find_window_by_title(std::string_view title) override {
    const auto windows = top_level_windows();
    std::vector<std::pair<xcb_get_property_cookie_t, xcb_get_property_cookie_t>> asked;
    asked.reserve(windows.size());
    for (const auto window : windows) asked.push_back(ask_title(static_cast<xcb_window_t>(window)));
    std::optional<NativeWindow> found;
    for (std::size_t i = 0; i < windows.size(); ++i) {
      if (found) {
        xcb_discard_reply(connection_, asked[i].first.sequence);
        xcb_discard_reply(connection_, asked[i].second.sequence);
        continue;
      }
      if (take_title(asked[i]) == title) found = windows[i];
    }
    return found;
  }

  std::string window_class(NativeWindow window) override {
    const auto property = take_property(ask_property(static_cast<xcb_window_t>(window), XCB_ATOM_WM_CLASS, TEXT_LONGS));
    if (!property) return {};
    // "instance\0class\0": the class is the second string.
    const std::string_view bytes = property->bytes;
    const std::size_t split = bytes.find('\0');
    if (split == std::string_view::npos) return {};
    std::string_view class_name = bytes.substr(split + 1);
    class_name = class_name.substr(0, class_name.find('\0'));
    return latin1_to_utf8(class_name);
  }

  std::string window_title(NativeWindow window) override { return take_title(ask_title(static_cast<xcb_window_t>(window))); }

  std::optional<std::string> window_process_image(NativeWindow handle) override {
    const auto window = static_cast<xcb_window_t>(handle);
    const auto known = std::ranges::find(read_.process_ids, window, &std::pair<xcb_window_t, OptionalWord>::first);
    const auto process_id = known != read_.process_ids.end()
                                ? known->second
                                : first_word_of(take_property(ask_property(window, atoms_[NET_WM_PID], 1)));
    if (!process_id || *process_id == 0 || *process_id > 0x7fffffff) return std::nullopt;
    return process_image(static_cast<long>(*process_id));
  }

  bool is_visible(NativeWindow window) override { return take_visible(ask_visible(static_cast<xcb_window_t>(window))); }
  bool is_minimised(NativeWindow window) override {
    return take_minimised(ask_minimised(static_cast<xcb_window_t>(window)));
  }
  std::optional<ScreenRect> client_rect_on_screen(NativeWindow window) override {
    return take_client_rect(ask_client_rect(static_cast<xcb_window_t>(window)));
  }
  std::uint32_t dpi(NativeWindow) override { return take_dpi(ask_dpi()); }

  // Every question sent before the first answer is read: one round trip.
  WindowPlacement placement(NativeWindow handle) override {
    const auto window = static_cast<xcb_window_t>(handle);
    const auto visible = ask_visible(window);
    const auto minimised = ask_minimised(window);
    const auto client = ask_client_rect(window);
    const auto dpi = ask_dpi();
    WindowPlacement placed;
    placed.visible = take_visible(visible);
    placed.minimised = take_minimised(minimised);
    placed.client = take_client_rect(client);
    placed.dpi = take_dpi(dpi);
    return placed;
  }

 private:
  XcbDesktop(xcb_connection_t* connection, xcb_window_t root, std::string display_name)
      : connection_(connection), root_(root), display_name_(std::move(display_name)) {
    // The root tells of a new foreground window (_NET_ACTIVE_WINDOW, or the focus leaving or
    // reaching the root without a window manager), a new stacking list, a new DPI setting, a new
    // screen size, and of top-level windows made, moved, restacked, shown, hidden or gone.
    select_events(root_, WATCHED_EVENTS | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    xcb_flush(connection_);
  }

  void select_events(xcb_window_t window, std::uint32_t mask) {
    xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
  }

  // Only what a probe reads counts: a program that rewrites some other property of its window
  // (a toolkit's user time on every key) changes nothing here.
  bool is_change(const xcb_generic_event_t& event) const {
    switch (event.response_type & 0x7F) {
      case 0:  // an error: a window to be watched had already gone
      case XCB_CREATE_NOTIFY:
      case XCB_CONFIGURE_NOTIFY:
      case XCB_MAP_NOTIFY:
      case XCB_UNMAP_NOTIFY:
      case XCB_DESTROY_NOTIFY:
      case XCB_REPARENT_NOTIFY:
      case XCB_GRAVITY_NOTIFY:
      case XCB_CIRCULATE_NOTIFY:
      case XCB_FOCUS_IN:
      case XCB_FOCUS_OUT:
        return true;
      case XCB_PROPERTY_NOTIFY: {
        const auto& property = reinterpret_cast<const xcb_property_notify_event_t&>(event);
        if (property.window == root_) {
          return property.atom == atoms_[NET_ACTIVE_WINDOW] || property.atom == atoms_[NET_CLIENT_LIST_STACKING] ||
                 property.atom == XCB_ATOM_RESOURCE_MANAGER;
        }
        return property.atom == atoms_[WM_STATE] || property.atom == atoms_[NET_WM_STATE] ||
               property.atom == atoms_[NET_WM_PID] || property.atom == atoms_[NET_WM_NAME] ||
               property.atom == XCB_ATOM_WM_NAME || property.atom == XCB_ATOM_WM_CLASS ||
               property.atom == XCB_ATOM_WM_TRANSIENT_FOR;
      }
      default:
        return false;
    }
  }

  // The windows and every window above each, up to the root (a window manager's frames move the
  // client inside them without telling it, ICCCM's synthetic notice aside).
  std::vector<xcb_window_t> with_ancestors(const std::vector<NativeWindow>& windows) {
    std::vector<xcb_window_t> all;
    std::vector<xcb_window_t> level;
    for (const NativeWindow window : windows) {
      const auto id = static_cast<xcb_window_t>(window);
      if (id != XCB_NONE && id != root_ && std::find(all.begin(), all.end(), id) == all.end()) {
        all.push_back(id);
        level.push_back(id);
      }
    }
    // The parents this use has already read are not asked again.
    for (int depth = 0; depth < MAX_TREE_DEPTH && !level.empty(); ++depth) {
      std::vector<xcb_window_t> parents;
      std::vector<xcb_query_tree_cookie_t> asked;
      for (const xcb_window_t window : level) {
        const auto known = std::ranges::find(read_.parents, window, &std::pair<xcb_window_t, xcb_window_t>::first);
        if (known != read_.parents.end()) parents.push_back(known->second);
        else asked.push_back(xcb_query_tree(connection_, window));
      }
      for (const auto cookie : asked) {
        if (auto node = take_tree(cookie)) parents.push_back(node->parent);
      }
      level.clear();
      for (const xcb_window_t parent : parents) {
        if (parent == XCB_NONE || parent == root_) continue;
        if (std::find(all.begin(), all.end(), parent) != all.end()) continue;
        all.push_back(parent);
        level.push_back(parent);
      }
    }
    return all;
  }

  bool intern_atoms() {
    xcb_intern_atom_cookie_t cookies[ATOM_COUNT];
    for (std::size_t i = 0; i < ATOM_COUNT; ++i)
      cookies[i] = xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(ATOM_TEXTS[i])), ATOM_TEXTS[i]);
    bool all = true;
    for (std::size_t i = 0; i < ATOM_COUNT; ++i) {
      xcb_generic_error_t* error = nullptr;
      Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection_, cookies[i], &error));
      std::free(error);
      if (!reply) all = false;
      else atoms_[i] = reply->atom;
    }
    return all;
  }

  xcb_get_property_cookie_t ask_property(xcb_window_t window, xcb_atom_t property, std::uint32_t longs) {
    return xcb_get_property(connection_, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, longs);
  }

  // Nothing when the property is absent or the window is gone (`gone` then says so).
  std::optional<Property> take_property(xcb_get_property_cookie_t cookie, bool* gone = nullptr) {
    xcb_generic_error_t* error = nullptr;
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection_, cookie, &error));
    if (gone != nullptr) *gone = error != nullptr && error->error_code == BAD_WINDOW;
    std::free(error);
    if (!reply || reply->type == XCB_NONE) return std::nullopt;
    const auto* value = static_cast<const char*>(xcb_get_property_value(reply.get()));
    const int length = xcb_get_property_value_length(reply.get());
    return Property{reply->type, reply->format, std::string(value, static_cast<std::size_t>(std::max(length, 0)))};
  }

  Reply<xcb_query_tree_reply_t> take_tree(xcb_query_tree_cookie_t cookie) {
    xcb_generic_error_t* error = nullptr;
    Reply<xcb_query_tree_reply_t> reply(xcb_query_tree_reply(connection_, cookie, &error));
    std::free(error);
    return reply;
  }

  Reply<xcb_get_geometry_reply_t> take_geometry(xcb_get_geometry_cookie_t cookie) {
    xcb_generic_error_t* error = nullptr;
    Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(connection_, cookie, &error));
    std::free(error);
    return geometry;
  }

  static OptionalWord first_word_of(const std::optional<Property>& property) {
    return property ? property->first_word() : std::nullopt;
  }
  static OptionalWord owner_of(const std::optional<Property>& transient_for) { return first_word_of(transient_for); }

  // Under a reparenting window manager the top-level child of the root is the manager's frame;
  // the client inside it is the window that carries WM_STATE. Each level up is one round trip,
  // which also reads the window's WM_TRANSIENT_FOR for the owner's walk and its process for the
  // game check. The answer is kept for the next root_owner, within the same use of the desktop
  // and before any watch.
  std::optional<TopLevel> top_level(xcb_window_t window) {
    const xcb_window_t asked = window;
    last_top_level_.reset();
    if (window == XCB_NONE || window == root_) return std::nullopt;
    std::optional<TopLevel> found;
    for (int depth = 0; depth < MAX_TREE_DEPTH; ++depth) {
      const auto state = ask_property(window, atoms_[WM_STATE], 2);
      const auto transient_for = ask_property(window, XCB_ATOM_WM_TRANSIENT_FOR, 1);
      const auto process_id = ask_property(window, atoms_[NET_WM_PID], 1);
      const auto tree = xcb_query_tree(connection_, window);
      const bool has_state = take_property(state).has_value();
      const auto owner = owner_of(take_property(transient_for));
      const auto process = first_word_of(take_property(process_id));
      auto node = take_tree(tree);
      if (!node) break;
      read_.parents.emplace_back(window, node->parent);
      read_.process_ids.emplace_back(window, process);
      if (has_state) {
        found = TopLevel{window, owner, true};
        break;
      }
      if (node->parent == root_ || node->parent == XCB_NONE) {
        const xcb_window_t* children = xcb_query_tree_children(node.get());
        const auto client = client_below(
            window, std::vector<xcb_window_t>(children, children + xcb_query_tree_children_length(node.get())));
        found = client ? TopLevel{*client, std::nullopt, false} : TopLevel{window, owner, true};
        break;
      }
      window = node->parent;
    }
    last_top_level_.emplace(asked, found);
    return found;
  }

  std::pair<xcb_get_property_cookie_t, xcb_get_property_cookie_t> ask_title(xcb_window_t window) {
    return {ask_property(window, atoms_[NET_WM_NAME], TEXT_LONGS), ask_property(window, XCB_ATOM_WM_NAME, TEXT_LONGS)};
  }

  // _NET_WM_NAME (UTF-8) when the window has one, else WM_NAME (Latin-1 when typed STRING).
  std::string take_title(std::pair<xcb_get_property_cookie_t, xcb_get_property_cookie_t> asked) {
    const auto modern = take_property(asked.first);
    const auto legacy = take_property(asked.second);
    if (modern) return utf8::replace_invalid(modern->bytes);
    if (!legacy) return {};
    return legacy->type == XCB_ATOM_STRING ? latin1_to_utf8(legacy->bytes) : utf8::replace_invalid(legacy->bytes);
  }

  // The first window with WM_STATE below a frame, breadth first, from the frame's children.
  std::optional<xcb_window_t> client_below(xcb_window_t frame, std::vector<xcb_window_t> children) {
    std::size_t searched = 0;
    std::vector<xcb_window_t> parents(children.size(), frame);
    while (!children.empty() && searched < MAX_CLIENT_SEARCH) {
      if (children.size() > MAX_CLIENT_SEARCH - searched) children.resize(MAX_CLIENT_SEARCH - searched);
      searched += children.size();
      std::vector<xcb_get_property_cookie_t> states;
      for (const auto child : children) states.push_back(ask_property(child, atoms_[WM_STATE], 2));
      std::optional<xcb_window_t> found;
      for (std::size_t i = 0; i < children.size(); ++i) {
        if (found) {
          xcb_discard_reply(connection_, states[i].sequence);
          continue;
        }
        if (take_property(states[i])) found = children[i];
      }
      if (found) {
        read_.parents.emplace_back(*found, parents[static_cast<std::size_t>(
                                               std::find(children.begin(), children.end(), *found) - children.begin())]);
        return found;
      }
      if (searched >= MAX_CLIENT_SEARCH) break;
      std::vector<xcb_query_tree_cookie_t> asked;
      for (const auto window : children) asked.push_back(xcb_query_tree(connection_, window));
      const std::vector<xcb_window_t> level = std::exchange(children, {});
      parents.clear();
      for (std::size_t i = 0; i < asked.size(); ++i) {
        if (auto node = take_tree(asked[i])) {
          const xcb_window_t* list = xcb_query_tree_children(node.get());
          children.insert(children.end(), list, list + xcb_query_tree_children_length(node.get()));
          parents.resize(children.size(), level[i]);
        }
      }
    }
    return std::nullopt;
  }

  xcb_get_window_attributes_cookie_t ask_visible(xcb_window_t window) {
    return xcb_get_window_attributes(connection_, window);
  }
  bool take_visible(xcb_get_window_attributes_cookie_t cookie) {
    xcb_generic_error_t* error = nullptr;
    Reply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(connection_, cookie, &error));
    std::free(error);
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
  }

  std::pair<xcb_get_property_cookie_t, xcb_get_property_cookie_t> ask_minimised(xcb_window_t window) {
    return {ask_property(window, atoms_[WM_STATE], 2), ask_property(window, atoms_[NET_WM_STATE], 64)};
  }
  bool take_minimised(std::pair<xcb_get_property_cookie_t, xcb_get_property_cookie_t> asked) {
    const auto state = take_property(asked.first);
    const auto flags = take_property(asked.second);
    if (state && state->first_word() == ICONIC_STATE) return true;
    if (!flags) return false;
    const auto all = flags->words();
    return std::find(all.begin(), all.end(), atoms_[NET_WM_STATE_HIDDEN]) != all.end();
  }

  std::pair<xcb_get_geometry_cookie_t, xcb_translate_coordinates_cookie_t> ask_client_rect(xcb_window_t window) {
    return {xcb_get_geometry(connection_, window), xcb_translate_coordinates(connection_, window, root_, 0, 0)};
  }
  std::optional<ScreenRect> take_client_rect(
      std::pair<xcb_get_geometry_cookie_t, xcb_translate_coordinates_cookie_t> asked) {
    const auto geometry = take_geometry(asked.first);
    xcb_generic_error_t* error = nullptr;
    Reply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(connection_, asked.second, &error));
    std::free(error);
    if (!geometry || !origin) return std::nullopt;
    return ScreenRect{origin->dst_x, origin->dst_y, geometry->width, geometry->height};
  }

  // The server's resource database is read on every call: a connection's cached copy would keep
  // the value it had when the connection was opened.
  xcb_get_property_cookie_t ask_dpi() { return ask_property(root_, XCB_ATOM_RESOURCE_MANAGER, RESOURCE_LONGS); }
  std::uint32_t take_dpi(xcb_get_property_cookie_t cookie) {
    const auto resources = take_property(cookie);
    if (!resources) return DEFAULT_DPI;
    return xft_dpi(resources->bytes).value_or(DEFAULT_DPI);
  }

  xcb_connection_t* connection_;
  xcb_window_t root_;
  std::string display_name_;
  xcb_atom_t atoms_[ATOM_COUNT] = {};
  std::uint64_t stamp_ = next_change_stamp();
  std::vector<xcb_window_t> watched_;
  // The window last asked about and its top-level, with that one's owner when it was read.
  std::optional<std::pair<xcb_window_t, std::optional<TopLevel>>> last_top_level_;
  ReadThisUse read_;
};

std::mutex desktop_mutex;
std::unique_ptr<XcbDesktop> open_desktop;
DesktopQuery* desktop_override = nullptr;

}  // namespace

// One connection for the process, behind one lock. It is opened again after it broke (the server
// went away) or when DISPLAY names another server; no DISPLAY means no desktop.
bool with_desktop(const std::function<void(DesktopQuery&)>& use) {
  std::lock_guard<std::mutex> lock(desktop_mutex);
  if (desktop_override != nullptr) {
    use(*desktop_override);
    return true;
  }
  const auto display = env::get("DISPLAY");
  if (!display || display->empty()) {
    open_desktop.reset();
    return false;
  }
  // Reading what has arrived also notices a server that has gone away since the last probe.
  if (open_desktop) open_desktop->read_events();
  if (open_desktop && (open_desktop->broken() || open_desktop->display_name() != *display)) open_desktop.reset();
  if (!open_desktop) open_desktop = XcbDesktop::open(*display);
  if (!open_desktop) return false;
  open_desktop->forget_last_reads();
  use(*open_desktop);
  if (open_desktop->broken()) open_desktop.reset();
  else open_desktop->read_events();
  return true;
}

namespace testing {

void set_desktop(DesktopQuery* desktop) {
  std::lock_guard<std::mutex> lock(desktop_mutex);
  desktop_override = desktop;
}

}  // namespace testing

}  // namespace lv::platform
