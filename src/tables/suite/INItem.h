#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// An item.
struct INItem : Table {
    explicit INItem(const char* prefix = "INI26") : Table{"INItem", prefix} {}

    TextField ItemID{this, "ItemID", 30, Key};
    TextField Description{this, "Description", 50};
    Int16Field ItemType{this, "ItemType"}; ///< 3: a service or cost
};

inline thread_local INItem INI26;

} // namespace qarmo
