#pragma once

#include "host/frame.h"

#include <filesystem>

namespace qarmo {

/// Works the real frame off screen as one user. Each action waits for its answer, and throws when the window does not
/// offer it or answers with a message.
class Player {
public:
    explicit Player(const std::string& login);

    /// As its menu item does.
    void open(const std::string& procedure);
    void press(std::string_view button);
    void choose(std::string_view prompt, std::string_view choice);
    void openTab(std::string_view caption);
    /// In the window's first list.
    void selectRow(std::string_view cell);
    void clickHeader(std::string_view heading);
    void search(const std::string& text);
    void toolbar(Action action);
    [[nodiscard]] int rowCount() const;

    /// Of the preview in front.
    [[nodiscard]] std::shared_ptr<const Document> document() const;
    void savePicture(const std::filesystem::path& file);

private:
    [[nodiscard]] const WindowView& window() const;
    [[nodiscard]] int find(ControlKind kind, std::string_view name) const;
    void send(const Input& input);
    void settle();

    host::Frame frame_;
};

} // namespace qarmo
