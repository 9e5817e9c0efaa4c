// The payroll-wide settings: the one row of PY_Setup, and keys of the configuration store.
#include "frame/form.h"
#include "organisation/organisation.h"
#include "organisation/settings_tabs.h"
#include "tables/organisation/PY_Setup.h"
#include "tables/organisation/codes.h"

namespace qarmo {
namespace {

// The form fetches the row by this number and gives it to a new one, so the row that the first
// save inserts is found at the next opening.
constexpr int settingsRow = 1;

const Choices amountFormats{{"2 decimal", 2}, {"4 decimal", 4}};
const Choices taxCalculations{{"For one Payment Period", TaxCalculation::ForOnePeriod},
                              {"For one year", TaxCalculation::ForOneYear}};

/// The keys that both windows edit.
struct GeneralKeys {
    // Each call registers a key in the SettingKeys and reads it at once. The references kept here
    // stay valid while further keys are added, because appending to a deque moves none of its
    // elements. The strings are the values for a key that is not stored, such as 2 decimals.
    explicit GeneralKeys(SettingKeys& keys)
        : banksFromCashAndBank{keys.number("PY_RefCABanks")}, amountFormat{keys.number("PY_AmtFormat", "2")},
          taxCalculation{keys.number("PY_CalcTax", "1")} {}

    Int32Field& banksFromCashAndBank;
    Int32Field& amountFormat;
    Int32Field& taxCalculation;
};

Control companyTab() {
    constexpr int wide = 50;
    return tab("Company",
               {entry("NPWP:", SET.NPWPPP).width(wide), entry("Name:", SET.NAMAPP).width(wide),
                textBox("Address:", SET.ALAMATPP).width(wide), entry("Kelurahan:", SET.KELURAHANPP),
                entry("Kecamatan:", SET.KECAMATANPP), entry("City:", SET.KOTAPP), entry("Postal Code:", SET.KODEPOSPP),
                entry("Telephone No.:", SET.TELEPONPP), entry("Facsimiles No.:", SET.FAKSIMILIPP),
                entry("Job Type:", SET.JENISUSAHAPP).width(wide), entry("Director:", SET.NAMAPIMPINANPP).width(wide)});
}

Control extraFieldTab() {
    return tab("Extra Field", {entry("String 1:", SET.STRING1), entry("String 2:", SET.STRING2),
                               entry("String 3:", SET.STRING3), entry("Money 1:", SET.MONEY1),
                               entry("Money 2:", SET.MONEY2), entry("Money 3:", SET.MONEY3), entry("Pct 1:", SET.PCT1),
                               entry("Pct 2:", SET.PCT2), entry("Date 1:", SET.DATE1), entry("Date 2:", SET.DATE2)});
}

// Edits two stores in one window: the fields of SET belong to the form's row, while the variables
// of the key groups belong to keys_. The tabs mix both, so save has to write both.
class SettingsForm : public Form {
public:
    SettingsForm()
        : Form{{.table = SET, .caption = "Set Default", .title = FormTitle::Caption, .primeFields = [] {
                    SET.ID = settingsRow;
                }}} {
        // The form finds out by itself whether the row exists: if the fetch fails, saving inserts
        // it, otherwise it changes it.
        setRequest(SET.fetch(settingsRow) ? Request::Change : Request::Insert);
        // Reads the variable at each call, so the tabs and entries that depend on it follow the
        // drop list. Any value but 1 counts as integrated.
        const Condition integrated = [this] { return standAlone_ != 1; };
        setContent({sheet({mainTab(integrated), companyTab(), groupingTab(integrated),
                           postingTab(payables_).shownWhen(integrated), jamsostekTab(jamsostek_), overtimeRoundingTab(),
                           extraFieldTab()})});
        // The stored keys get the same treatment as a choice made in the window, so a stand-alone
        // payroll opens with the bank reference already emptied.
        applyStandAlone();
    }

private:
    Control mainTab(const Condition& integrated) {
        return tab(
            "General",
            {drop("Round To:", SET.ROUNDTO, {{"1", 1}, {"10", 10}, {"100", 100}, {"1000", 1000}, {"10000", 10000}}),
             entry("Default Leave Given In A Year:", SET.LEAVE_IN_A_YEAR).rule(notNegative()).beside(label("Days")),
             drop("Attendance Calculation:", SET.ATTENDANCECALC,
                  {{"Recapitulation From Attendance", AttendanceCalc::FromAttendance},
                   {"User-Entry", AttendanceCalc::UserEntry}}),
             drop("Price Format:", general_.amountFormat, amountFormats),
             drop("Tax Method Calculation:", general_.taxCalculation, taxCalculations).hide(),
             drop("Leave Transfer at December:", decemberLeave_,
                  {{"No Transfer", DecemberLeave::Lapses},
                   {"Transfer to next year", DecemberLeave::Transferred},
                   {"Substitute to Payroll Amount", DecemberLeave::PaidOut}}),
             drop("Stand Alone:", standAlone_, {{"Integrated with other module", 0}, {"Stand Alone", 1}})
                 .onAccept([this] { applyStandAlone(); }),
             qarmo::check("Payroll Banks Reference from CA", general_.banksFromCashAndBank).shownWhen(integrated)});
    }

    // The check box is hidden while stand alone, but its key would still be written, so a value
    // left in it has to be emptied here. Going back to integrated does not bring the old value
    // back.
    void applyStandAlone() {
        if (standAlone_ == 1)
            general_.banksFromCashAndBank.clear();
    }

    // The row goes first: if saving it throws, no key is written.
    void save() override {
        Form::save();
        keys_.write();
    }

    // Has to stay the first member: members are initialised in the order of declaration, and those
    // below register their keys in it. That order is also the one in which the keys are written.
    SettingKeys keys_;
    GeneralKeys general_{keys_};
    PayablesKeys payables_{keys_};
    Int32Field& standAlone_ = keys_.number("PY_StandAlone");
    JamsostekKeys jamsostek_{keys_};
    Int32Field& decemberLeave_ = keys_.number("PY_LeaveAmt");
};

// Edits the general keys alone and leaves PY_Setup untouched. The tax method, hidden in the
// settings form, can be changed here.
class DefaultsDialog : public Dialog {
public:
    DefaultsDialog() : Dialog{"Payroll Set Default"} {
        setContent({generalTab({drop("Format Amount:", general_.amountFormat, amountFormats),
                                drop("Calc.Tax Method:", general_.taxCalculation, taxCalculations),
                                check("Payroll Banks Reference From CA Banks", general_.banksFromCashAndBank)})});
    }

private:
    // The result of attempt becomes the answer to OK, so a failed write is not taken as done.
    bool takeOk() override {
        return attempt([this] { keys_.write(); });
    }

    SettingKeys keys_;
    GeneralKeys general_{keys_};
};

} // namespace

void FPYSetup() {
    runWindow<SettingsForm>("FPYSetup");
}

void TPYSetDefault() {
    runWindow<DefaultsDialog>("TPYSetDefault");
}

} // namespace qarmo
