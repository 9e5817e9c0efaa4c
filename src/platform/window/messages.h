#pragma once

#include "platform/window/view.h"

#include <optional>

// Boxes that hold their thread until the user has answered.
namespace qarmo {

enum class Answer { Yes, No };

/// A | in the text starts a new line.
void message(std::string_view text, std::string caption = "", Icon icon = Icon::None);
/// For a text that is not the program's own, in which a | is just that.
void plainMessage(std::string text, std::string caption = "", Icon icon = Icon::None);
/// A Yes/No question; true for Yes.
bool confirm(std::string_view text, std::string caption = "Warning!", Icon icon = Icon::Question,
             Answer preset = Answer::No);
void beep();

/// Each mask reads like "JPG (*.JPG)". Nothing when the user cancels.
std::optional<std::string> chooseFile(std::string title, const std::vector<std::string>& masks,
                                      const std::string& preset = "");

} // namespace qarmo
