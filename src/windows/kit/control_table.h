// The control table: each window declares its controls in one table, in
// twips, and the kit makes them.
#pragma once

#include <initializer_list>
#include <optional>

#include "windows/kit/appearance.h"
#include "windows/kit/form_window.h"

namespace vm {

// One row of a window's control table.
enum class Kind {
  Label,        // caption or value label
  LabelButton,  // capital caption, clickable
  TextBox,
  ComboBox,     // choose only, never typed into
  List,
  ScrollBar,    // horizontal, whole steps
  CheckBox,
  Button,
  Shape,        // a framed rectangle
};

enum class Align { Left, Centre };

struct Control {
  Kind kind;
  const char* name;
  int left, top, width, height;  // twips
  const char* caption = "";
  int foreground = Colour::White;
  std::optional<int> background = std::nullopt;
  Align align = Align::Left;
  double pointSize = 11.25;
  bool visible = true;
  bool enabled = true;
  int maxLength = 0;        // text boxes; 0 = no limit
  int minimum = 0, maximum = 0;  // scroll bars
  const char* toolTip = "";
  const char* items = "";   // drop-downs: the items, separated by "|"
  bool sorted = false;      // lists and drop-downs kept in case-insensitive order
};

// Creates every control of the table as a child of the window, in order.
void BuildControls(FormWindow* window, std::initializer_list<Control> table);

// Sets the order in which Tab goes through the window's controls to the order
// they stand in: column by column from the left, each column starting at one
// of `columnLefts` (twips, ascending), and within a column from the top down,
// a row from left to right. Labels, and shapes, take no focus.
void SetTabOrderByPlace(FormWindow* window, std::initializer_list<int> columnLefts);

}  // namespace vm
