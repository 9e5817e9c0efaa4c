#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// The payroll settings: one row, with ID 1.
struct PY_Setup : Table {
    explicit PY_Setup(const char* prefix = "SET") : Table{"PY_Setup", prefix} {}

    Int16Field ID{this, "ID", Key};
    TextField GROUP1NAME{this, "GROUP1NAME", 25};
    TextField GROUP2NAME{this, "GROUP2NAME", 25};
    TextField GROUP3NAME{this, "GROUP3NAME", 25};
    TextField GROUP4NAME{this, "GROUP4NAME", 25};
    TextField GROUP5NAME{this, "GROUP5NAME", 25};
    Int32Field GROUP1CCNO{this, "GROUP1CCNO", Refers};
    Int32Field GROUP2CCNO{this, "GROUP2CCNO", Refers};
    Int32Field GROUP3CCNO{this, "GROUP3CCNO", Refers};
    Int32Field GROUP4CCNO{this, "GROUP4CCNO", Refers};
    Int32Field GROUP5CCNO{this, "GROUP5CCNO", Refers};
    TextField STRING1{this, "STRING1", 25}; ///< from here to DATE2: the captions of the employee's free fields
    TextField STRING2{this, "STRING2", 25};
    TextField STRING3{this, "STRING3", 25};
    TextField MONEY1{this, "MONEY1", 25};
    TextField MONEY2{this, "MONEY2", 25};
    TextField MONEY3{this, "MONEY3", 25};
    TextField PCT1{this, "PCT1", 25};
    TextField PCT2{this, "PCT2", 25};
    TextField DATE1{this, "DATE1", 25};
    TextField DATE2{this, "DATE2", 25};
    DecimalField ASTEK{this, "ASTEK", 5, 2};     ///< JPK J2 (married), percent
    DecimalField ASTEK1{this, "ASTEK1", 5, 2};   ///< JKK
    DecimalField ASTEK2{this, "ASTEK2", 5, 2};   ///< JHT
    DecimalField ASTEK3{this, "ASTEK3", 5, 2};   ///< JKM
    DecimalField ASTEK4{this, "ASTEK4", 5, 2};   ///< JPK J1 (single)
    DecimalField PENSION{this, "PENSION", 5, 2}; ///< the fine on late contributions
    Int32Field ROUNDTO{this, "ROUNDTO"};         ///< net pay is rounded up to a multiple of this
    Int16Field LEAVE_IN_A_YEAR{this, "LEAVE_IN_A_YEAR"};
    Int16Field ATTENDANCECALC{this, "ATTENDANCECALC"}; ///< 1 recapitulated from attendance, 2 typed on the payroll
    TextField NPWPPP{this, "NPWPPP", 100}; ///< from here to KODEPOSPP: the employer, as the tax forms name it
    TextField NAMAPP{this, "NAMAPP", 100};
    TextField ALAMATPP{this, "ALAMATPP", 100};
    TextField KELURAHANPP{this, "KELURAHANPP", 50};
    TextField KECAMATANPP{this, "KECAMATANPP", 50};
    TextField KOTAPP{this, "KOTAPP", 50};
    TextField TELEPONPP{this, "TELEPONPP", 20};
    TextField FAKSIMILIPP{this, "FAKSIMILIPP", 20};
    TextField JENISUSAHAPP{this, "JENISUSAHAPP", 100};
    TextField NAMAPIMPINANPP{this, "NAMAPIMPINANPP", 100};
    TextField KODEPOSPP{this, "KODEPOSPP", 20};
    TextField PYTRTYPE{this, "PYTRTYPE", 5, Refers}; ///< the next four are copies of this journal type's columns
    TextField PYTRTYPEDESC{this, "PYTRTYPEDESC", 25};
    Int16Field PYNUMBERING{this, "PYNUMBERING"};
    Int16Field PYCL{this, "PYCL"};
    TextField PYXRTYPE{this, "PYXRTYPE", 6};
    Int16Field ROUNDLIMIT1{this, "ROUNDLIMIT1"}; ///< odd minutes of overtime up to a limit count as its time
    Int16Field ROUNDTIME1{this, "ROUNDTIME1"};
    Int16Field ROUNDLIMIT2{this, "ROUNDLIMIT2"};
    Int16Field ROUNDTIME2{this, "ROUNDTIME2"};
    Int16Field ROUNDLIMIT3{this, "ROUNDLIMIT3"};
    Int16Field ROUNDTIME3{this, "ROUNDTIME3"};
    Int16Field ROUNDLIMIT4{this, "ROUNDLIMIT4"};
    Int16Field ROUNDTIME4{this, "ROUNDTIME4"};
    Int16Field ROUNDLIMIT5{this, "ROUNDLIMIT5"};
    Int16Field ROUNDTIME5{this, "ROUNDTIME5"};
};

inline thread_local PY_Setup SET;

} // namespace qarmo
