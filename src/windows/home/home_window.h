// The home screen: the loaded save's overview, its three figures with their
// in-place editors, and the menu of editors.
#pragma once

#include "windows/kit/window_kit.h"

namespace vm {

class EditOkGroup;
class WindowHost;
struct HomeFigures;

class Form3 : public FormWindow {
  Q_OBJECT
 public:
  explicit Form3(WindowHost& windows);

  // The save overview that the loader wrote into OverviewLbl; the figure
  // editors put it back when they finish.
  QString OverviewLabelText;

  // The loader's captions: the figures (a figure the save does not have is
  // shown empty, its EDIT disabled) and the overview.
  void ShowLoadedSave(const HomeFigures& figures, const QString& overview);
  // The loaded save's figures and overview, in place of the save chooser.
  void Open() override;

  static inline const QString kBankBalanceMessage = QStringLiteral("Must be a whole number.");
  static inline const QString kPromoterRatingMessage =
      QStringLiteral("Must be a whole number in the range 1-100.");
  static inline const QString kMomentumMessage =
      QStringLiteral("Must be a whole number in the range 0-100.");

 public slots:
  void EditLbl1_Click();  // bank balance
  void EditLbl2_Click();  // promoter rating
  void EditLbl3_Click();  // promotion momentum
  void Label8_Click();    // EDIT YOUR WRESTLERS
  void Label9_Click();    // EDIT OTHER WRESTLERS
  void Label10_Click();   // EDIT YOUR ATTENDANCE
  void Label13_Click();   // EDIT YOUR FEUDS
  void Label15_Click();   // EDIT YOUR PPV BUYS
  void Label14_Click();   // EDIT YOUR VIEWERSHIP
  void Label11_Click();   // LOAD A DIFFERENT SAVE
  void Label12_Click();   // EXIT

 private:
  void addFigureEditors();

  WindowHost& windows_;
  EditOkGroup* editors_ = nullptr;
};

}  // namespace vm
