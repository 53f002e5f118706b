// Labels that show as much of a long text as fits their rows.
#pragma once

#include <QFont>
#include <QLabel>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace vm {

// A label of a window's table, its text wrapped at its width. A text that
// does not fit its rows shows as much as fits, row by row, the last row
// ending with "..."; a label one row high so keeps to one line. Only the
// display is cut: text() stays whole. A text that fits shows as on any label.
class FittingLabel : public QLabel {
  Q_OBJECT
 public:
  explicit FittingLabel(const QString& text, QWidget* parent = nullptr);

  // The text as the label shows it: text() where it fits, otherwise the rows
  // it shows, separated by line breaks.
  QString shownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Where the text is drawn: the contents less the margin.
  QRect textRect() const;

  // The last text fitted, for the size and font it was fitted to.
  struct Fit {
    QString text;
    QSize size;
    QFont font;
    QString shown;
    bool cut = false;
  };
  const Fit& fit() const;
  mutable std::optional<Fit> fit_;
};

}  // namespace vm
