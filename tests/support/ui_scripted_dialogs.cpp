/*
 * Stands in for the message boxes by answering ask, warn and inform from a FIFO queue of
 * expectations the test fills beforehand. take records each message in shown_, pops the front
 * expectation, and checks the kind and then either the exact text or every part. A message with
 * nothing left to expect fails the test and is answered No. verifyAllShown, also run by the
 * destructor, fails once for each expectation left and empties the queue.
 */
#include "support/ui_scripted_dialogs.h"

#include <gtest/gtest.h>

namespace vmtest {

const char* KindName(MessageKind kind) {
  switch (kind) {
    case MessageKind::Question: return "question";
    case MessageKind::Warning: return "warning";
    case MessageKind::Information: return "information";
  }
  // Reached only for a value outside the three listed kinds.
  return "?";
}

ScriptedDialogs::~ScriptedDialogs() { verifyAllShown(); }

void ScriptedDialogs::expectQuestion(const QString& text, bool answerYes) {
  expected_.push_back({MessageKind::Question, text, {}, answerYes});
}

void ScriptedDialogs::expectWarning(const QString& text) {
  expected_.push_back({MessageKind::Warning, text, {}, false});
}

void ScriptedDialogs::expectInformation(const QString& text) {
  expected_.push_back({MessageKind::Information, text, {}, false});
}

void ScriptedDialogs::expectWarningContaining(std::vector<QString> parts) {
  expected_.push_back({MessageKind::Warning, QString(), std::move(parts), false});
}

bool ScriptedDialogs::take(MessageKind kind, const QString& text) {
  shown_.push_back({kind, text});
  if (expected_.empty()) {
    ADD_FAILURE() << "unexpected " << KindName(kind) << ": " << text.toStdString();
    return false;
  }
  // Copied before pop_front, since a reference to the front would dangle once it is popped.
  const Expected e = expected_.front();
  expected_.pop_front();
  EXPECT_EQ(KindName(kind), std::string(KindName(e.kind))) << text.toStdString();
  if (e.parts.empty()) {
    EXPECT_EQ(text.toStdString(), e.text.toStdString());
  } else {
    for (const QString& part : e.parts)
      EXPECT_TRUE(text.contains(part)) << "\"" << text.toStdString() << "\" lacks \""
                                       << part.toStdString() << "\"";
  }
  // Expectations for warnings and information carry false, and their callers ignore it.
  return e.answer;
}

bool ScriptedDialogs::ask(const QString& text) { return take(MessageKind::Question, text); }
void ScriptedDialogs::warn(const QString& text) { take(MessageKind::Warning, text); }
void ScriptedDialogs::inform(const QString& text) { take(MessageKind::Information, text); }

void ScriptedDialogs::verifyAllShown() {
  for (const Expected& e : expected_) {
    ADD_FAILURE() << "expected " << KindName(e.kind) << " was not shown: "
                  << e.text.toStdString();
  }
  expected_.clear();
}

}  // namespace vmtest
