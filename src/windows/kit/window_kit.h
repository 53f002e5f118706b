// The window kit: the widgets every window is built from, placed in twips from
// one table per window, and the moves between windows.
#pragma once

#include "windows/kit/appearance.h"
#include "windows/kit/control_table.h"
#include "windows/kit/drop_down.h"
#include "windows/kit/fitting_label.h"
#include "windows/kit/form_window.h"
#include "windows/kit/hourglass_cursor.h"
#include "windows/kit/label_button.h"
#include "windows/kit/scroll_bar.h"
#include "windows/kit/sorted_items.h"
#include "windows/kit/text_box.h"
