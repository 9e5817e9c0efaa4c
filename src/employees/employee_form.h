#pragma once

#include "common/dimensions.h"
#include "employees/employee_number.h"
#include "employees/pay_terms.h"
#include "frame/form.h"
#include "platform/framework/sql_list.h"
#include "tables/organisation/PY_Setup.h"

namespace qarmo {

/// The employee form. Its layout is in employee_layout.cpp, what its fields do in employee_rules.cpp, and how it
/// opens, saves and cancels in employee_form.cpp.
class EmployeeForm : public Form {
public:
    EmployeeForm();

private:
    // Layout
    Control identityTab();
    Control groupingEntry(const Dimension& dimension);
    Control payrollTab();
    Control taxTab();
    Control userDefinedTab();
    Control remarksTab();
    Control paymentLinesTab();

    // Field rules
    void attachRules();
    void storeGroupCode(TextField& code);
    void deriveRates();
    void dropNeedlessPaymentLines();

    // Opening, saving and cancelling
    void primeFields() override;
    bool mayDelete() override;
    bool opening() override;
    bool takeOk() override;
    bool check() override;
    void save() override;
    void cancelled() override;
    void insertEarly();
    [[nodiscard]] bool requiredFieldsFilled();
    /// A new employee who was stored before OK, so that payment lines can refer to the row.
    [[nodiscard]] bool insertedEarly() const { return inserting() && EMP.isLoaded(); }

    PY_Setup settings_;
    const bool standAlone_;
    const Decimal basePayAtOpening_;
    std::optional<EmployeeNumber> number_;
    SqlList paymentLines_;
};

} // namespace qarmo
