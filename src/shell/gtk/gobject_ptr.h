/*
 * Each deleter releases its pointer with the call that matches its kind, so a handle must be given
 * something it owns.
 */
#pragma once
// Owning handles for GLib and WebKit objects.
#include <glib-object.h>

#include <memory>

namespace lv::shell::gtk {

struct GObjectUnref {
  void operator()(gpointer object) const {
    if (object != nullptr) g_object_unref(object);
  }
};
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

struct GErrorFree {
  void operator()(GError* error) const {
    if (error != nullptr) g_error_free(error);
  }
};
using GErrorPtr = std::unique_ptr<GError, GErrorFree>;

// g_free accepts null, so no test is needed.
struct GFree {
  void operator()(gpointer data) const { g_free(data); }
};
using GCharPtr = std::unique_ptr<char, GFree>;

}  // namespace lv::shell::gtk
