/*
 * Keeps the catalogue of reports and the rights to print them. The form edits a row of KVR and
 * gives its creator the right to a new report, while the copy dialog hands rights to another
 * login. Both write rights through allowPrinting, and both ask whether a program is involved
 * before they store anything. reportsOfUser narrows what a login may see and pass on.
 */
#include "organisation/report_catalogue.h"

#include "frame/form.h"
#include "tables/suite/KVReport.h"
#include "tables/suite/codes.h"

namespace qarmo {
namespace {

// One statement adds a right for each report that matches the condition. Rights the login already
// has are skipped by the conflict clause, so copying twice does no harm.
void allowPrinting(const std::string& login, const Sql& reports) {
    execute(
        {"insert into KVReportUser (ReportID, LoginID) select ReportID, rtrim(?) from ? where ? on conflict do nothing",
         login, KVR.source(), reports});
}

// Names KVR in its text, so it fits just those queries that select from KVR under that name.
Sql printableBy(const std::string& login) {
    return {"KVR.ReportID in (select ReportID from KVReportUser where LoginID = rtrim(?))", login};
}

// Returns a function that reads the buffer when called, so the entries follow the engine as it is
// changed.
Condition engineIs(ReportEngine engine) {
    return [engine] { return KVR.EngineType == engine; };
}

// A program runs under the account of whoever prints its report, so only a supervisor may make a report start one or
// give such a report to others.

/// The form's row is to start a program that it did not start as it was read.
bool setsAProgram(bool inserting) {
    // Renaming a report that already starts a program gives false, as engine and program are as
    // loaded. Changing its EXEName gives true, and so does a new row with the Program engine.
    return KVR.EngineType == ReportEngine::Program &&
           (inserting || KVR.loadedValue(KVR.EngineType) != KVR.EngineType.value() ||
            KVR.loadedValue(KVR.EXEName) != KVR.EXEName.value());
}

/// One of these reports starts a program.
bool startsAProgram(const Sql& reports) {
    return countRows(KVR, reports && equals(KVR.EngineType, ReportEngine::Program)) > 0;
}

class CatalogueForm : public Form {
public:
    CatalogueForm(std::string module, std::string type)
        : Form{{.table = KVR, .caption = "Report", .identifiedBy = &KVR.ReportName}}, module_{std::move(module)},
          type_{std::move(type)} {
        setContent({generalTab({
            entry("Report ID:", KVR.ReportID).required(),
            entry("Name:", KVR.ReportName).required(),
            entry("Group:", KVR.ReportGroup),
            entry("Type:", KVR.ReportType),
            drop("Engine:", KVR.EngineType,
                 {{"Report file", ReportEngine::ReportFile}, {"Program", ReportEngine::Program}}),
            entry("Report File:", KVR.CRID).width(50).enabledWhen(engineIs(ReportEngine::ReportFile)),
            entry("Program:", KVR.EXEName).width(50).enabledWhen(engineIs(ReportEngine::Program)),
        })});
    }

private:
    // A new report starts as a report file, so the Program entry is disabled until the engine is
    // changed.
    void primeFields() override {
        KVR.ReportGroup = module_;
        KVR.ReportType = type_;
        KVR.EngineType = ReportEngine::ReportFile;
    }

    bool check() override {
        return isSupervisorSignedIn() || !setsAProgram(inserting()) ||
               refuse(control(KVR.EXEName), "Only a supervisor may make a report start a program.");
    }

    void save() override {
        // Read before the row is stored, so that the answer does not depend on what saving does to
        // the state of the form.
        const bool isNew = inserting();
        Form::save();
        // Without this right, reportsOfUser would leave the new report out for a creator who is no
        // supervisor.
        if (isNew)
            allowPrinting(Glo.CurrentLogin, equals(KVR.ReportID, KVR.ReportID.value()));
    }

    std::string module_;
    std::string type_;
};

// Builds both possible conditions at the start and picks one on OK, according to the scope chosen
// by then.
class RightsCopy : public Dialog {
public:
    RightsCopy(const std::string& module, const std::string& type, const std::string& report)
        : Dialog{"Copy Report Rights"}, thisReport_{equals(KVR.ReportID, report)},
          allReports_{equals(KVR.ReportGroup, module) && equals(KVR.ReportType, type)} {
        Choices users;
        for (const KitUser& user : ds_UsersEx())
            users.push_back({user.login + " - " + user.fullName, user.login});
        scope_ = Scope::ThisReport;
        // Starts with the login at work, which is the source unless another is chosen under "All
        // rights of a user".
        from_ = Glo.CurrentLogin.get();
        setContent({
            display("Report:", [name = lookUp(KVR.ReportName, thisReport_)] { return name; }),
            option("Copy", scope_,
                   {{"The right to this report", Scope::ThisReport}, {"All rights of a user", Scope::AllOfUser}}),
            drop("From User:", from_, users).enabledWhen([this] { return scope_ == Scope::AllOfUser; }),
            drop("To User:", to_, users),
        });
    }

private:
    enum class Scope { ThisReport = 1, AllOfUser };

    bool takeOk() override {
        if (!allFilled({&to_}))
            return false;
        // The closing reportsOfUser() limits the copy to reports the signed-in login may print. If
        // the source has reports 1, 2 and 3 and that login has 2 and 3, just these two are passed
        // on.
        const Sql wanted =
            (scope_ == Scope::ThisReport ? thisReport_ : allReports_ && printableBy(from_)) && reportsOfUser();
        // One program among the wanted reports refuses the whole copy, not that report alone.
        if (!isSupervisorSignedIn() && startsAProgram(wanted))
            return refuse(control(to_), "Only a supervisor may give others a report that starts a program.");
        return attempt([&] { allowPrinting(to_, wanted); });
    }

    Sql thisReport_;
    Sql allReports_;
    Int16Field scope_;
    TextField from_{12};
    TextField to_{12};
};

} // namespace

void FKVReports(const std::string& module, const std::string& type) {
    runWindow<CatalogueForm>("FKVReports", module, type);
}

void PreCopyTKVReportUser(const std::string& module, const std::string& type, const std::string& report) {
    runWindow<RightsCopy>("PreCopyTKVReportUser", module, type, report);
}

// An empty condition for a supervisor means no restriction, so combining it with another leaves
// that one as it is.
Sql reportsOfUser() {
    return isSupervisorSignedIn() ? Sql{} : printableBy(Glo.CurrentLogin);
}

} // namespace qarmo
