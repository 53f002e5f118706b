#include "windows/kit/fitting_label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <utility>
#include <vector>

#include "model/common/text_codec.h"

namespace vm {

namespace {
QString WithoutTrailingBlanks(QString text) {
  qsizetype end = text.size();
  while (end > 0 && text.at(end - 1).isSpace()) --end;
  text.truncate(end);
  return text;
}

// The last row of a text cut to its label: as much of the row as leaves room
// for the cut mark, cut between characters. A row that fits and ends the
// text shows whole.
QString CutRow(const QString& rest, const QFontMetrics& metrics, int width) {
  const qsizetype lineEnd = rest.indexOf(QChar::LineSeparator);
  const QString row = lineEnd < 0 ? rest : rest.left(lineEnd);
  if (lineEnd < 0 && metrics.horizontalAdvance(row) <= width) return row;
  const QString mark = QLatin1String(kCutMark);
  std::vector<qsizetype> cuts;
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, row);
  for (qsizetype at = 0; at >= 0; at = characters.toNextBoundary()) cuts.push_back(at);
  // The longest start that fits with the mark; at least the mark alone.
  std::size_t fits = 0;
  std::size_t over = cuts.size();
  while (over - fits > 1) {
    const std::size_t middle = fits + (over - fits) / 2;
    const QString candidate = WithoutTrailingBlanks(row.left(cuts[middle])) + mark;
    if (metrics.horizontalAdvance(candidate) <= width) {
      fits = middle;
    } else {
      over = middle;
    }
  }
  return WithoutTrailingBlanks(row.left(cuts[fits])) + mark;
}

// A text as a label of that size shows it: whole where it fits, wrapped at
// words as the label wraps it; otherwise the rows that fit, each cut where
// the next would start (within a word that is wider than the label), and the
// last cut with the mark.
QString FitText(const QString& text, const QFont& font, QSize size, QPaintDevice* device,
                bool& cut) {
  const QFontMetrics metrics(font, device);
  const int rows = std::max(1, size.height() / std::max(1, metrics.height()));
  const QRect wrapped = metrics.boundingRect(QRect(QPoint(), size), Qt::TextWordWrap, text);
  cut = wrapped.width() > size.width() || wrapped.height() > rows * metrics.height();
  if (!cut) return text;

  // Line ends as a label draws them: a line feed breaks the row, a carriage
  // return is a blank.
  QString flat = text;
  for (QChar& c : flat) {
    if (c == QLatin1Char('\r')) c = QLatin1Char(' ');
    if (c == QLatin1Char('\n')) c = QChar::LineSeparator;
  }
  QTextLayout layout(flat, font, device);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QStringList shown;
  qsizetype next = 0;
  layout.beginLayout();
  while (shown.size() < rows - 1) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(size.width());
    shown << WithoutTrailingBlanks(flat.mid(line.textStart(), line.textLength()));
    next = line.textStart() + line.textLength();
  }
  layout.endLayout();
  if (next < flat.size()) shown << CutRow(flat.mid(next), metrics, size.width());
  return shown.join(QLatin1Char('\n'));
}

}  // namespace

FittingLabel::FittingLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
}

QRect FittingLabel::textRect() const {
  const int m = margin();
  return contentsRect().marginsRemoved(QMargins(m, m, m, m));
}

const FittingLabel::Fit& FittingLabel::fit() const {
  const QSize size = textRect().size();
  if (!fit_ || fit_->text != text() || fit_->size != size || fit_->font != font()) {
    Fit fitted{text(), size, font(), {}, false};
    fitted.shown = FitText(fitted.text, fitted.font, size, const_cast<FittingLabel*>(this), fitted.cut);
    fit_ = std::move(fitted);
  }
  return *fit_;
}

QString FittingLabel::shownText() const { return fit().shown; }

void FittingLabel::paintEvent(QPaintEvent* event) {
  const Fit& fitted = fit();
  if (!fitted.cut) {
    QLabel::paintEvent(event);
    return;
  }
  // The rows are already broken: drawn as they are, aligned as the label
  // aligns its text.
  QPainter painter(this);
  drawFrame(&painter);
  const int direction =
      fitted.shown.isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
  style()->drawItemText(&painter, textRect(),
                        int(QStyle::visualAlignment(layoutDirection(), alignment())) | direction,
                        palette(), isEnabled(), fitted.shown, foregroundRole());
}

}  // namespace vm
