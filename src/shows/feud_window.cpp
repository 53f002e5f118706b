/*
 * Builds window Form7 around the shared window set; Open does nothing.
 */
#include "shows/feud_window.h"

#include "app/window_set.h"

namespace vm {

Form7::Form7(WindowSet& windows) : FormWindow("Form7"), windows_(windows) {}

void Form7::Open() {}

}  // namespace vm
