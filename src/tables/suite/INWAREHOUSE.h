/*
 * Maps the warehouses, keyed by ID alone, so that entity and site are references and do not
 * distinguish two warehouses.
 */
#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A warehouse.
struct INWAREHOUSE : Table {
    explicit INWAREHOUSE(const char* prefix = "INW") : Table{"INWAREHOUSE", prefix} {}

    TextField ID{this, "ID", 10, Key};
    TextField EntityID{this, "EntityID", 10, Refers};
    TextField SiteID{this, "SiteID", 10, Refers};
};

inline thread_local INWAREHOUSE INW;

} // namespace qarmo
