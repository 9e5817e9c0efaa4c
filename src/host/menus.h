#pragma once

#include "host/launch.h"

namespace qarmo::host {

/// One without a caption is a separator.
struct MenuItem {
    std::string caption;
    Launch launch;
};

struct Menu {
    std::string caption;
    std::vector<MenuItem> items;
};

/// All that a user starts, by subsystem. Forms that need a list's row are reached through that list.
const std::vector<Menu>& menus();
/// As its menu item calls it; plainly, if it has none.
Launch launchOf(const std::string& procedure);

} // namespace qarmo::host
