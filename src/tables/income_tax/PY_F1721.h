#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// Form 1721, the employer's return for one year. Annn2 counts recipients, Annn3 is gross, Annn4 tax.
struct PY_F1721 : Table {
    explicit PY_F1721(const char* prefix = "F21") : Table{"PY_F1721", prefix} {}

    Int16Field ID{this, "ID"};                    ///< the settings row that names the employer
    Int32Field THNTAKWIM{this, "THNTAKWIM", Key}; ///< the tax year
    AmountField A0102{this, "A0102"};
    AmountField A0103{this, "A0103"};
    AmountField A0104{this, "A0104"};
    AmountField A0202{this, "A0202"};
    AmountField A0203{this, "A0203"};
    AmountField A0204{this, "A0204"};
    AmountField A0302{this, "A0302"};
    AmountField A0303{this, "A0303"};
    AmountField A0304{this, "A0304"};
    AmountField A0404{this, "A0404"};
    AmountField A0504{this, "A0504"};
    AmountField A0604{this, "A0604"};
    AmountField A0704{this, "A0704"};
    AmountField A0804{this, "A0804"};
    AmountField A09A04{this, "A09A04"};           ///< underpaid
    AmountField A09B04{this, "A09B04"};           ///< overpaid
    DateField A09JML9ATDPT{this, "A09JML9ATDPT"}; ///< when the underpaid tax was settled
    AmountField B00BLN{this, "B00BLN"};           ///< the month against which overpaid tax is set off
    AmountField B00THN{this, "B00THN"};           ///< its year
    Int16Field C01{this, "C01"};                  ///< from here to C08: the attachments
    Int16Field C02{this, "C02"};
    Int16Field C03{this, "C03"};
    Int16Field C04{this, "C04"};
    Int16Field C05{this, "C05"};
    Int16Field C06{this, "C06"};
    Int16Field C07{this, "C07"};
    TextField C08{this, "C08", 100};
    Int16Field D00PP{this, "D00PP"};         ///< signed by the withholder
    Int16Field D00K{this, "D00K"};           ///< by an attorney
    TextField D00NMLK{this, "D00NMLK", 100}; ///< the signer's name
    TextField D00NPWP{this, "D00NPWP", 100};
    TextField D01TMP{this, "D01TMP", 100}; ///< place
    DateField D02TGL{this, "D02TGL"};      ///< date
};

inline thread_local PY_F1721 F21;

} // namespace qarmo
