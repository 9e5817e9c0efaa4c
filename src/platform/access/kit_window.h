#pragma once

#include "platform/framework/window_manager.h"

namespace qarmo {

/// One of the kit's own windows, in the font of ds_SetDefaultFont().
class KitWindow : public WindowManager {
public:
    KitWindow(std::string name, std::string caption);
};

} // namespace qarmo
