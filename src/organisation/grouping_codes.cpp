// The codes of the five grouping dimensions, and the split of each code over cost centres.
#include "common/dimensions.h"
#include "frame/form.h"
#include "frame/list_window.h"
#include "frame/lookup.h"
#include "frame/settings.h"
#include "organisation/organisation.h"
#include "tables/suite/GLCOSTCENTER.h"
#include "tables/suite/GLCOSTCENTERNAMES.h"

#include <fmt/format.h>

#include <array>

namespace qarmo {
namespace {

// Offers the centres of one set that are not closed, showing the description and storing CC_ID.
// storeBeforeShares also uses it to learn whether a set has an open centre at all.
Choices openCostCentres(int set) {
    return tableChoices(GLC8.Description, GLC8.CC_ID, equals(GLC8.CC_No, set) && equals(GLC8.Closed, 0));
}

// Edits one share of the code that stands in the buffer of dimension.codes. The code must be
// current there before this runs, since a new share takes its key from it.
void runShareForm(const Dimension& dimension) {
    CostSplitTable& share = dimension.split;
    // The choices come from a function and not a ready list: CCNo is primed after this control is
    // built, so a list made here could belong to another set.
    const Control costCentre =
        drop("Cost Center ID:", share.CCID).choicesFrom([&share] { return openCostCentres(share.CCNo); });
    runForm(fmt::format("FEmpGroup{}Dtl", dimension.number),
            {.table = share,
             .caption = fmt::format("Employee Group {}", dimension.number),
             .title = FormTitle::Caption,
             .content = {display("ID:", share.Code),
                         descriptionOf(share.CCNo, GLC5.No_, GLC5.Description).setPrompt("Cost Center No:"),
                         costCentre.required(), entry("Percentage:", share.Pct).picture("@n-10.2")},
             .keyEditable = true,
             .confirmCancel = false,
             .primeFields = [&] {
                 // Both halves of the link to the code are copied here; ownShares finds the share
                 // by Code, and the list joins its description by CCNo and CCID.
                 share.Code.set(dimension.codes.Code);
                 share.CCNo.set(dimension.codes.CCNo);
             }});
}

// Edits a code together with its shares. The header is stored before the first share is touched,
// each share is then stored by its own form, and check holds the OK until the shares add up.
class CodeForm : public Form {
public:
    // The set is captured by value, while the dimension is held by reference and must outlive the
    // window. shareList() already reads dimension_ during initialisation.
    CodeForm(const Dimension& dimension, int costCentreSet)
        : Form{{.table = dimension.codes,
                .caption = fmt::format("Update Employee Group {}", dimension.number),
                .title = FormTitle::Mode,
                .primeFields = [&dimension, costCentreSet] { dimension.codes.CCNo = costCentreSet; }}},
          dimension_{dimension}, code_{dimension.codes}, shares_{shareList()} {
        const bool integrated = !isStandAlone();
        // A code keeps the set of cost centres that it was created with.
        const Control set = fileDrop("Cost Center No.:", code_.CCNo, GLC5.Description, GLC5.No_).disable();
        setContent({sheet({tab("ID", {entry("ID:", code_.Code).required(), entry("Description:", code_.Description),
                                      set.show(integrated).onAccept([this] { acceptCostCentreSet(); })})}),
                    shares_.panel().show(integrated).enabledWhen([this] {
                        // A share is keyed by code and set, so the panel stays closed until both
                        // are filled.
                        return !code_.CCNo.empty() && !code_.Code.empty();
                    })});
    }

private:
    // The lambdas read dimension_ and code_ through this, so the declaration may not outlive the
    // form that made it.
    ListDeclaration shareList() {
        CostSplitTable& share = dimension_.split;
        return {
            .table = share,
            .columns = {{"CC ID", share.CCID}, {"Description", GLC8.Description}, {"Percentage", share.Pct, "@n-10.2"}},
            .joins = {{GLC8, share.CCNo, share.CCID}},
            .liveFilter = [this] { return ownShares(); },
            .form = [this] { runShareForm(dimension_); },
            .viewable = false,
            .before = [this](Request) { return storeBeforeShares(); },
            .buttons = {"ADD", "Edit", "Delete"}};
    }

    /// By the stored code: a new code that repeats another has no claim to that one's shares.
    [[nodiscard]] Sql ownShares() const { return equals(dimension_.split.Code, code_.loadedValue(code_.Code)); }

    /// From the first share on, only OK leads out, so that the shares are left totalling 100 %.
    /// Without an open cost centre they never could, and Cancel stays.
    bool storeBeforeShares() {
        // The order matters: the key is tested first, then the header is saved, so that a share
        // never refers to a code that failed to be stored. Returning false keeps the share form
        // from opening.
        if (!keyIsFree() || !saveHeader())
            return false;
        // With two open centres the choices are not empty and Cancel is disabled; with none it is
        // enabled.
        cancelButton().enable(openCostCentres(code_.CCNo).empty());
        return true;
    }

    // acceptedSet_ is the last set that passed both tests, and the final assignment puts it back
    // after a refusal. With 2 accepted and shares present, choosing 3 brings the second message
    // and CCNo returns to 2; choosing 2 again passes, as nothing changed.
    void acceptCostCentreSet() {
        if (callFunction<bool>("py_checkcc", code_.CCNo, dimension_.number))
            message("This Cost Center already used in another Group", "Warning!", Icon::Stop);
        else if (code_.CCNo != acceptedSet_ && countRows(dimension_.split, ownShares()) > 0)
            message("Cannot change Cost Center No| Please delete detail first!", "Warning!", Icon::Stop);
        else
            acceptedSet_ = code_.CCNo;
        code_.CCNo = acceptedSet_;
    }

    // Takes the set as the form opens with it, so that a first refused change has a value to fall
    // back on.
    bool opening() override {
        acceptedSet_ = code_.CCNo;
        return true;
    }

    // Shares of 60 and 40 pass; 60 and 30 give 90 and are refused with the insert button as the
    // place to go on. A code without a set passes whatever the sum, because save then removes its
    // shares.
    bool check() override {
        const auto total =
            selectValue<Decimal>({"select sum(Pct) from ? where ?", dimension_.split.source(), ownShares()});
        return keyIsFree() && (code_.CCNo.empty() || total == 100 ||
                               refuse(shares_.insertButton(), "Percentase Cost Center Detail must be 100 %"));
    }

    // Clears the shares after the header is stored, since a code without a set has nothing to be
    // split over.
    void save() override {
        Form::save();
        if (code_.CCNo.empty())
            deleteRows(dimension_.split, ownShares());
    }

    // Must stay ahead of shares_: members are initialised in the order of declaration, and the
    // initialiser of shares_ calls shareList(), which reads dimension_.
    const Dimension& dimension_;
    EmpGroupTable& code_;
    SqlList shares_;
    int acceptedSet_ = 0;
};

// The window name carries the number, so dimension 3 opens as FPYEmpGroup3.
void runCodeForm(const Dimension& dimension, int costCentreSet) {
    runWindow<CodeForm>(fmt::format("FPYEmpGroup{}", dimension.number), dimension, costCentreSet);
}

class CodeList : public ListWindow {
public:
    // costCentreSet() is evaluated once, when the list is built, and the same set goes to every
    // form opened from it. The dimension is captured by reference and has to outlive the list.
    explicit CodeList(const Dimension& dimension)
        : ListWindow{dimension.caption(),
                     {.table = dimension.codes,
                      .columns = {{"ID", dimension.codes.Code},
                                  {"Description", dimension.codes.Description},
                                  {"Cost Center No. Description", GLC5.Description}},
                      .joins = {{GLC5, dimension.codes.CCNo}},
                      .form = [&dimension, set = dimension.costCentreSet()] { runCodeForm(dimension, set); }}} {}
};

void runCodeList(const Dimension& dimension) {
    runWindow<CodeList>(fmt::format("TPYEmployeeGroup{}", dimension.number), dimension);
}

} // namespace

// clang-format off
void TPYEmployeeGroup1() { runCodeList(dimension(1)); }
void TPYEmployeeGroup2() { runCodeList(dimension(2)); }
void TPYEmployeeGroup3() { runCodeList(dimension(3)); }
void TPYEmployeeGroup4() { runCodeList(dimension(4)); }
void TPYEmployeeGroup5() { runCodeList(dimension(5)); }

// The caption argument is ignored in these five, as CodeForm builds its caption from the dimension
// number.
void FPYEmpGroup1(const std::string&, std::int32_t costCentreSet) { runCodeForm(dimension(1), costCentreSet); }
void FPYEmpGroup2(const std::string&, std::int32_t costCentreSet) { runCodeForm(dimension(2), costCentreSet); }
void FPYEmpGroup3(const std::string&, std::int32_t costCentreSet) { runCodeForm(dimension(3), costCentreSet); }
void FPYEmpGroup4(const std::string&, std::int32_t costCentreSet) { runCodeForm(dimension(4), costCentreSet); }
void FPYEmpGroup5(const std::string&, std::int32_t costCentreSet) { runCodeForm(dimension(5), costCentreSet); }

void FEmpGroup1Dtl() { runShareForm(dimension(1)); }
void FEmpGroup2Dtl() { runShareForm(dimension(2)); }
void FEmpGroup3Dtl() { runShareForm(dimension(3)); }
void FEmpGroup4Dtl() { runShareForm(dimension(4)); }
void FEmpGroup5Dtl() { runShareForm(dimension(5)); }
// clang-format on

auto employeeGroupList(int dimension) -> void (*)() {
    // The position in this array stands for the dimension, so the order must follow the numbers.
    constexpr std::array lists{TPYEmployeeGroup1, TPYEmployeeGroup2, TPYEmployeeGroup3, TPYEmployeeGroup4,
                               TPYEmployeeGroup5};
    // Dimension 1 gives index 0 and 5 gives index 4. Anything else, such as 0 or 6, makes at()
    // throw std::out_of_range.
    return lists.at(dimension - 1);
}

} // namespace qarmo
