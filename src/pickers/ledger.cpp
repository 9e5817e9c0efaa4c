/*
 * Offers ledger accounts, cost centers, ledger groups and journal types for picking. The account
 * pickers share the AccountPicker window: four of them list the open accounts of one entity, each
 * in its own table buffer, and SelectPYGLAccount lists open accounts whatever their entity.
 * payrollJournalTypes() is the filter of the journal type picker, kept as a function that other
 * code can use too.
 */
#include "frame/list_window.h"
#include "pickers/pickers.h"
#include "tables/organisation/PY_GLGroup.h"
#include "tables/organisation/PY_GLGroupDtl.h"
#include "tables/suite/GLCOA.h"
#include "tables/suite/GLCOSTCENTERNAMES.h"
#include "tables/suite/GLJournalType.h"
#include "tables/suite/codes.h"

namespace qarmo {
namespace {

class AccountPicker : public ListWindow {
public:
    explicit AccountPicker(ListDeclaration accounts) : ListWindow{"Select Account Code", std::move(accounts)} {
        setContent({.exitCaption = "E&xit"});
    }
};

/// The open accounts of the entity whose group accounts the calling form is editing.
void pickAccountOfEntity(const char* name, GLCOA& chart) {
    // Table, columns and filter all have to use the buffer passed in. The entity is read from GLD,
    // so the caller's row must be in that buffer first: with EntityID 2 there, accounts of entity
    // 3 don't appear.
    runWindow<AccountPicker>(
        name, ListDeclaration{.table = chart,
                              .columns = {{"Account Code", chart.Code, "@s20"},
                                          {"Entity ID", chart.EntityID},
                                          {"Description", chart.LongDesc}},
                              .filter = differs(chart.Blocked, 1) && equals(chart.EntityID, GLD.EntityID)});
}

} // namespace

void SelectPYGLCOA() {
    pickAccountOfEntity("SelectPYGLCOA", GLC7);
}

void SelectPYGLCOA2() {
    pickAccountOfEntity("SelectPYGLCOA2", GLC);
}

void SelectPYGLCOA3() {
    pickAccountOfEntity("SelectPYGLCOA3", GLC2);
}

void SelectPYGLCOA4() {
    pickAccountOfEntity("SelectPYGLCOA4", GLC3);
}

// Works in GLC7, as SelectPYGLCOA does, so the two share one buffer. With no entity condition,
// accounts of different entities stand in one list, and the Entity ID column tells them apart.
void SelectPYGLAccount() {
    runWindow<AccountPicker>("SelectPYGLAccount", ListDeclaration{.table = GLC7,
                                                                  .columns = {{"COAID", GLC7.COAID, "@n-7"},
                                                                              {"Code", GLC7.Code, "@s20"},
                                                                              {"Description", GLC7.LongDesc},
                                                                              {"Entity ID", GLC7.EntityID}},
                                                                  .filter = differs(GLC7.Blocked, 1)});
}

void PYSelectCostCenter() {
    runList("PYSelectCostCenter", "Select Cost Center No",
            {.table = GLC5, .columns = {{"No", GLC5.No_}, {"Description", GLC5.Description}}});
}

void SelectPYGLGroup() {
    runList("SelectPYGLGroup", "G/L Group",
            {.table = GLG,
             .columns = {Column{"GL Group ID", GLG.ID}.sortedAs("G Group ID"), {"Description", GLG.Description}}});
}

// All three conditions must hold: a system type for "PY" that is numbered by hand is still left
// out.
Sql payrollJournalTypes() {
    return equals(GLJ.System_, 1) && equals(GLJ.SystemType, "PY") && differs(GLJ.Numbering, manualNumbering);
}

void SelectPYGLJournalType() {
    runList("SelectPYGLJournalType", "GL Journal Type",
            {.table = GLJ,
             .columns = {{"Journal Type", GLJ.JournalType},
                         {"Description", GLJ.Description},
                         Column{"XRType", GLJ.XRType}.sortedAs("XR Type"),
                         Column{"App. Set ID", GLJ.AppSetID}.sortedAs("App Set ID")},
             .filter = payrollJournalTypes()});
}

} // namespace qarmo
