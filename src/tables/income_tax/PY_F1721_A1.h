#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// An employee's statement for one year: form 1721-A1, or with a tax group a row of form 1721-B.
struct PY_F1721_A1 : Table {
    explicit PY_F1721_A1(const char* prefix = "FA1") : Table{"PY_F1721_A1", prefix} {}

    Int16Field ID{this, "ID"};                    ///< the settings row that names the employer
    Int32Field THNTAKWIM{this, "THNTAKWIM", Key}; ///< the tax year
    TextField EmpID{this, "EmpID", 10, Key};
    Int32Field NOURUT{this, "NOURUT"};       ///< sequence number
    TextField NMPGW{this, "NMPGW", 100};     ///< name
    TextField NPWPPGW{this, "NPWPPGW", 100}; ///< taxpayer number
    TextField ALMPGW{this, "ALMPGW", 100};   ///< address
    TextField JBTPGW{this, "JBTPGW", 100};   ///< position
    Int16Field STSPGW{this, "STSPGW"};       ///< 1 single, 2 married, 3 separated
    Int16Field JKPGW{this, "JKPGW"};         ///< 1 male, 2 female
    Int16Field KRYASING{this, "KRYASING"};   ///< 1: a foreigner
    Int32Field JMLTNG{this, "JMLTNG"};       ///< dependants
    Int16Field TaxGroupID{this, "TaxGroupID", Refers};
    DateField MPPAWAL{this, "MPPAWAL"};   ///< the first day of the income period
    DateField MPPAKHIR{this, "MPPAKHIR"}; ///< its last
    AmountField A01_1GAJI{this, "A01_1GAJI"};
    AmountField A01_2TNJPPH{this, "A01_2TNJPPH"};
    AmountField A01_3TNJLAIN{this, "A01_3TNJLAIN"};
    AmountField A01_4HDILS{this, "A01_4HDILS"};
    AmountField A01_5PADPK{this, "A01_5PADPK"};
    AmountField A01_6PDBNDKL{this, "A01_6PDBNDKL"};
    AmountField A01_7JML1SD6{this, "A01_7JML1SD6"};
    AmountField A01_8TBGJP{this, "A01_8TBGJP"};
    AmountField A01_9JMLPB{this, "A01_9JMLPB"};
    AmountField A02_10BJAPPA7{this, "A02_10BJAPPA7"};
    AmountField A02_11BJAPPA8{this, "A02_11BJAPPA8"};
    AmountField A02_12IP{this, "A02_12IP"};
    AmountField A02_13JMLP{this, "A02_13JMLP"};
    AmountField A03_14JMLPN{this, "A03_14JMLPN"};
    AmountField A03_15PNMS{this, "A03_15PNMS"};
    AmountField A03_16JMLPNUPPPH21{this, "A03_16JMLPNUPPPH21"};
    AmountField A03_17PTKP{this, "A03_17PTKP"};
    AmountField A03_18PKP{this, "A03_18PKP"};
    AmountField A03_19PPH21APKP{this, "A03_19PPH21APKP"};
    AmountField A03_20PPH21YTDMS{this, "A03_20PPH21YTDMS"};
    AmountField A03_21PPH21TU{this, "A03_21PPH21TU"};
    AmountField A03_22PPH21DP{this, "A03_22PPH21DP"};
    AmountField A03_23PPH21YHD{this, "A03_23PPH21YHD"};
    AmountField A03_24PPH21DAN26YTDDD{this, "A03_24PPH21DAN26YTDDD"};
    Int16Field A03_25JMLPPH21A{this, "A03_25JMLPPH21A"}; ///< 1: too little was withheld
    Int16Field A03_25JMLPPH21B{this, "A03_25JMLPPH21B"}; ///< 1: too much
    AmountField A03_25JMLPPH21{this, "A03_25JMLPPH21"};
    /// 1: deducted from the salary of the month and year that follow
    Int16Field A03_26JMLTPA25TA{this, "A03_26JMLTPA25TA"};
    Int32Field A03_26JMLTPA25TABLN{this, "A03_26JMLTPA25TABLN"};
    Int32Field A03_26JMLTPA25TATHN{this, "A03_26JMLTPA25TATHN"};
    /// 1: set off against the tax of the month and year that follow
    Int16Field A03_26JMLTPA25TB{this, "A03_26JMLTPA25TB"};
    Int32Field A03_26JMLTPA25TBBLN{this, "A03_26JMLTPA25TBBLN"};
    Int32Field A03_26JMLTPA25TBTHN{this, "A03_26JMLTPA25TBTHN"};
    AmountField A03_26JMLTPA25T{this, "A03_26JMLTPA25T"};
    Int16Field B01_PP{this, "B01_PP"}; ///< signed by the withholder
    Int16Field A03_K{this, "A03_K"};   ///< by an attorney
    TextField A03_KNM{this, "A03_KNM", 100};
    TextField A03_KNPWP{this, "A03_KNPWP", 100};
    TextField Z01_TMP{this, "Z01_TMP", 100}; ///< place
    DateField Z02_TGL{this, "Z02_TGL"};      ///< date
};

inline thread_local PY_F1721_A1 FA1;

} // namespace qarmo
