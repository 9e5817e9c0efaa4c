// The two dialogs that move employees to another grouping code: all of a code, or those marked on a sheet.
#include "common/dimensions.h"
#include "common/temporary_session.h"
#include "employees/employees.h"
#include "frame/dialog.h"
#include "frame/lookup.h"
#include "organisation/organisation.h"
#include "tables/employees/PY_Emp2Rolling.h"
#include "tables/employees/PY_NewEmpGroup.h"

#include <array>

namespace qarmo {
namespace {

/// Asks for a dimension, and an old and a new code of it.
class RollingDialog : public Dialog {
protected:
    // Builds a pair of entries, old and new code, for each dimension in use and shows only the
    // chosen dimension's pair. The isChosen functions keep a reference to their dimension, so what
    // dimensions() returns must outlive the dialog.
    explicit RollingDialog(std::string caption) : Dialog{std::move(caption), "&OK", "&Cancel"} {
        const Control chooser = drop("Employee Group:", chosen_);
        const Control box = group("Process rolling employee group", {chooser});
        Choices inUse;
        for (const Dimension& dimension : dimensions()) {
            const std::string name = dimension.caption();
            // A dimension without a caption gets neither a choice nor entries.
            if (name.empty())
                continue;
            inUse.push_back({name, dimension.number});
            const Lookup code{dimension.codes.Code, employeeGroupList(dimension.number)};
            const auto isChosen = [this, &dimension] { return chosen_ == dimension.number; };
            // Dimension numbers start at 1 and the array at 0, so dimension 3 uses codes_[2].
            auto& codes = codes_[dimension.number - 1];
            box.add(lookupEntry("Old " + dimension.prompt(), codes.from, code).shownWhen(isChosen));
            box.add(lookupEntry("New " + dimension.prompt(), codes.to, code).shownWhen(isChosen));
        }
        // Must come before the choices are moved away on the next line.
        anyInUse_ = !inUse.empty();
        chooser.setChoices(std::move(inUse));
        setContent({box});
    }

    virtual void roll(int dimensionNumber, const std::string& from, const std::string& to) = 0;

    // With no dimension in use there is nothing to choose, so OK just closes the window. Otherwise
    // the dimension is checked first, because an empty one would index the codes with -1.
    bool takeOk() override {
        if (!anyInUse_)
            return true;
        if (!allFilled({&chosen_}))
            return false;
        const Codes& codes = codes_.at(chosen_ - 1);
        return allFilled({&codes.from, &codes.to}) &&
               attempt(stepErrorPrefix(), [&] { roll(chosen_, codes.from, codes.to); });
    }

    [[nodiscard]] std::string stepErrorPrefix() const { return "Error on " + name() + " - "; }

private:
    struct Codes {
        TextField from{10};
        TextField to{10};
    };

    Int16Field chosen_;
    std::array<Codes, dimensionCount> codes_;
    bool anyInUse_ = false;
};

class MassRolling : public RollingDialog {
public:
    MassRolling() : RollingDialog{"Process Mass Rolling Employee Group"} {}

private:
    void roll(int dimensionNumber, const std::string& from, const std::string& to) override {
        callRoutine("PY_RollingEmpGroupAll", dimensionNumber, from, to);
    }
};

class SheetRolling : public RollingDialog {
public:
    SheetRolling() : RollingDialog{"Prepare Rolling Sheet Employee Group"} {}

private:
    // The number reserved here marks the rows of this dialog's sheet; roll() passes it on and
    // takeOk() deletes by it.
    bool opening() override {
        session_ = reserveSession(PYRol.SessionID, PYRol.EmpID);
        return true;
    }

    // The routine gets the session number before the sheet opens, since the sheet lists only rows
    // with that number.
    void roll(int dimensionNumber, const std::string& from, const std::string& to) override {
        callRoutine("PY_CreateEmp2Rolling", dimensionNumber, from, to, session_, Glo.CurrentLogin, Glo.SiteID1,
                    Glo.SiteID2, Glo.Entity1, Glo.Entity2);
        TPYRollingSheetEmp(static_cast<std::int16_t>(dimensionNumber), static_cast<std::int16_t>(session_));
    }

    // The clean-up follows only when the base class reports success. The sheet's own outcome is
    // not passed back, so its rows go whether the clerk processed it or left it. If a step fails,
    // the dialog stays open.
    bool takeOk() override {
        return RollingDialog::takeOk() && attempt(stepErrorPrefix(), [this] {
                   // The sheet's rows hold the number, so the codes must not outlast them.
                   Transaction transaction;
                   deleteRows(PYRol, equals(PYRol.SessionID, session_));
                   deleteRows(PYNEG, equals(PYNEG.SessionID, session_));
                   transaction.commit();
               });
    }

    int session_ = 0;
};

} // namespace

void TPYProcessRollingMassCC() {
    runWindow<MassRolling>("TPYProcessRollingMassCC");
}

void TPYProcessRollingSheetCC() {
    runWindow<SheetRolling>("TPYProcessRollingSheetCC");
}

} // namespace qarmo
