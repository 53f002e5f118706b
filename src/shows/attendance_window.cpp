/*
 * Builds window Form6 around the shared window set; Open does nothing.
 */
#include "shows/attendance_window.h"

#include "app/window_set.h"

namespace vm {

Form6::Form6(WindowSet& windows) : FormWindow("Form6"), windows_(windows) {}

void Form6::Open() {}

}  // namespace vm
