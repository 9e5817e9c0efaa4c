#include "common/dimensions.h"

#include "pickers/pickers.h"
#include "platform/values/text.h"
#include "tables/organisation/PY_EmpGroup1.h"
#include "tables/organisation/PY_EmpGroup1Dtl.h"
#include "tables/organisation/PY_EmpGroup2.h"
#include "tables/organisation/PY_EmpGroup2Dtl.h"
#include "tables/organisation/PY_EmpGroup3.h"
#include "tables/organisation/PY_EmpGroup3Dtl.h"
#include "tables/organisation/PY_EmpGroup4.h"
#include "tables/organisation/PY_EmpGroup4Dtl.h"
#include "tables/organisation/PY_EmpGroup5.h"
#include "tables/organisation/PY_EmpGroup5Dtl.h"
#include "tables/organisation/PY_Setup.h"

namespace qarmo {

std::string Dimension::caption() const {
    return lookUp(captionColumn, {}).text();
}

std::string Dimension::prompt() const {
    const std::string name = trimmedRight(caption());
    return name.empty() ? "" : replaced(name, "&", "&&") + ":";
}

int Dimension::costCentreSet() const {
    return lookUp(costCentreSetColumn, {}).as<int>();
}

const std::vector<Dimension>& dimensions() {
    thread_local const std::vector<Dimension> all{
        {1, EG1, EG1D, SET.GROUP1NAME, SET.GROUP1CCNO, SelectPYEmpGroup1},
        {2, EG2, EG2D, SET.GROUP2NAME, SET.GROUP2CCNO, SelectPYEmpGroup2},
        {3, EG3, EG3D, SET.GROUP3NAME, SET.GROUP3CCNO, SelectPYEmpGroup3},
        {4, EG4, EG4D, SET.GROUP4NAME, SET.GROUP4CCNO, SelectPYEmpGroup4},
        {5, EG5, EG5D, SET.GROUP5NAME, SET.GROUP5CCNO, SelectPYEmpGroup5},
    };
    return all;
}

const Dimension& dimension(int number) {
    return dimensions().at(number - 1);
}

} // namespace qarmo
