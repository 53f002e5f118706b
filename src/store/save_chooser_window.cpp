/*
 * Builds the save chooser with one combo box, Combo1, whose current text names the save.
 */
#include "store/save_chooser_window.h"

#include "app/window_set.h"

namespace vm {

Form2::Form2(WindowSet& windows) : FormWindow("Form2"), windows_(windows) {
  BuildControls(this, {{Kind::ComboBox, "Combo1", 4440, 2520, 10215, 465}});
}

QString Form2::saveName() const { return control<QComboBox>("Combo1")->currentText(); }

}  // namespace vm
