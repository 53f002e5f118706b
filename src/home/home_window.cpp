#include "home/home_window.h"

#include "app/window_set.h"

namespace vm {

Form3::Form3(WindowSet& windows) : FormWindow("Form3"), windows_(windows) {}

}  // namespace vm
