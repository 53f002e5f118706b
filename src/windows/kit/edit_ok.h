// Editing one figure in place: a label-button whose caption is the state
// ("EDIT" while viewing, "OK" while editing), a text box, and a figure label.
// OK with a blank box reverts; OK with the box still holding what it held
// when EDIT was clicked closes the row and changes nothing, so a figure that
// does not survive its own encoding (or a store with side effects) is never
// stored for a player who typed nothing; any other text must pass
// ValidateWholeFigure before the row stores it. One group serves every window that edits figures
// this way; its Style holds the points where the windows differ.
#pragma once

#include <QLabel>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/store/save_folder.h"
#include "windows/kit/window_kit.h"

namespace vm {

class Dialogs;

class EditOkGroup : public QObject {
  Q_OBJECT
 public:
  struct Style {
    // The home screen's way: EDIT shows the revert hint in the overview and
    // fills the box from the store, gives it the focus and selects its text;
    // OK puts the overview back first; a blank OK leaves the box empty.
    // Otherwise: EDIT hides the figure label and leaves the box as it is; a
    // blank OK refills the box from the store and shows the label again.
    bool homeScreen = false;
    QLabel* overview = nullptr;                  // home screen only
    std::function<QString()> overviewText;       // home screen only: the save overview
  };

  // A row by the names of its three controls in the window.
  struct Row {
    const char* editLabel = nullptr;
    const char* box = nullptr;
    const char* figureLabel = nullptr;
    std::optional<double> lower, upper;
    QString rejectMessage;
    // The stored figure as the box shows it.
    std::function<QString()> storedText;
    // Stores an accepted figure (bytes as typed) and sets the figure label;
    // where the window writes at once, as one change that is stored only
    // when its file is written, the label set only then.
    std::function<WriteResult(const std::string& typed)> store;
  };

  static inline const QString kRevertHint =
      QStringLiteral("To revert to the saved figure, click OK while the text is blank");

  // The group of the window's rows; the window owns it.
  EditOkGroup(Dialogs& dialogs, Style style, FormWindow& window);

  // Adds a row; its EDIT label's clicks run click() for it.
  void addRow(Row row);
  // Labels disabled while any row is editing, besides the other rows' EDIT labels.
  void setLockedLabels(std::vector<QWidget*> labels) { locked_ = std::move(labels); }
  // Whether the loaded save has the row's figure. A row without one has its
  // EDIT label disabled, also when another row finishes editing. Set while
  // every row is viewing.
  void setRowAvailable(std::size_t row, bool available);

  // The click of a row's EDIT/OK label.
  void click(std::size_t row);

 private:
  void startEditing(std::size_t row);
  void finishEditing(std::size_t row);
  void backToViewing(std::size_t row);
  void lockOthers(std::size_t row, bool locked);

  struct Controls {
    LabelButton* editLabel;
    TextBox* box;
    QLabel* figureLabel;
  };

  Dialogs& dialogs_;
  Style style_;
  FormWindow& window_;
  std::vector<Row> rows_;
  std::vector<Controls> controls_;
  std::vector<bool> available_;
  std::vector<QWidget*> locked_;
  // What the editing row's box held once EDIT had filled it.
  QString textAtEdit_;
};

}  // namespace vm
