/*
 * Builds the start-up window, keeping a reference to the window set.
 */
#include "store/startup_window.h"

#include "app/window_set.h"

namespace vm {

Form1::Form1(WindowSet& windows) : FormWindow("Form1"), windows_(windows) {}

}  // namespace vm
