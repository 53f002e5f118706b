// The one warning a change that could not be saved gives, word for word.
#include <gtest/gtest.h>

#include "model/store/save_folder.h"
#include "windows/kit/dialogs.h"

namespace vm {
namespace {

using Kind = FileError::Kind;

// Each error's path is the career folder joined with the file name, and its kind is Failed unless
// one is given. The expected texts list these paths last, one per line, in the order the errors
// are given.
FileError Error(const char* name, const char* reason, Kind kind = Kind::Failed) {
  return FileError{name, std::string("/g/Saved Games/Career/") + name, reason, kind};
}

// The expected lead sentence depends on the error kinds. With only Failed errors it says nothing
// was saved and ends by inviting a retry. A ChangedElsewhere error asks the player to reload
// first. One NotPutBack error among others warns that the save may hold part of the change, while
// the other Failed file keeps its "could not be saved" line.
TEST(WriteFailureTextTest, NamesEveryFileAndSaysWhatWasSavedAndWhatToDo) {
  // The `what` field names the case in any failure message, and `text` must match the produced
  // warning exactly.
  const struct {
    const char* what;
    std::vector<FileError> errors;
    QString text;
  } cases[] = {
      {"two files that cannot be written",
       {Error("promotions.bv1", "Permission denied"), Error("winloss.bv1", "the file is read-only")},
       "Nothing of this change was saved: the save is as it was.\n\n"
       "The file \"promotions.bv1\" could not be saved: Permission denied.\n"
       "The file \"winloss.bv1\" could not be saved: the file is read-only.\n\n"
       "You can try the change again once the cause is mended.\n\n"
       "/g/Saved Games/Career/promotions.bv1\n/g/Saved Games/Career/winloss.bv1"},
      {"a file another program changed",
       {Error("wrestlers.bv1", "changed by another program after Vaultmend loaded this save",
              Kind::ChangedElsewhere)},
       "Nothing of this change was saved: the save is as it was.\n\n"
       "The file \"wrestlers.bv1\" was changed by another program after Vaultmend loaded this save.\n\n"
       "Load the save again (LOAD A DIFFERENT SAVE, then LOAD THIS SAVE) and make the change once "
       "more.\n\n/g/Saved Games/Career/wrestlers.bv1"},
      {"a file that could not be put back",
       {Error("championships.bv1", "No space left on device"),
        Error("maindata.bv1", "Input/output error", Kind::NotPutBack)},
       "This change could not be saved whole, and the files it had already replaced could not all "
       "be put back: the save may now hold part of it.\n\n"
       "The file \"championships.bv1\" could not be saved: No space left on device.\n"
       "The file \"maindata.bv1\" could not be put back as it was: Input/output error.\n\n"
       "Load the save again (LOAD A DIFFERENT SAVE, then LOAD THIS SAVE) to see what it holds now.\n\n"
       "/g/Saved Games/Career/championships.bv1\n/g/Saved Games/Career/maindata.bv1"},
  };
  for (const auto& c : cases) {
    // The `<< c.what` puts the failing case's name beside the mismatch.
    EXPECT_EQ(WriteFailureText(WriteResult(c.errors)), c.text) << c.what;
  }
}

}  // namespace
}  // namespace vm
