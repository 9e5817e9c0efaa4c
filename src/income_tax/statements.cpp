// An employee's annual statement: form 1721-A1, or with a tax group a row of form 1721-B.
#include "frame/list_window.h"
#include "frame/row_security.h"
#include "income_tax/annual_form.h"
#include "income_tax/income_tax.h"
#include "platform/tenvi/report.h"
#include "tables/employees/codes.h"
#include "tables/income_tax/PY_F1721_A1.h"
#include "tables/routine_codes.h"

#include <algorithm>
#include <array>

namespace qarmo {
namespace {

// A third value for STSPGW beside the two of MaritalStatus; it appears as HB in the drop that
// stands before the number of dependants.
constexpr int livesApart = 3;

// What the two lists share; the caller adds the rows to show and the form that opens on one. The
// row security is joined to the filter here, so a list built on this declaration can't leave it
// out. Insertion and removal are not offered, because the rows of a year are created and deleted
// together by the processes over a whole tax year.
ListDeclaration statements(const Sql& filter, Handler form) {
    return {.table = FA1,
            .columns = {{"TAHUN TAKWIM", FA1.THNTAKWIM, yearPicture},
                        {"KODE KARYAWAN", FA1.EmpID},
                        {"NO. URUT", FA1.NOURUT, "@n-7"},
                        {"NAMA", FA1.NMPGW, "@s22"},
                        {"NPWP", FA1.NPWPPGW, "@s20"},
                        {"JABATAN", FA1.JBTPGW, "@s18"},
                        {"JML PENGHASILAN BRUTO", FA1.A01_9JMLPB, "@n-25.4"},
                        {"JML PENGURANGAN", FA1.A02_13JMLP, "@n-25.4"},
                        {"JML PENGHASILAN NETO", FA1.A03_14JMLPN, "@n-25.4"}},
            .joins = {{EMP, FA1.EmpID}},
            .filter = filter && visibleEmployees(),
            .form = std::move(form),
            .insert = notOffered,
            .remove = notOffered};
}

// The report receives only the year and the employee, read from the FA1 buffer when the button is
// pressed, and looks up the rest by these. Both lists use this button, so a row of form 1721-B is
// printed on the 1721-A1 report too. A user without the Print right does not see the button.
Control printButton(SqlList& list) {
    const auto print = [] {
        printReport("PY_FORMULIR-1721-A1.rpt", "FORMULIR 1721 - A1",
                    {{"THNTAKWIM", FA1.THNTAKWIM}, {"EMPID", FA1.EmpID}});
    };
    return list.rowButton("&Print", print).needs("Print", Denied::Hide);
}

// The statements without a tax group, which is TaxGroupID 0, and of the current year only. The
// button is made once and the same control is given both to offerWhileRowsExist and to the
// content, so that the rule acts on the button that is shown.
class StatementList : public ListWindow {
public:
    StatementList()
        : ListWindow{"FORMULIR 1721 A1",
                     statements(equals(FA1.TaxGroupID, 0) && inCurrentYear(FA1.THNTAKWIM), FPYF1721_A1)} {
        const Control print = printButton(list);
        offerWhileRowsExist(print, list);
        setContent({.buttons = {print}});
    }
};

// The counterpart of the filter in StatementList: a row with TaxGroupID 0 belongs there and one
// with TaxGroupID 2 belongs here. There is no condition on the year, so the year column is what
// tells the rows of one employee apart.
ListDeclaration groupRowsOfEveryYear() {
    ListDeclaration rows = statements(differs(FA1.TaxGroupID, 0), FPYF1721_B);
    rows.sortDrop = false;
    return rows;
}

class GroupRowList : public ListWindow {
public:
    GroupRowList() : ListWindow{"FORMULIR 1721 B", groupRowsOfEveryYear()} {
        setContent({.buttons = {printButton(list)}});
    }
};

// Both drops that show a status are bound to STSPGW, so they are two views of one value and a
// choice in either changes it for both. The first has no entry for 3, while the second shows it:
// STSPGW 3 with JMLTNG 2 reads HB / 2.
Control personalStatus() {
    return column({
        drop("STATUS, JENIS KELAMIN, DAN KARYAWAN ASING:", FA1.STSPGW,
             {{"TIDAK KAWIN", MaritalStatus::Single}, {"KAWIN", MaritalStatus::Married}})
            .beside(drop("", FA1.JKPGW, {{"LAKI-LAKI", Gender::Male}, {"PEREMPUAN", Gender::Female}}),
                    check("KARYAWAN ASING", FA1.KRYASING)),
        drop("JUMLAH TANGGUNGAN KELUARGA UNTUK PTKP:", FA1.STSPGW,
             {{"TK", MaritalStatus::Single}, {"K", MaritalStatus::Married}, {"HB", livesApart}})
            .beside(label("/"), entry("", FA1.JMLTNG).width(3)),
    });
}

/// One of the two ways of line 26, with its month and year.
struct Settlement {
    // References to fields of the record buffer, so a Settlement holds no values of its own: what
    // is entered or cleared through it changes the row that will be saved.
    Int16Field& chosen;
    Int32Field& month;
    Int32Field& year;

    // The month and the year can be edited only while the box is ticked, which stores 1 in the
    // flag. The condition captures the field that the reference stands for and not the Settlement,
    // so it stays valid for as long as the record buffer exists.
    [[nodiscard]] Control entries(std::string caption) const {
        const auto isChosen = [&flag = chosen] { return flag == 1; };
        return row({check(std::move(caption), chosen), spring(), entry("", month).width(3).editableWhen(isChosen),
                    entry("TAHUN", year).picture(yearPicture).editableWhen(isChosen)});
    }

    // Keeps a month and year from being stored for a way that is not chosen, for instance when
    // they were typed before the box was switched off. A ticked box leaves both as they are.
    void clearUnlessChosen() const {
        if (!chosen.empty())
            return;
        month.clear();
        year.clear();
    }
};

// The lines are worked out by the database for the employee and year in the buffer. Only these
// keys are passed, so amounts that have been typed but not stored are unknown to the routine.
void recalculateStatement() {
    callRoutine("PY_1721A1", FA1.EmpID, FA1.THNTAKWIM, Mode::Recalculate);
}

class StatementForm : public AnnualForm {
public:
    StatementForm() : AnnualForm{FA1, FA1.ID, FA1.NMPGW, "Update Form 1721 A1"} {
        setContent({sheet({firstPage(), secondPage(), thirdPage()})});
        for (const Field* earlier : earlierPeriods_)
            control(*earlier).readOnly(false).onAccept([this] { recompute(recalculateStatement); });
    }

private:
    // The employee's details are shown for reference, and the personal status is disabled here
    // although the form for a tax group row lets it be edited. Both ends of the income period are
    // required, because check() compares them.
    Control firstPage() {
        constexpr int width = 30;
        const Control employer = column({given("NO URUT:", FA1.NOURUT, 7),
                                         given("TAHUN TAKWIM:", FA1.THNTAKWIM).picture(yearPicture), withholder()});
        const Control recipient = column({
            given("NAMA PEGAWAI ATAU PENERIMA PENSIUN / THT / JHT", FA1.NMPGW, width),
            given("NPWP PEGAWAI ATAU PENERIMA PENSIUN / THT / JHT", FA1.NPWPPGW, width),
            given("ALAMAT PEGAWAI ATAU PENERIMA PENSIUN / THT / JHT", FA1.ALMPGW, width),
            given("JABATAN", FA1.JBTPGW, width),
            personalStatus().disable(),
            entry("MASA PEROLEHAN PENGHASILAN:", FA1.MPPAWAL)
                .required()
                .beside(label("s.d"), entry("", FA1.MPPAKHIR).required()),
        });
        return tab(
            "Sub Halaman 1",
            {
                row({employer, recipient, spring()}),
                row({label("A. RINCIAN PENGHASILAN DAN PENGHITUNGAN PPh PASAL 21 SEBAGAI BERIKUT :").bold(),
                     label("(Rupiah)"), spring()}),
                group(
                    "PENGHASILAN BRUTO",
                    {
                        line(1, "GAJI / PENSIUN ATAU THT / JHT", FA1.A01_1GAJI),
                        line(2, "TUNJANGAN PPh", FA1.A01_2TNJPPH),
                        line(3, "TUNJANGAN LAINNYA, UANG LEMBUR, DSB", FA1.A01_3TNJLAIN),
                        line(4, "HONORARIUM DAN IMBALAN LAIN SEJENISNYA", FA1.A01_4HDILS),
                        line(5, "PREMI ASURANSI YANG DIBAYAR PEMBERI KERJA", FA1.A01_5PADPK),
                        line(
                            6,
                            "PENERIMAAN DALAM BENTUK NATURA DAN KENIKMATAN LAINNYA YANG DIKENAKAN PEMOTONGAN PPh PASAL 21",
                            FA1.A01_6PDBNDKL),
                        line(7, "JUMLAH (1 s.d. 6)", FA1.A01_7JML1SD6),
                    }),
            });
    }

    static Control secondPage() {
        return tab(
            "Sub Halaman 2",
            {
                line(8, "TANTIEM, BONUS, GRATIFIKASI, JASA PRODUKSI, DAN THR", FA1.A01_8TBGJP),
                line(9, "JUMLAH PENGHASILAN BRUTO (7+8)", FA1.A01_9JMLPB),
                label("PENGURANGAN").bold(),
                line(10, "BIAYA JABATAN / BIAYA PENSIUN ATAS PENGHASILAN ANGKA 7", FA1.A02_10BJAPPA7),
                line(11, "BIAYA JABATAN / BIAYA PENSIUN ATAS PENGHASILAN ANGKA 8", FA1.A02_11BJAPPA8),
                line(12, "IURAN PENSIUN ATAU IURAN THT / JHT", FA1.A02_12IP),
                line(13, "JUMLAH PENGURANGAN (10+11+12)", FA1.A02_13JMLP),
                label("PENGHITUNGAN PPh PASAL 21").bold(),
                line(14, "JUMLAH PENGHASILAN NETO (9 - 13)", FA1.A03_14JMLPN),
                line(15, "PENGHASILAN NETO MASA SEBELUMNYA", FA1.A03_15PNMS),
                line(16, "JUMLAH PENGHASILAN NETO UNTUK PERHITUNGAN PPh PASAL 21 (SETAHUN / DISETAHUNKAN)",
                     FA1.A03_16JMLPNUPPPH21),
                line(17, "PENGHASILAN TIDAK KENA PAJAK (PTKP)", FA1.A03_17PTKP),
                line(18, "PENGHASILAN KENA PAJAK SETAHUN / DISETAHUNKAN (16-17)", FA1.A03_18PKP),
                line(19, "PPh PASAL 21 ATAS PENGHASILAN KENA PAJAK SETAHUN / DISETAHUNKAN", FA1.A03_19PPH21APKP),
                line(20, "PPh PASAL 21 YANG TELAH DIPOTONG MASA SEBELUMNYA", FA1.A03_20PPH21YTDMS),
                line(21, "PPh PASAL 21 TERUTANG", FA1.A03_21PPH21TU),
                line(22, "PPh PASAL 21 DITANGGUNG PEMERINTAH", FA1.A03_22PPH21DP),
                line(23, "PPh PASAL 21 YANG HARUS DIPOTONG (21-22)", FA1.A03_23PPH21YHD),
                line(24, "PPH PASAL 21 DAN PPH PASAL 26 YANG TELAH DIPOTONG DAN DILUNASI", FA1.A03_24PPH21DAN26YTDDD),
            });
    }

    [[nodiscard]] Control thirdPage() const {
        return tab(
            "Sub Halaman 3",
            {
                line(25, "JUMLAH PPh PASAL 21", FA1.A03_25JMLPPH21),
                qarmo::check("A. YANG KURANG DIPOTONG (23-24)", FA1.A03_25JMLPPH21A),
                qarmo::check("B. YANG LEBIH DIPOTONG (24-23)", FA1.A03_25JMLPPH21B),
                line(26, "JUMLAH TERSEBUT TELAH", FA1.A03_26JMLTPA25T).readOnly(false),
                row({column({deducted_.entries("A. DIPOTONG DARI PEMBAYARAN GAJI BULAN"),
                             setOff_.entries("B. DIPERHITUNGKAN DENGAN PPH PASAL 21 BULAN")}),
                     spring()}),
                group("B.",
                      {
                          entry("(Tempat)", FA1.Z01_TMP),
                          entry("(Tanggal)", FA1.Z02_TGL),
                          qarmo::check("PEMOTONG PAJAK", FA1.B01_PP).beside(label("TANDA TANGAN DANA CAP PERUSAHAAN")),
                          qarmo::check("KUASA", FA1.A03_K),
                          entry("(Nama Lengkap)", FA1.A03_KNM),
                          entry("(NPWP)", FA1.A03_KNPWP),
                      }),
            });
    }

    // The leftovers of a way that is not chosen are cleared first, even if the period is then
    // refused. A period from 3 to 12 or from 5 to 5 passes; one from 6 to 4 is refused at its last
    // month.
    bool check() override {
        deducted_.clearUnlessChosen();
        setOff_.clearUnlessChosen();
        return FA1.MPPAWAL.get() <= FA1.MPPAKHIR.get() ||
               refuse(control(FA1.MPPAKHIR), "The income period cannot end before it begins.");
    }

    /// After a recomputation that failed, the lines still wait for what was entered.
    void save() override {
        const bool unworked = std::ranges::any_of(
            earlierPeriods_, [](const Field* earlier) { return earlier->value() != FA1.loadedValue(*earlier); });
        Form::save();
        // Has to follow the saving, because the routine is given only the key and must find the
        // new amounts in the table.
        if (unworked)
            recalculateStatement();
    }

    // One list serves two purposes: the constructor opens these fields and ties the recalculation
    // to them, and save() looks here for amounts that were not worked in. A field added here gets
    // both. Member initialisers run before the constructor's body, so the list is ready there.
    std::array<const Field*, 2> earlierPeriods_{&FA1.A03_15PNMS, &FA1.A03_20PPH21YTDMS};
    Settlement deducted_{FA1.A03_26JMLTPA25TA, FA1.A03_26JMLTPA25TABLN, FA1.A03_26JMLTPA25TATHN};
    Settlement setOff_{FA1.A03_26JMLTPA25TB, FA1.A03_26JMLTPA25TBBLN, FA1.A03_26JMLTPA25TBTHN};
};

// Edits a row that belongs to a tax group. Unlike StatementForm, it takes the year, the personal
// details and the four amounts as plain entries, and it starts no recalculation, so the amounts
// stay as typed. The group decides which list shows the row: with TaxGroupID 0 it would leave this
// list and appear among the statements, if its year is the current one.
class GroupRowForm : public AnnualForm {
public:
    GroupRowForm() : AnnualForm{FA1, FA1.ID, FA1.NMPGW, "Update Form 1721 B"} {
        const auto amount = [](const char* prompt, Field& field) { return entry(prompt, field).picture("@n-25.4"); };
        setContent({sheet({tab("Umum", {
                                           entry("TAHUN TAKWIM:", FA1.THNTAKWIM).picture(yearPicture),
                                           given("NO URUT:", FA1.NOURUT, 7),
                                           withholder(),
                                           entry("NAMA PEGAWAI:", FA1.NMPGW),
                                           entry("NPWP PEGAWAI:", FA1.NPWPPGW),
                                           entry("ALAMAT PEGAWAI:", FA1.ALMPGW),
                                           entry("JABATAN:", FA1.JBTPGW),
                                           personalStatus(),
                                           entry("TAX GROUP ID:", FA1.TaxGroupID),
                                           amount("JUMLAH PENGHASILAN BRUTO:", FA1.A01_9JMLPB),
                                           amount("PENGHASILAN SEBAGAI DASAR PENERAPAN TARIF:", FA1.A03_18PKP),
                                           amount("PPh PASAL 21 ATAU PASAL 26 TERUTANG:", FA1.A03_21PPH21TU),
                                           amount("PPh DITANGGUNG PEMERINTAH:", FA1.A03_22PPH21DP),
                                       })})});
    }
};

} // namespace

void TPYF1721_A1() {
    runWindow<StatementList>("TPYF1721_A1");
}

// Takes no argument: the form works on the row that is in the shared FA1 buffer, which the list
// has to fill first.
void FPYF1721_A1() {
    runWindow<StatementForm>({"FPYF1721_A1", "Error on FPYF1721_A1 - "});
}

void TPYF1721_B() {
    runWindow<GroupRowList>("TPYF1721_B");
}

void FPYF1721_B() {
    runWindow<GroupRowForm>("FPYF1721_B");
}

} // namespace qarmo
