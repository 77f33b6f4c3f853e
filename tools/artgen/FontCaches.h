// ReleaseFontCaches: hands cairo's and fontconfig's caches back when it goes,
// so a leak checker sees only our own memory. Make one for the life of a
// program that draws lettering; nothing may draw after it is gone.
#pragma once

#include <cairo.h>
#include <fontconfig/fontconfig.h>

namespace artgen {

struct ReleaseFontCaches {
  ReleaseFontCaches() = default;
  ~ReleaseFontCaches() {
    cairo_debug_reset_static_data();
    FcFini();
  }
  ReleaseFontCaches(const ReleaseFontCaches&) = delete;
  ReleaseFontCaches& operator=(const ReleaseFontCaches&) = delete;
};

}  // namespace artgen
