#pragma once
// The texts of every message box and choice box shown while it lives, in
// order; each choice is answered with its refusal (キャンセル at a close
// that cannot save, so the window stays). The handlers it replaced come
// back when it ends.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/message_box.h"

namespace twnalo::testing_support {

class BoxTexts {
public:
    BoxTexts()
        : previous_message_(SetMessageBoxHandler(
              [this](const std::string& text, const std::string&, std::uint32_t) { texts_.push_back(text); })),
          previous_choice_(SetChoiceBoxHandler([this](const std::string& text, const std::string&, std::uint32_t,
                                                      const std::string&, const std::string&) {
              texts_.push_back(text);
              return false;
          }))
    {
    }
    ~BoxTexts()
    {
        SetMessageBoxHandler(std::move(previous_message_));
        SetChoiceBoxHandler(std::move(previous_choice_));
    }
    BoxTexts(const BoxTexts&) = delete;
    BoxTexts& operator=(const BoxTexts&) = delete;

    const std::vector<std::string>& Texts() const { return texts_; }

private:
    std::vector<std::string> texts_;
    MessageBoxHandler previous_message_;
    ChoiceBoxHandler previous_choice_;
};

}  // namespace twnalo::testing_support
