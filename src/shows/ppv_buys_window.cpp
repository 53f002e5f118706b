/*
 * Builds window Form8 around the shared window set; Open does nothing.
 */
#include "shows/ppv_buys_window.h"

#include "app/window_set.h"

namespace vm {

Form8::Form8(WindowSet& windows) : FormWindow("Form8"), windows_(windows) {}

void Form8::Open() {}

}  // namespace vm
