#include "windows/kit/sorted_items.h"

#include <QItemSelectionModel>

#include <algorithm>
#include <array>

#include "model/wrestlers/wrestler_checks.h"

namespace vm {

namespace {

// Case folding of the characters a save's text decodes to, looked up rather
// than worked out at every comparison: sorting ten thousand names compares
// a great many times.
constexpr char16_t kFoldedBelow = 0x250;  // Latin-1 and Latin Extended

struct FoldTable {
  std::array<char16_t, kFoldedBelow> folded;
  FoldTable() {
    for (char16_t c = 0; c < kFoldedBelow; ++c) folded[c] = QChar(c).toCaseFolded().unicode();
  }
};

}  // namespace

bool LessIgnoringCase(const QString& a, const QString& b) {
  static const FoldTable table;
  const qsizetype common = std::min(a.size(), b.size());
  const QChar* pa = a.constData();
  const QChar* pb = b.constData();
  for (qsizetype i = 0; i < common; ++i) {
    const char16_t x = pa[i].unicode();
    const char16_t y = pb[i].unicode();
    if (x == y) continue;
    // Other characters (and pairs of surrogates) take Qt's own comparison.
    if (x >= kFoldedBelow || y >= kFoldedBelow) {
      return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    }
    if (table.folded[x] != table.folded[y]) return table.folded[x] < table.folded[y];
  }
  return a.size() < b.size();
}

namespace {

void SortIgnoringCase(QStringList& items) {
  std::stable_sort(items.begin(), items.end(), LessIgnoringCase);
}

}  // namespace

namespace {

bool HoldsItems(const QListWidget* list, const QStringList& items) {
  if (list->count() != items.size()) return false;
  for (int i = 0; i < list->count(); ++i) {
    if (list->item(i)->text() != items[i]) return false;
  }
  return true;
}

}  // namespace

void SetSortedItems(QListWidget* list, QStringList items) {
  SortIgnoringCase(items);
  // A list that already holds these items, with none selected, keeps them and
  // is only left as a refill leaves it, with no current row. Refilling ten
  // thousand items would cost far more than the check.
  if (list->selectedItems().isEmpty() && HoldsItems(list, items)) {
    list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    return;
  }
  list->setUpdatesEnabled(false);
  list->clear();
  list->addItems(items);
  list->setUpdatesEnabled(true);
}

void SetSortedItems(QComboBox* combo, QStringList items) {
  // The item that chooses nothing heads the drop-down, whatever the sort
  // would put before it: a name that starts with a blank or "#", say.
  static const QString noChoice = QString::fromLatin1(kNoChoice.data(), kNoChoice.size());
  const bool leading = !items.isEmpty() && items.front() == noChoice;
  std::stable_sort(items.begin() + (leading ? 1 : 0), items.end(), LessIgnoringCase);
  combo->clear();
  combo->addItems(items);
}

QString SelectedText(const QListWidget* list) {
  const QList<QListWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? QString() : selected.front()->text();
}

}  // namespace vm
