/*
 * Opens the selection windows one after another and checks that each offers just the expected rows
 * and hands the chosen one back through a global record. The fixture fills the tables with rows to
 * offer and rows to drop, and sets the site, entity and period that narrow the lists. One
 * table-driven test covers nearly all pickers, and two more look at the component list of the
 * profile picker, an empty date and a placeholder.
 */
#include "pickers/pickers.h"
#include "support/company.h"
#include "support/window_test.h"
#include "tables/all_tables.h"

namespace qarmo {
namespace {

/// Beside each row that a picker offers stands one that its filter must drop.
class Pickers : public WindowTest {
protected:
    Pickers() {
        givenCompany();
        givenDayShift();
        // The statements run in order, and some depend on it. Accounts above 1 are blocked before
        // account 20 is inserted, so 20 stays open; the other way round it would be blocked too
        // and the account pickers would lose their only row.
        given(R"(
            insert into KVEntity (EntityID) values ('OTHER');
            insert into KVSITE values ('FAR', 'Far away');
            insert into PY_SecurityLvl (ID) values (2);
            insert into PY_Shift (ShiftID, ShiftName) values (0, 'None');
            insert into PY_LeaveType (LeaveTypeID, Description, Losttime_) values (1, 'Annual', 1);
            insert into PY_PaymentPoint (Pmt_PointID, Description) values ('GATE', 'Factory gate');
            update PY_TaxGroup set HD = 1 where TaxGroupID > 2;
            delete from PY_TaxSetup where YearID <> 2026;
            update GLCOA set Blocked = 1 where COAID > 1;
            insert into GLCOA (COAID, Code, EntityID, LongDesc) values (20, '6100', 'OTHER', 'Wages');
            insert into GLJournalType (JournalType, System_, SystemType, Numbering)
            values ('MAN', 1, 'PY', '1'), ('AR', 1, 'AR', '2'), ('OWN', 0, 'PY', '2');
            insert into RPTrType (TrType, SiteID, EntityID, Transcode, Numbering, System_)
            values ('FAR', 'FAR', 'MAIN', 11, '2', 1), ('MAN', 'HQ', 'MAIN', 11, '1', 1);
            update APSUPPLIER set BlockAP_ = 1 where SuppID = 'SALARY';
            insert into INWAREHOUSE values ('FAR', 'MAIN', 'FAR');
            insert into INLOCATION (LocationID, WarehouseID) values ('SHED', 'FAR');
            update INItem set ItemType = 1 where ItemID = 'INTEREST';
            insert into PY_EmpGroup1 values ('G1', 'One', 1);
            insert into PY_EmpGroup2 values ('G2', 'Two');
            insert into PY_EmpGroup3 values ('G3', 'Three');
            insert into PY_EmpGroup4 values ('G4', 'Four');
            insert into PY_EmpGroup5 values ('G5', 'Five');
            delete from PY_PmtPeriod where PmtID > 4;
            update PY_PmtPeriod set Closed_ = 1 where PmtID = 1;
            update PY_PmtPeriod set Monthly_ = 0, Weekly_ = 1 where PmtID = 3;
            update PY_PmtPeriod set PmtDate = '2027-01-31' where PmtID = 4)");
        givenComponent("A", 1);
        givenComponent("D", 2);
        givenEmployee("E1", 1);
        // Payment type 3 sets E2 apart, so PYSelectEmpPerType(3) offers E2 alone while
        // PYSelectEmployee offers both.
        givenEmployee("E2", 1, "Pmt_PeriodType = 3");
        // Each of the next four employees differs from E1 in a single respect: termination,
        // security level, site or entity. If one of them is offered, its name tells which filter
        // failed.
        givenEmployee("GONE", 1, "TerminationStatus = 2");
        givenEmployee("SECRET", 1, "SecurityLvlID = 2");
        givenEmployee("FAR", 1, "SiteID = 'FAR'");
        givenEmployee("OTHER", 1, "EntityID = 'OTHER'");
        // Equal lower and upper ends narrow the ranges to one site and one entity, which leaves
        // out the rows of FAR and OTHER.
        Glo.SiteID1 = "HQ";
        Glo.SiteID2 = "HQ";
        Glo.Entity1 = "MAIN";
        Glo.Entity2 = "MAIN";
        Glo.CurrentPeriod = january2026;
    }
};

// The pickers take no arguments for these values but read them from globals. The values differ on
// purpose: BPDate lies a month after the PMP dates, which is why SelectPYXRPeriodBP offers 315
// where the other two offer 314, and ADPro and ADAD name different kinds of component.
void presetAsCallersDo() {
    GLD.EntityID = "OTHER";
    PMP.PmtDate = Date{2026, 2, 28};
    PMP.JOURNALDATE = Date{2026, 2, 1};
    PickerGlo = {.ADPro = "A", .ADAD = "D", .BPDate = Date{2026, 3, 1}};
}

TEST_F(Pickers, EachOffersItsRowsAndReturnsTheChosenOne) {
    using Key = Field& (*)();
    // A case pairs a picker with the field that holds its answer and the keys offered, in the
    // order of the rows. That order matters, since rows are chosen by position.
    const struct {
        std::function<void()> picker;
        Key key;
        Lines offered;
    } cases[]{
// Wraps the field in a function without captures, so that it is read after the pick and not while
// the table is built.
#define KEY(field) []() -> Field& { return field; }
        {SelectPYWorkType, KEY(WRT.WorktypeID), {"STAFF"}},
        {SelectPYShift, KEY(SHF.ShiftID), {"0", "1"}},
        {SelectPYShiftLeave, KEY(SHF.ShiftID), {"1"}},
        {SelectPYLeaveType, KEY(LET.LeaveTypeID), {"1"}},
        {SelectPYPmtPoint, KEY(PAP.Pmt_PointID), {"GATE"}},
        {SelectPYPaymentPoint, KEY(PAP.Pmt_PointID), {"GATE"}},
        {SelectPYTaxGroup, KEY(TXG.TaxGroupID), {"1", "2"}},
        {SelectPYTaxSetup, KEY(TXS.YearID), {"2026"}},
        {SelectPYGLCOA, KEY(GLC7.COAID), {"20"}},
        {SelectPYGLCOA2, KEY(GLC.COAID), {"20"}},
        {SelectPYGLCOA3, KEY(GLC2.COAID), {"20"}},
        {SelectPYGLCOA4, KEY(GLC3.COAID), {"20"}},
        {SelectPYGLAccount, KEY(GLC7.COAID), {"1", "20"}},
        {PYSelectCostCenter, KEY(GLC5.No_), {"1"}},
        {SelectPYGLGroup, KEY(GLG.ID), {"STAFF"}},
        {SelectPYGLJournalType, KEY(GLJ.JournalType), {"PY"}},
        {PYSelectEmployee, KEY(EMP.EmpID), {"E1", "E2"}},
        {[] { PYSelectEmpPerType(3); }, KEY(EMP.EmpID), {"E2"}},
        {SelectPYCurrency, KEY(KVC.CurrencyID), {"IDR"}},
        {SelectPYCABank, KEY(CAB.BankID), {"BANK"}},
        {PYSelectTRTypeCrdAP, KEY(RPT1.TrType), {"PYCR"}},
        {PYSelectAPSupp, KEY(APS4.SuppID), {"TAX"}},
        {PY_SelectRPLocation, KEY(INL.LocationID), {"OFFICE"}},
        {PY_SelectServiceItem_ap, KEY(INI26.ItemID), {"LOAN"}},
        {SelectPYEmpGroup1, KEY(EG1.Group1_ID), {"G1"}},
        {SelectPYEmpGroup2, KEY(EG2.Group2_ID), {"G2"}},
        {SelectPYEmpGroup3, KEY(EG3.Group3_ID), {"G3"}},
        {SelectPYEmpGroup4, KEY(EG4.Group4_ID), {"G4"}},
        {SelectPYEmpGroup5, KEY(EG5.Group5_ID), {"G5"}},
        {SelectPYPaymentPeriod, KEY(PMP.PmtID), {"1", "2", "3"}},
        {SelectPYPmtPer2, KEY(PMP.PmtID), {"2", "3"}},
        {[] {
             SelectPYPaymentPeriodLoan(4, 1, {2026, 2, 1});
         },
         KEY(PMP.PmtID),
         {"2"}},
        {SelectPYXRPeriod, KEY(KVX3.XRPeriod), {"314"}},
        {SelectPYXRPeriodBP, KEY(KVX3.XRPeriod), {"315"}},
        {SelectPYXRPeriodLoan, KEY(KVX3.XRPeriod), {"314"}},
        {SelectPYADNamePro, KEY(PAN.ADNo), {"1"}},
        {SelectPYADNameBP, KEY(PAN.ADNo), {"2"}},
        {SelectPYADNameJam, KEY(PAN.ADNo), {"2"}},
        {SelectPYADProfile, KEY(ADP.ProfileID), {"STD"}},
#undef KEY
    };
    for (const auto& each : cases) {
        // Declared before the clerk, whose callable writes into it, so that it outlives the clerk.
        Lines chosen;
        Clerk clerk{[&] {
            for (std::size_t row = 0; row < each.offered.size(); ++row) {
                // Repeated before each pick because a pick overwrites these records: the period
                // pickers answer in PMP, whose dates are part of the preset.
                presetAsCallersDo();
                if (callWith(Request::Select, each.picker))
                    chosen.push_back(each.key().value().text());
            }
        }};
        SCOPED_TRACE(clerk.window().name);
        // Stops the test on a wrong count, since the loop below would otherwise press Select on
        // rows or windows that do not exist.
        ASSERT_EQ(clerk.rows().size(), each.offered.size());
        for (std::size_t row = 0; row < each.offered.size(); ++row) {
            // Starts from the first row each time, so row 2 is First, Down, Down. Each Select
            // closes the picker, and the loop in the clerk's callable opens it again for the next
            // row.
            clerk.toolbar(Action::First);
            for (std::size_t down = 0; down < row; ++down)
                clerk.toolbar(Action::Down);
            clerk.press("Select");
        }
        EXPECT_EQ(chosen, each.offered);
    }
}

TEST_F(Pickers, TheProfilePickerShowsTheHighlightedProfilesComponents) {
    // BARE has no components, and period 2 keeps only its deductions, so both the highlighted
    // profile and the chosen period change the lower list.
    given(
        "insert into PY_ADProfile (ProfileID) values ('BARE'); delete from PY_ADProfileDtl where PmtID = 2 and AD_ = 'A'");
    Glo.CurrentPmt = 1;
    Clerk clerk{SelectPYADProfile, Request::Select};
    EXPECT_EQ(clerk.rows("A/D Name").size(), 0U);
    // The search moves from BARE to STD without a click, and the components have to follow: two in
    // period 1, and one after the change to period 2.
    clerk.type("Search:", "s");
    EXPECT_EQ(clerk.rows("A/D Name").size(), 2U);
    clerk.choose("Payment Period ID :", "2");
    EXPECT_THAT(clerk.rows("A/D Name"), testing::ElementsAre(HasSubstr("Deduction 2")));
    // When no profile matches, the components of the last one must not stay on show.
    clerk.type("Search:", "nothing");
    EXPECT_EQ(clerk.rows("A/D Name").size(), 0U);
}

TEST_F(Pickers, AnEmptyDateOffersNoRatePeriodAndThePlaceholderCancels) {
    // No date is preset in this test. The parentheses keep the comma inside one macro argument,
    // which braces would not do.
    EXPECT_EQ(Clerk(SelectPYXRPeriodLoan, Request::Select).rows(), Lines{});
    Clerk placeholder{SelectARType, Request::Select};
    EXPECT_THAT(placeholder.answer(), HasSubstr("SelectARType"));
    EXPECT_EQ(placeholder.response(), Response::Cancelled);
}

} // namespace
} // namespace qarmo
