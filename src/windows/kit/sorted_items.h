// Lists and drop-downs kept in case-insensitive order, and a list's selected
// text.
#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QString>
#include <QStringList>

namespace vm {

// Case-insensitive order, as the sorted lists and drop-downs keep it.
bool LessIgnoringCase(const QString& a, const QString& b);

// Replaces the items of a sorted list or drop-down in one go, each at its
// case-insensitive place (equal names keep the order they came in). A
// drop-down whose items start with "- Select -" keeps that item first.
void SetSortedItems(QListWidget* list, QStringList items);
void SetSortedItems(QComboBox* combo, QStringList items);

// The text of a list's selected item, or "" when none is selected.
QString SelectedText(const QListWidget* list);

}  // namespace vm
