/*
 * Lets the player pick one of the save's current feuds and adjust its heat, longevity and warmth.
 * Open fills the combo box with feud titles and a hidden list with each feud's slot start. A "0"
 * in that list sits beside the "- Select -" entry, so list row i matches combo item i. Picking a
 * feud records its position, reads a view of it from the store, and shows the heat bar and three
 * action buttons. Each button applies a rule to the store and redraws. Going home or exiting
 * passes through leaving_, built for the main data file and begun on every Open.
 */
#include "windows/shows/feud_window.h"

#include <QComboBox>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <cmath>

#include "model/common/text_codec.h"
#include "model/shows/feud_rules.h"
#include "model/store/save_layout.h"
#include "model/store/saved_game_store.h"
#include "windows/kit/window_host.h"
#include "windows/shows/show_window.h"

namespace vm {

namespace {

// FeudCombo_Click matches item text against this placeholder to ignore it.
const QString kSelect = QStringLiteral("- Select -");
const QString kNoFeuds = QStringLiteral("You have no current feuds in this saved game.");
const QString kSelectFeud = QStringLiteral("Select a feud from the list.");

// Creates a hidden label, parented to the window, that only holds a picture; showView copies its
// pixmap into the visible bar.
QLabel* PictureLabel(FormWindow* window, const char* name, const char* picture) {
  auto* label = new QLabel(window);
  label->setObjectName(QString::fromLatin1(name));
  label->setPixmap(Picture(picture));
  label->hide();
  return label;
}

}  // namespace

Form7::Form7(WindowHost& windows)
    : FormWindow("Form7"), windows_(windows), leaving_(*this, windows, StoreFile::MainData) {
  const int button = Colour::DarkYellow;
  BuildControls(this, {
      {Kind::Label, "NoFeudsLbl", 1800, 1440, 15015, 375, "Select a feud from the list."},
      {Kind::ComboBox, "FeudCombo", 2040, 2160, 15015, 465, "", Colour::Black, Colour::Silver},
      {Kind::List, "FeudListPos", 2040, 2160, 15015, 465, "", Colour::White, Colour::Black,
       Align::Left, 11.25, false},
      {Kind::Label, "FeudImage", 2040, 3000, 15015, 615, "", Colour::White, std::nullopt,
       Align::Left, 11.25, false},
      {Kind::Shape, "Shape1", 2040, 3000, 15015, 615, "", Colour::White, std::nullopt,
       Align::Left, 11.25, false},
      {Kind::Label, "WarningLbl", 2040, 3840, 15015, 375,
       "This feud won't remain warm for much longer", Colour::White, std::nullopt, Align::Left,
       11.25, false},
      {Kind::Button, "AddLongevityButton", 2040, 4560, 4695, 495, "Add Longevity", Colour::Black,
       Colour::Silver, Align::Left, 11.25, false},
      {Kind::Button, "IncreaseButton", 7200, 4560, 4695, 495, "Increase", Colour::Black,
       Colour::Silver, Align::Left, 11.25, false},
      {Kind::Button, "MakeWarmButton", 12360, 4560, 4695, 495, "Make Warm", Colour::Black,
       Colour::Silver, Align::Left, 11.25, false},
      {Kind::LabelButton, "Label11", 240, 8760, 18615, 375, "HOME SCREEN", Colour::White, button,
       Align::Centre},
  });
  setBackground(Picture("form7"));
  PictureLabel(this, "FeudCold", "feud_cold");
  PictureLabel(this, "FeudWarm", "feud_warm");
  PictureLabel(this, "FeudHot", "feud_hot");
  // Scaled contents make the pixmap stretch to whatever width sizeBar gives the bar, and mouse
  // events pass through it.
  auto* image = control<QLabel>("FeudImage");
  image->setScaledContents(true);
  image->setAttribute(Qt::WA_TransparentForMouseEvents);

  ConnectChoice(control<QComboBox>("FeudCombo"), this, &Form7::FeudCombo_Click);
  connect(control<QPushButton>("AddLongevityButton"), &QPushButton::clicked, this,
          &Form7::AddLongevityButton_Click);
  connect(control<QPushButton>("IncreaseButton"), &QPushButton::clicked, this,
          &Form7::IncreaseButton_Click);
  connect(control<QPushButton>("MakeWarmButton"), &QPushButton::clicked, this,
          &Form7::MakeWarmButton_Click);
  connect(control<LabelButton>("Label11"), &LabelButton::clicked, this, &Form7::Label11_Click);
}

void Form7::Open() {
  leaving_.begin();
  auto* combo = control<QComboBox>("FeudCombo");
  auto* positions = control<QListWidget>("FeudListPos");
  positions->clear();
  // The placeholder's partner row keeps the list and the combo box at the same indexes.
  positions->addItem(QStringLiteral("0"));
  combo->clear();
  combo->addItem(kSelect);
  for (const CurrentFeud& feud : CurrentFeuds(windows_.store())) {
    positions->addItem(QString::number(feud.slotStart));
    combo->addItem(ShownText(feud.title));
  }
  auto* guide = control<QLabel>("NoFeudsLbl");
  // A count of one means only the placeholder was added, so the save has no current feuds.
  if (combo->count() == 1) {
    guide->setText(kNoFeuds);
    combo->hide();
  } else {
    guide->setText(kSelectFeud);
    combo->setCurrentIndex(0);
    combo->show();
  }
  // Feud details stay hidden until a feud is picked.
  for (const char* name : {"Shape1", "FeudImage", "WarningLbl", "MakeWarmButton",
                           "IncreaseButton", "AddLongevityButton"}) {
    control<QWidget>(name)->hide();
  }
  SwitchWindow(&windows_.window(WindowHost::kHome), this);
}

void Form7::FeudCombo_Click(int index) {
  auto* combo = control<QComboBox>("FeudCombo");
  // An index below zero arrives while the box is being cleared; the placeholder carries no feud.
  if (index < 0 || combo->itemText(index) == kSelect) return;
  // The list row at the same index holds the slot start added for this feud in Open.
  feudPos_ = control<QListWidget>("FeudListPos")->item(index)->text().toShort();
  view_ = ViewFeud(windows_.store(), slot());
  showView();
  for (const char* name : {"Shape1", "FeudImage", "MakeWarmButton", "IncreaseButton",
                           "AddLongevityButton"}) {
    control<QWidget>(name)->show();
  }
}

void Form7::showView() {
  // Any bar state other than Cold or Warm is drawn with the hot picture.
  const char* source = view_.bar == FeudBar::Cold   ? "FeudCold"
                       : view_.bar == FeudBar::Warm ? "FeudWarm"
                                                     : "FeudHot";
  auto* image = control<QLabel>("FeudImage");
  image->setPixmap(control<QLabel>(source)->pixmap());
  // Should a picture be missing, the bar still shows its state by colour.
  const int colour = view_.bar == FeudBar::Cold ? 0xC08040 : view_.bar == FeudBar::Warm ? 0x0080FF : 0x0000E0;
  SetColours(image, Colour::White, colour);
  // Names the chosen picture on the bar itself.
  image->setAccessibleDescription(QString::fromLatin1(source));
  sizeBar();
  control<QPushButton>("IncreaseButton")->setEnabled(view_.canIncrease);
  control<QPushButton>("MakeWarmButton")->setEnabled(view_.canMakeWarm);
  control<QPushButton>("AddLongevityButton")->setEnabled(view_.canAddLongevity);
  // The warning is the only detail whose visibility follows the view rather than the feud
  // selection.
  control<QLabel>("WarningLbl")->setVisible(view_.warning);
}

// The bar's width is the heat's share of its frame; a heat above 100 runs past
// the frame, and a heat below 0 shows no bar.
void Form7::sizeBar() {
  auto* image = control<QLabel>("FeudImage");
  const int frameWidth = control<QFrame>("Shape1")->width();
  // The heat share is read from the store each time, not from view_.
  const float share = static_cast<float>(FeudHeatShare(windows_.store(), slot()));
  const float width = share * static_cast<float>(frameWidth);
  // Past the window's right edge nothing more shows, so the bar stops there:
  // however huge the heat, the picture is never stretched wider than that.
  const float widest = static_cast<float>(std::max(0, this->width() - image->x()));
  // For example, a 1000-pixel frame at share 0.5 gives 500 pixels; at share 2.5 with a 1200-pixel
  // window and the bar at x 136, the 2500 is clamped to 1064. A NaN width gives 0 pixels.
  const int pixels = std::isnan(width) ? 0 : static_cast<int>(std::lround(std::clamp(width, 0.0f, widest)));
  image->resize(pixels, image->height());
}

void Form7::AddLongevityButton_Click() {
  // The three button handlers pass the store, the current slot and view_ to their rule, and then
  // showView redraws the bar, buttons and warning.
  AddFeudLongevity(windows_.store(), slot(), view_);
  showView();
}

void Form7::IncreaseButton_Click() {
  IncreaseFeudHeat(windows_.store(), slot(), view_);
  showView();
}

void Form7::MakeWarmButton_Click() {
  MakeFeudWarm(windows_.store(), slot(), view_);
  showView();
}

// Going home is left to leaving_, which was set up for the main data file.
void Form7::Label11_Click() { leaving_.leaveForHome(); }

// The exit path returns leaving_'s result to the caller.
bool Form7::WriteBeforeExit() { return leaving_.leaveForExit(); }

}  // namespace vm
