#pragma once
// A window for the logic's tests that shows nothing: it notes each box's
// text, refuses each choice, and its save dialog gives the answer the test
// sets, noting each question.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "window/main_window.h"

namespace twnalo {

class QuietShell : public MainWindowShell {
public:
    int YearPosition() const override { return position; }
    void SetYearPosition(int value) override { position = value; }
    ScreenRect OuterBounds() const override { return {0, 0, 280, 320}; }
    ScreenSize MinimumOuterSize() const override { return {150, 100}; }
    std::vector<ScreenRect> Screens() const override { return {{0, 0, 1920, 1080}}; }
    unsigned Dpi() const override { return 96; }
    void ApplyStartBounds(const StartBounds&) override {}
    void SuspendListDrawing() override {}
    void ResumeListDrawing() override {}
    void ClearRows() override {}
    void AddRow(const std::string&, const std::string&) override {}
    void ShowMessage(const std::string& text, std::uint32_t) override { boxes.push_back(text); }
    bool AskChoice(const std::string& text, std::uint32_t, const std::string&, const std::string&) override
    {
        boxes.push_back(text);
        return false;
    }
    std::string_view ClipboardLineEnd() const override { return "\n"; }
    void SetClipboardText(const std::string&) override {}
    std::optional<SaveAnswer> AskSaveFile(const SaveQuestion& question) override
    {
        questions.push_back(question);
        return answer;
    }

    int position = 2026;
    std::vector<std::string> boxes;  // the messages' and the choices' texts, in their order
    std::optional<SaveAnswer> answer;
    std::vector<SaveQuestion> questions;
};

}  // namespace twnalo
