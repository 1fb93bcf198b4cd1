#include "app/heap_at_rest.h"

#include <malloc.h>

namespace lv::app {

void return_free_heap() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace lv::app
