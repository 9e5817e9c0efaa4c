// How an employee's cost is split over the cost centres of one grouping dimension.
#include "common/dimensions.h"
#include "employees/employees.h"
#include "employees/pay_terms.h"
#include "frame/form.h"
#include "frame/list_window.h"
#include "tables/employees/PY_EmpCC.h"
#include "tables/suite/GLCOSTCENTER.h"
#include "tables/suite/GLCOSTCENTERNAMES.h"

namespace qarmo {
namespace {

// Shared by the exit check and the entry form, so the centres that mayExit() counts are the ones
// the clerk can choose from.
Sql openCentresOf(int set) {
    return equals(GLC8.CC_No, set) && equals(GLC8.Closed, 0);
}

class SplitList : public ListWindow {
public:
    // The base is built before employee_ and set_ exist. The lambdas capture this and read both
    // members, so they must not run until construction has finished.
    SplitList(const std::string& employee, const Dimension& dimension)
        : ListWindow{"Cost Center",
                     {.table = ECC,
                      .columns = {{"CC ID", ECC.CCID},
                                  {"Description", GLC8.Description},
                                  {"Percentage", ECC.Pct, "@n-10.2"}},
                      .joins = {{GLC8, ECC.CCNo, ECC.CCID}},
                      .liveFilter = [this] { return shares(); },
                      .form = [this] { FPYEmpCC(employee_, set_); },
                      .buttons = {"&Insert", "&Change", "&Delete"}}},
          employee_{employee} {
        // The calling form has unsaved entries in EMP.
        PY_Employee stored;
        const bool found = stored.fetch(employee);
        // The order matters: the stored group code finds the code row, that row names the set of
        // cost centres, and the set fetches its own description. A set of 0 means there is nothing
        // to split.
        dimension.codes.fetch(groupCodeOf(stored, dimension.number));
        set_ = dimension.codes.CCNo;
        GLC5.fetch(set_);
        setLayout(column({
            display(found ? dimension.prompt() : "", dimension.codes.Description),
            display("Cost Center No.:", GLC5.Description),
            list.panel(),
            row({spring(), exitButton().icon(Icon::Exit)}),
        }));
    }

private:
    // Filters the list and also limits the sum in mayExit(), so the total covers the rows on
    // screen.
    [[nodiscard]] Sql shares() const { return equals(ECC.EmpID, employee_) && equals(ECC.CCNo, set_); }

    /// A clerk who has no cost centre to choose from is not held in the window.
    bool mayExit() override {
        // The tests run from left to right, and set 0 passes without a query. Shares of 60 and 40
        // make 100 and let the clerk out; 60 and 30 make 90, and the window refuses.
        return set_ == 0 || isViewOnly() || countRows(GLC8, openCentresOf(set_)) == 0 ||
               selectValue<Decimal>({"select sum(Pct) from ? where ?", ECC.source(), shares()}) == 100 ||
               refuse(list.control(), "Percentase Cost Center Detail must be 100 %");
    }

    std::string employee_;
    int set_ = 0;
};

} // namespace

void TPYEmpCC(const std::string& employee, std::int16_t dimensionNumber) {
    runProcedure("TPYEmpCC", [&] { return SplitList{employee, dimension(dimensionNumber)}.run(); });
}

void FPYEmpCC(const std::string& employee, std::int32_t costCentreSet) {
    const Sql openCentres = openCentresOf(costCentreSet);
    runForm("FPYEmpCC",
            {.table = ECC,
             .caption = "Update Cost Center",
             .title = FormTitle::Caption,
             .content = {fileDrop("Cost Center ID:", ECC.CCID, GLC8.Description, GLC8.CC_ID, openCentres).required(),
                         entry("Percentage:", ECC.Pct)},
             .keyEditable = true,
             .primeFields = [&] {
                 // The form has no entry for these two columns. They must match shares(), or a new
                 // row would not appear in the list it was added from.
                 ECC.EmpID = employee;
                 ECC.CCNo = costCentreSet;
             }});
}

} // namespace qarmo
