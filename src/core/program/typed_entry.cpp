// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program/typed_entry.h"

namespace {

bool isLetter(char character) {
  return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}

}  // namespace

bool TypedEntry::take(char character) {
  const bool formChosen = text_.find_first_not_of(' ') != std::string::npos;
  if (!formChosen && isLetter(character)) {
    path_.emplace();
    // Leading blanks stay outside the path: after two blanks and an A, it starts at 2.
    pathStart_ = length_;
  }
  // Only an entry without a path is refused here; a path goes on counting in length_ after text_
  // has stopped growing.
  if (!path_ && length_ == entryRoom) {
    cut_ = true;
    return false;
  }
  if (path_) path_->take(character);
  if (text_.size() < entryRoom) text_ += character;
  ++length_;
  return true;
}

void TypedEntry::takeBack() {
  if (length_ == 0) return;
  cut_ = false;
  --length_;
  // Going from 128 to 127 leaves text_ alone, since the character taken back was never stored
  // there.
  if (text_.size() > length_) text_.pop_back();
  // With its first letter gone the path ends, and the next character chooses the form again.
  if (path_ && length_ == pathStart_) {
    path_.reset();
  } else if (path_) {
    path_->takeBack();
  }
}

std::string TypedEntry::echo() const {
  if (length_ <= entryRoom) return text_;
  // A count of 200 makes "...(200)", 8 characters, so 119 of the text go before it.
  const std::string count = "...(" + std::to_string(path_->length()) + ")";
  return text_.substr(0, entryRoom - count.size()) + count;
}
