// Driving the two wrestler editors on a small save.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "support/ui_window_fixture.h"
#include "windows/home/home_window.h"
#include "windows/wrestlers/other_wrestlers_window.h"
#include "windows/wrestlers/your_wrestlers_window.h"

namespace vmtest {

// Fixture helpers for the two wrestler editors; every control is found by its object name through
// control<T>, so a renamed widget breaks these lookups.
class WrestlerWindowTest : public WindowTest {
 protected:
  // Loads the save and opens the window from the home screen's menu.
  vm::Form4& openRoster(const SaveBuilder& save) { return open(save, &vm::WindowSet::form4); }
  vm::Form5& openOthers(const SaveBuilder& save) { return open(save, &vm::WindowSet::form5); }

  // The save is added and selected, then the home window is shown before the editor's Open, so the
  // editor opens as it would from the home screen's menu; form is a member-function pointer on
  // WindowSet, for example &vm::WindowSet::form4.
  template <typename F>
  F& open(const SaveBuilder& save, F& (vm::WindowSet::*form)()) {
    addSave(save);
    useSave();
    windows().form3().show();
    F& window = (windows().*form)();
    window.Open();
    return window;
  }

  // Clicks a name in the window's list.
  static void choose(vm::FormWindow& w, const QString& name) {
    auto* list = w.control<QListWidget>("List1");
    // The match is exact and case sensitive, so "vance stone" does not find "Vance Stone"; when
    // two items share a name, the first is clicked.
    const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // ASSERT_FALSE returns from this void helper on failure, so nothing is clicked when the name
    // is absent.
    ASSERT_FALSE(items.empty()) << name.toStdString();
    // Scrolling first keeps the item's visual rectangle inside the viewport, so the click lands on
    // it and not on empty space.
    list->scrollToItem(items.front());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(items.front()).center());
  }

  static QStringList listItems(vm::FormWindow& w) {
    auto* list = w.control<QListWidget>("List1");
    QStringList out;
    // Texts come back in the list's own row order, so comparisons against a QStringList also check
    // the ordering.
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
  }
  static QStringList comboItems(vm::FormWindow& w, const char* name) {
    auto* combo = w.control<QComboBox>(name);
    QStringList out;
    for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
    return out;
  }

  static QScrollBar* bar(vm::FormWindow& w, const char* name) { return w.control<QScrollBar>(name); }
  static QString text(vm::FormWindow& w, const char* name) { return w.control<QLabel>(name)->text(); }
  static QComboBox* combo(vm::FormWindow& w, const char* name) { return w.control<QComboBox>(name); }
  static QCheckBox* check(vm::FormWindow& w, const char* name) { return w.control<QCheckBox>(name); }
  static vm::TextBox* box(vm::FormWindow& w, const char* name) { return w.control<vm::TextBox>(name); }
  static bool enabled(vm::FormWindow& w, const char* name) { return w.control<QWidget>(name)->isEnabled(); }
  static void clickLabel(vm::FormWindow& w, const char* name) { click(w.control<QWidget>(name)); }

  // The store item of the first wrestler of that name.
  std::string stored(vm::L field, const std::string& name) {
    // FindWrestlerIndex gives an empty optional when no wrestler has the name; the placeholder
    // text then makes EXPECT_EQ print a readable mismatch instead of reading an absent index.
    const auto i = vm::FindWrestlerIndex(windows().store(), name);
    return i ? windows().store()[field].read(*i) : "(no such wrestler)";
  }
};

}  // namespace vmtest
