/*
 * Runs a window's EDIT/OK rows: each row's label caption is its state, and click() starts or
 * finishes editing by it. Starting locks the other rows' labels and the extra locked labels;
 * finishing validates and stores the figure through the row's store function, then unlocks.
 * available_ keeps unavailable rows disabled through every unlock.
 */
#include "windows/kit/edit_ok.h"

#include <utility>

#include "model/common/numbers.h"
#include "model/common/text_codec.h"
#include "windows/kit/dialogs.h"

namespace vm {

namespace {
const QString kEdit = QStringLiteral("EDIT");
const QString kOk = QStringLiteral("OK");
}  // namespace

EditOkGroup::EditOkGroup(Dialogs& dialogs, Style style, FormWindow& window)
    : QObject(&window), dialogs_(dialogs), style_(std::move(style)), window_(window) {}

void EditOkGroup::addRow(Row row) {
  const std::size_t index = rows_.size();
  const Controls controls{window_.control<LabelButton>(row.editLabel), window_.control<TextBox>(row.box),
                          window_.control<QLabel>(row.figureLabel)};
  // The row's position is captured, so rows must never be removed or reordered.
  connect(controls.editLabel, &LabelButton::clicked, this, [this, index] { click(index); });
  rows_.push_back(std::move(row));
  controls_.push_back(controls);
  available_.push_back(true);
}

void EditOkGroup::setRowAvailable(std::size_t row, bool available) {
  available_.at(row) = available;
  controls_[row].editLabel->setEnabled(available);
}

void EditOkGroup::click(std::size_t row) {
  const QString caption = controls_.at(row).editLabel->text();
  // Any caption other than EDIT or OK leaves the click without effect.
  if (caption == kEdit) {
    startEditing(row);
  } else if (caption == kOk) {
    finishEditing(row);
  }
}

void EditOkGroup::lockOthers(std::size_t row, bool locked) {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    // Other rows come back only if their save has the figure.
    if (i != row) controls_[i].editLabel->setEnabled(!locked && available_[i]);
  }
  for (QWidget* label : locked_) label->setEnabled(!locked);
}

void EditOkGroup::startEditing(std::size_t row) {
  const Row& r = rows_[row];
  const Controls& c = controls_[row];
  if (style_.homeScreen) {
    style_.overview->setText(kRevertHint);
    PutBoxText(c.box, r.storedText());
  }
  // Taken after the home screen fills the box, so an OK on untouched stored text changes nothing.
  textAtEdit_ = c.box->text();
  c.editLabel->setText(kOk);
  lockOthers(row, true);
  if (!style_.homeScreen) c.figureLabel->hide();
  c.box->show();
  if (style_.homeScreen) {
    c.box->setFocus();
    c.box->setSelection(0, c.box->text().size());
  }
}

void EditOkGroup::backToViewing(std::size_t row) {
  const Controls& c = controls_[row];
  c.editLabel->setText(kEdit);
  lockOthers(row, false);
  c.box->hide();
  c.figureLabel->show();
}

void EditOkGroup::finishEditing(std::size_t row) {
  const Row& r = rows_[row];
  const Controls& c = controls_[row];
  // Restored before any check, so the overview returns even when the row stays open.
  if (style_.homeScreen) style_.overview->setText(style_.overviewText());
  const QString typed = c.box->text();
  if (typed.isEmpty()) {
    if (!style_.homeScreen) PutBoxText(c.box, r.storedText());
    backToViewing(row);
    return;
  }
  // Unchanged text closes the row without storing.
  if (typed == textAtEdit_) {
    backToViewing(row);
    return;
  }
  const std::optional<std::string> bytes = StoreText(typed);
  // Text that cannot be encoded, or fails the bounds, is rejected and the row stays open.
  if (!bytes || !ValidateWholeFigure(*bytes, r.lower, r.upper)) {
    dialogs_.warn(r.rejectMessage);
    return;
  }
  const WriteResult written = r.store(*bytes);
  if (!written) {
    // Nothing was stored: the row stays open with the figure typed, to be
    // tried again, given up with a blank OK, or left.
    dialogs_.warn(WriteFailureText(written));
    return;
  }
  backToViewing(row);
}

}  // namespace vm
