#pragma once
// Small golden images of the drawing tests, kept as PNG files beside the tests. The PNG holds the
// buffer's bytes as they are (premultiplied), red, green, blue, alpha. With LV_UPDATE_GOLDEN=1 the
// test writes its image instead of comparing (done once, then the images are looked at by eye).
#include <string>

#include "hud/draw/raster.h"

namespace lv::hud::testing {

bool write_png(const std::string& path, const PanelBuffer& buffer);
bool read_png(const std::string& path, PanelBuffer& buffer);
// Empty when equal; otherwise what differs (and the actual image is written beside the temp files).
std::string compare_with_golden(const PanelBuffer& buffer, const std::string& name);

}  // namespace lv::hud::testing
