// Message boxes for window tests: answers are given in advance, every message
// is recorded, and a message the test did not expect fails it.
#pragma once

#include <QString>

#include <deque>
#include <vector>

#include "windows/kit/dialogs.h"

namespace vmtest {

enum class MessageKind { Question, Warning, Information };

struct Message {
  MessageKind kind;
  QString text;
  bool operator==(const Message&) const = default;
};

class ScriptedDialogs : public vm::Dialogs {
 public:
  ~ScriptedDialogs() override;

  // The next message expected, and for a question its answer.
  void expectQuestion(const QString& text, bool answerYes);
  void expectWarning(const QString& text);
  void expectInformation(const QString& text);
  // Expects a warning whose text contains every one of these parts.
  void expectWarningContaining(std::vector<QString> parts);

  bool ask(const QString& text) override;
  void warn(const QString& text) override;
  void inform(const QString& text) override;

  // Everything shown so far, in order.
  const std::vector<Message>& shown() const { return shown_; }
  // Fails the running test if an expected message was not shown.
  void verifyAllShown();

 private:
  struct Expected {
    MessageKind kind;
    QString text;
    std::vector<QString> parts;  // when set, the text must contain each
    bool answer = false;
  };
  bool take(MessageKind kind, const QString& text);

  std::deque<Expected> expected_;
  std::vector<Message> shown_;
};

const char* KindName(MessageKind kind);

}  // namespace vmtest
