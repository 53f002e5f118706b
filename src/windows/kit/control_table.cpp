/*
 * Makes every control of a window's table, in order, as a direct child of the window, and orders
 * Tab through them by where they stand. Create picks the widget class by kind and fills what only
 * that kind uses (typing limit, items, range); BuildControls then applies what all kinds share:
 * name, twip geometry, font size, alignment, colours, tooltip, enabled and visible.
 */
#include "windows/kit/control_table.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>

#include <algorithm>
#include <tuple>
#include <vector>

#include "windows/kit/drop_down.h"
#include "windows/kit/fitting_label.h"
#include "windows/kit/label_button.h"
#include "windows/kit/scroll_bar.h"
#include "windows/kit/sorted_items.h"
#include "windows/kit/text_box.h"

namespace vm {

namespace {

QWidget* Create(FormWindow* window, const Control& c) {
  const QString caption = QString::fromUtf8(c.caption);
  switch (c.kind) {
    case Kind::Label: {
      return new FittingLabel(caption, window);
    }
    case Kind::LabelButton: {
      auto* label = new LabelButton(window);
      label->setText(caption);
      return label;
    }
    case Kind::TextBox: {
      auto* box = new TextBox(window);
      box->setTypingLimit(c.maxLength);
      PutBoxText(box, caption);
      return box;
    }
    case Kind::ComboBox: {
      auto* combo = new DropDown(window);
      combo->setEditable(false);
      QStringList items;
      // Split only when there are items, since splitting an empty string would give one empty
      // item.
      if (*c.items) items = QString::fromUtf8(c.items).split(QLatin1Char('|'));
      if (c.sorted) {
        SetSortedItems(combo, items);
      } else {
        combo->addItems(items);
      }
      combo->setCursor(ButtonCursor());
      return combo;
    }
    case Kind::List: {
      auto* list = new QListWidget(window);
      list->setSelectionMode(QAbstractItemView::SingleSelection);
      list->setUniformItemSizes(true);
      list->setCursor(ButtonCursor());
      return list;
    }
    case Kind::ScrollBar: {
      auto* bar = new ScrollBar(window);
      bar->setRange(c.minimum, c.maximum);
      bar->setSingleStep(1);
      bar->setPageStep(1);
      bar->setCursor(ButtonCursor());
      return bar;
    }
    case Kind::CheckBox: {
      auto* box = new QCheckBox(caption, window);
      box->setCursor(ButtonCursor());
      return box;
    }
    case Kind::Button: {
      auto* button = new QPushButton(caption, window);
      button->setCursor(ButtonCursor());
      return button;
    }
    case Kind::Shape: {
      auto* frame = new QFrame(window);
      frame->setFrameShape(QFrame::Box);
      frame->setLineWidth(1);
      frame->setAttribute(Qt::WA_TransparentForMouseEvents);
      return frame;
    }
  }
  return nullptr;
}

}  // namespace

void BuildControls(FormWindow* window, std::initializer_list<Control> table) {
  for (const Control& c : table) {
    QWidget* w = Create(window, c);
    w->setObjectName(QString::fromLatin1(c.name));
    w->setGeometry(TwipRect(c.left, c.top, c.width, c.height));
    // Only sizes other than the default are set, so a control keeps its inherited font otherwise.
    if (c.pointSize != 11.25) {
      QFont font = w->font();
      font.setPointSizeF(c.pointSize);
      w->setFont(font);
    }
    // Alignment applies only to controls that are QLabels, vertically centred either way.
    if (auto* label = qobject_cast<QLabel*>(w)) {
      label->setAlignment((c.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft) |
                          Qt::AlignVCenter);
    }
    // A shape gets only its line colour; its background is not filled, so what lies under the
    // frame stays visible.
    if (c.kind == Kind::Shape) {
      QPalette palette = w->palette();
      palette.setColor(QPalette::WindowText, BgrColor(c.foreground));
      w->setPalette(palette);
    } else {
      SetColours(w, c.foreground, c.background);
    }
    if (*c.toolTip) w->setToolTip(QString::fromUtf8(c.toolTip));
    w->setEnabled(c.enabled);
    // Controls marked not visible, such as the home screen's text boxes, start hidden.
    w->setVisible(c.visible);
  }
}

// A control's column is the count of column starts at or left of it: with columnLefts {2000,
// 7000}, a control at 7320 twips is column 2, one at 2160 column 1, one at 1000 column 0.
void SetTabOrderByPlace(FormWindow* window, std::initializer_list<int> columnLefts) {
  struct Place {
    int column;
    int top;
    int left;
    QWidget* control;
  };
  std::vector<Place> places;
  for (QWidget* w : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    // Controls that never take focus by Tab are left out of the chain.
    if (!(w->focusPolicy() & Qt::TabFocus)) continue;
    const QRect at = w->geometry();
    const auto column = std::count_if(columnLefts.begin(), columnLefts.end(),
                                      [&](int left) { return Px(left) <= at.left(); });
    places.push_back({static_cast<int>(column), at.top(), at.left(), w});
  }
  // Stable, so controls at the same place keep their creation order.
  std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
    return std::tie(a.column, a.top, a.left) < std::tie(b.column, b.top, b.left);
  });
  for (std::size_t i = 1; i < places.size(); ++i) {
    QWidget::setTabOrder(places[i - 1].control, places[i].control);
  }
}

}  // namespace vm
