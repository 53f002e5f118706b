/*
 * Builds Form4 and Form5 under their object names, each keeping the window set; Open does nothing.
 */
#include "wrestlers/wrestler_editor_window.h"

#include "app/window_set.h"

namespace vm {

Form4::Form4(WindowSet& windows) : FormWindow("Form4"), windows_(windows) {}
void Form4::Open() {}

Form5::Form5(WindowSet& windows) : FormWindow("Form5"), windows_(windows) {}
void Form5::Open() {}

}  // namespace vm
