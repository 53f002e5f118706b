/*
 * Builds window Form9 around the shared window set; Open does nothing.
 */
#include "shows/viewership_window.h"

#include "app/window_set.h"

namespace vm {

Form9::Form9(WindowSet& windows) : FormWindow("Form9"), windows_(windows) {}

void Form9::Open() {}

}  // namespace vm
