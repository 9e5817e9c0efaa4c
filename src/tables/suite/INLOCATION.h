/*
 * Maps table INLOCATION, whose key is LocationID alone, so a location code occurs once across all
 * warehouses and WarehouseID only refers; building, hall, aisle, column, row and bin are plain
 * text outside the key.
 */
#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A stock location.
struct INLOCATION : Table {
    explicit INLOCATION(const char* prefix = "INL") : Table{"INLOCATION", prefix} {}

    TextField LocationID{this, "LocationID", 10, Key};
    TextField WarehouseID{this, "WarehouseID", 10, Refers};
    TextField Description{this, "Description", 50};
    Int16Field LocationType{this, "LocationType"};
    TextField Building{this, "Building", 10};
    TextField Hall{this, "Hall", 10};
    TextField Aisle{this, "Aisle", 10};
    TextField Column_ID{this, "Column_ID", 10};
    TextField Row_ID{this, "Row_ID", 10};
    TextField Bin_ID{this, "Bin_ID", 10};
    AmountField CapacityM3{this, "CapacityM3"};
    Int16Field Blocked{this, "Blocked"};
};

inline thread_local INLOCATION INL;

} // namespace qarmo
