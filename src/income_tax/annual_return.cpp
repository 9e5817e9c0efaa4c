// Form 1721, the employer's annual return.
#include "frame/list_window.h"
#include "income_tax/annual_form.h"
#include "income_tax/income_tax.h"
#include "platform/tenvi/report.h"
#include "tables/income_tax/PY_F1721.h"

namespace qarmo {
namespace {

// Both groups repeat the same three headings, so each figure also has a sort name of its own, such
// as "JML PENGHASILAN BRUTO (TETAP)" against "JML PENGHASILAN BRUTO (TDK TETAP)".
std::vector<Column> returnColumns() {
    const char* permanent = "PEGAWAI TETAP DAN PENERIMA PENSIUN / THT / JHT";
    const char* others =
        "PEGAWAI TIDAK TETAP / PENERIMA HONORARIUM DAN PENGHASILAN LAINNYA / PENERIMA PENGHASILAN YANG "
        "DIKENAKAN PPh PASAL 21 BERSIFAT FINAL / PEGAWAI DENGAN STATUS WAJIB PAJAK LUAR NEGERI";
    // Amounts take the default picture with four decimals; the two counts of recipients pass
    // "@n-25.2" instead.
    const auto figure = [](const char* group, const char* heading, Field& field, const char* sort,
                           const char* picture = "@n-25.4") -> Column {
        return Column{heading, field, picture}.under(group).sortedAs(sort);
    };
    return {
        {"TAHUN TAKWIM", F21.THNTAKWIM, yearPicture},
        figure(permanent, "JML PENERIMA PENGHASILAN", F21.A0102, "JML PENERIMA PENGHASILAN (TETAP)", "@n-25.2"),
        figure(permanent, "JML PENGHASILAN BRURO", F21.A0103, "JML PENGHASILAN BRUTO (TETAP)"),
        figure(permanent, "PPh PASAL 21 / 26 TERUTANG", F21.A0104, "PPh PASAL 21 / 26 TERUTANG (TETAP)"),
        figure(others, "JML PENERIMA PENGHASILAN", F21.A0202, "JML PENERIMA PENGHASILAN (TDK TETAP)", "@n-25.2"),
        figure(others, "JML PENGHASILAN BRURO", F21.A0203, "JML PENGHASILAN BRUTO (TDK TETAP)"),
        figure(others, "PPh PASAL 21 / 26 TERUTANG", F21.A0204, "PPh PASAL 21 / 26 TERUTANG (TDK TETAP)"),
        figure("PPh PASAL 21 YANG", "DITANGGUNG PEMERINTAH", F21.A0404, "DITANGGUNG PEMERINTAH"),
        figure("PPh PASAL 21 DAN ATAU", "PASAL 26 HARUS DISETOR", F21.A0504, "PPH PASAL 21/26 HARUS DISETOR"),
        figure("PPh PASAL 21 DAN ATAU", "PASAL 26 YANG TELAH DISETOR", F21.A0604, "PPH PASAL 21/26 YANG TELAH DISETOR"),
        figure("STP PPh PASAL 21", "DAN ATAU PASAL 26", F21.A0704, "STP PPh PASAL 21/26")};
}

// Lists the returns of the current accounting period's year and opens FPYF1721 on a row. Rows can
// be neither inserted nor removed here.
class ReturnList : public ListWindow {
public:
    ReturnList()
        : ListWindow{"SPT TAHUNAN PAJAK PENGHASILAN PASAL 21 ",
                     {.table = F21,
                      .columns = returnColumns(),
                      .filter = inCurrentYear(F21.THNTAKWIM),
                      .form = FPYF1721,
                      .insert = notOffered,
                      .remove = notOffered}} {
        // The four buttons differ only in report and title; each prints for the tax year of the
        // selected row.
        setContent({.buttons = {printButton("Print", "PY_FORMULIR-1721.rpt", "FORMULIR 1721"),
                                printButton("Print 1721-A", "PY_FORMULIR-1721-A.rpt", "FORMULIR 1721 - A"),
                                printButton("Print 1721-B", "PY_FORMULIR-1721-B.rpt", "FORMULIR 1721 - B"),
                                printButton("Print 1721-C", "PY_FORMULIR-1721-C.rpt", "FORMULIR 1721 - C")}});
    }

private:
    // The handler copies the three pointers and runs long after this call, so they must point to
    // text that lasts, as the string literals passed here do. The year is not copied:
    // F21.THNTAKWIM is read at the click and so belongs to the row selected then.
    Control printButton(const char* caption, const char* report, const char* title) {
        const Control print = list.rowButton(caption, [=] {
            printReport(report, title, {{"THNTAKWIM", F21.THNTAKWIM}});
        });
        offerWhileRowsExist(print, list);
        // Printing asks for the same right as changing; a user without it does not see the button.
        return print.needs("Change", Denied::Hide);
    }
};

/// A line of section A: how many recipients, their gross income and the tax due.
Control recipientsLine(const char* caption, Field& count, Field& gross, Field& tax) {
    // Only the count carries the caption. The two amounts stand beside it with empty prompts,
    // under the headings for columns (3) and (4), and all three are read-only through given.
    return given(caption, count)
        .picture("@n-25.2")
        .beside(given("", gross).picture("@n-25.4"), given("", tax).picture("@n-25.4"));
}

// Ticking one signer clears the other, so the user cannot tick both. Unticking clears nothing
// else, so both may be left empty. The handler keeps references to the two fields, which must
// therefore outlive the control.
Control signer(const char* caption, Int16Field& ticked, Int16Field& other) {
    return check(caption, ticked).onAccept([&] {
        if (ticked == 1)
            other.clear();
    });
}

class ReturnForm : public AnnualForm {
public:
    // The content must be set first, because control(F21.A0704) looks up the control that
    // secondPage makes. That line comes read-only from line() and is opened for entry here.
    ReturnForm() : AnnualForm{F21, F21.ID, F21.THNTAKWIM, "Update Form 1721"} {
        setContent({sheet({firstPage(), secondPage(), thirdPage()})});
        control(F21.A0704).readOnly(false).onAccept([this] {
            // The marks are worked out after the recomputation, since it may turn an underpayment
            // into an overpayment.
            recompute([] { callRoutine("PY_SettleF1721", F21.THNTAKWIM); });
            markDifference();
        });
        // The two marks are not fields of F21, so they must also be derived once when the form
        // opens.
        markDifference();
    }

private:
    // An amount above zero sets its mark: with A09A04 at 20 and A09B04 at 0 only "a." is ticked,
    // and with both at 0 neither is.
    void markDifference() {
        underpaid_ = F21.A09A04 > 0 ? 1 : 0;
        overpaid_ = F21.A09B04 > 0 ? 1 : 0;
    }

    /// Line 7 may be stored here without having been recomputed, after an error.
    void save() override {
        Form::save();
        callRoutine("PY_SettleF1721", F21.THNTAKWIM);
    }

    // Nothing on this page can be typed in: the tax year and the counts and amounts come from F21,
    // the employer's particulars from settings.
    Control firstPage() {
        // Two half fields side by side take about the room of one whole field: 14 + 14 against 30.
        constexpr int half = 14;
        constexpr int whole = 30;
        const Control employer = row({
            column({given("TAHUN TAKWIM:", F21.THNTAKWIM).picture(yearPicture), withholder(),
                    given("KELURAHAN / KECAMATAN:", settings.KELURAHANPP, half)
                        .beside(given("", settings.KECAMATANPP, half))}),
            column(
                {given("KOTA:", settings.KOTAPP, whole), given("KODE POS:", settings.KODEPOSPP, half),
                 given("TELEPON / FAKSIMILI:", settings.TELEPONPP, half).beside(given("", settings.FAKSIMILIPP, half)),
                 given("JENIS USAHA:", settings.JENISUSAHAPP, whole),
                 given("NAMA PIMPINAN:", settings.NAMAPIMPINANPP, whole)}),
        });
        // These labels head columns (2) to (4). Column (1) is the prompt of the first of them, so
        // that it stands above the captions of the recipients' lines, which are prompts too.
        const auto heading = [](const char* text) { return label(text).width(amountWidth).bold(); };
        return tab(
            "Sub Halaman 1",
            {
                employer,
                label(
                    "A.  DALAM TAHUN TAKWIM YANG BERSANGKUTAN TELAH MELAKUKAN PEMOTONGAN DAN PENYETORAN PPh PASAL 21 DAN PPh PASAL 26\nSEBAGAI BERIKUT  :")
                    .bold(),
                heading("JUMLAH PENERIMA\nPENGHASILAN\n\n(2)")
                    .setPrompt("GOLONGAN PEGAWAI\n\n\n(1)")
                    .beside(heading("JUMLAH PENGHASILAN\nBRUTO\n(Rupiah)\n(3)"),
                            heading("PPh PASAL 21 / PASAL 26\nTERUTANG\n(Rupiah)\n(4)")),
                recipientsLine(
                    "1. PEGAWAI TETAP DAN PENERIMA PENSIUN ATAU TUNJANGAN HARI TUA /\nTABUNGAN HARI TUA (THT) / JAMINAN HARI TUA (JHT) :\n(Diisi dari Formulir 1721-A)",
                    F21.A0102, F21.A0103, F21.A0104),
                recipientsLine(
                    "2. PEGAWAI TIDAK TETAP / PENERIMA HONORARIUM DAN PENGHASILAN\nLAINNYA / PENERIMA PENGHASILAN YANG DIKENAKAN PPh PASAL 21\n"
                    "BERSIFAT FINAL / PEGAWAI DENGAN STATUS WAJIB PAJAK LUAR NEGERI\n(Diisi dari formulir 1721-B)",
                    F21.A0202, F21.A0203, F21.A0204),
                recipientsLine("3. JUMLAH (1 + 2):", F21.A0302, F21.A0303, F21.A0304),
            });
    }

    Control secondPage() {
        // The tick is disabled because markDifference sets it from the amount; the user could
        // otherwise contradict the figure beside it. The qualified name makes lookup skip the
        // class scope, where an unqualified check would be sought first.
        const auto difference = [](const char* prompt, Field& amount, const char* letter, Field& mark) {
            return given(prompt, amount).picture("@n-25.4").beside(qarmo::check(letter, mark).disable());
        };
        return tab(
            "Sub Halaman 2",
            {
                line(4, "PPh PASAL 21 DITANGGUNG PEMERINTAH (Diisi dari Formulir 1721-A dan 1721-B) :", F21.A0404),
                line(5, "PPh PASAL 21 DAN ATAU PASAL 26 HARUS DISETOR (Angka 3 kolom 4 - Angka 4) :", F21.A0504),
                line(6, "PPh PASAL 21 DAN ATAU PASAL 26 YANG TELAH DISETOR:", F21.A0604),
                line(7, "SPT PPh PASAL 21 DAN ATAU PASAL 26 (Hanya Pokok Pajak):", F21.A0704),
                line(8, "JUMLAH (6 + 7) :", F21.A0804),
                difference("9. PPh PASAL 21 DAN ATAU PASAL 26 YANG KURANG DISETOR (Angka 5 - Angka 8)", F21.A09A04,
                           "a.", underpaid_),
                difference("    PPh PASAL 21 DAN ATAU PASAL 26 YANG LEBIH DISETOR  (Angka 8 - Angka 5)", F21.A09B04,
                           "b.", overpaid_),
                given("    JUMLAH PADA ANGKA 9 a TELAH DILUNASI PADA TANGGAL:", F21.A09JML9ATDPT),
                entry(
                    "B. PPh PASAL 21 DAN ATAU PASAL 26 YANG LEBIH DISETOR DIPERHITUNGKAN DENGAN PEMBAYARAN\n    PPh PASAL 21 DAN ATAU PASAL 26 UNTUK BULAN:",
                    F21.B00BLN)
                    .picture("@n2")
                    .beside(label("TAHUN"), entry("", F21.B00THN).picture(yearPicture)),
                attachments(),
            });
    }

    // Items 1 to 7 are ticks and item 8 is free text, each bound straight to its field in F21. The
    // using declaration serves the same purpose as the qualified call in secondPage.
    static Control attachments() {
        using qarmo::check;
        return group(
            "C. LAMPIRAN",
            {
                label(
                    "SELAIN LAMPIRAN 1721-A, 1721-A1 ATAU 1721-A2, 1721- B, DAN 1721-C , BERSAMA INI KAMI LAMPIRKAN PULA :"),
                row({column({check("1. SURAT SETORAN PAJAK LEMBAR KE-3 PPh PASAL 29", F21.C01),
                             check("2. DAFTAR PEGAWAI TIDAK TETAP YANG PPh-NYA\nDITANGGUNG PEMERINTAH", F21.C02),
                             check("3. SURAT KUASA KHUSUS", F21.C03),
                             check("4. PEMBERITAHUAN PEMBETULAN NAMA DAN ATAU ALAMAT", F21.C04)}),
                     column(
                         {check("5. DAFTAR BIAYA UNTUK WAJIB PAJAK YANG TIDAK WAJIB\nMEMASUKKAN SPT TAHUNAN PPh BADAN",
                                F21.C05),
                          check(
                              "6. LAPORAN KEUANGAN KERJA SAMA OPERASI DALAM\nHAL PEMOTONG PAJAK ADALAH KERJASAMA OPERASI",
                              F21.C06),
                          check("7. FOTOKOPI IKTA KARYAWAN ASING", F21.C07),
                          row({label("8. LAINNYA : "), entry("", F21.C08).width(30), spring()})})}),
            });
    }

    // The two signer calls name the same pair of fields in opposite order, which makes the
    // exclusion work both ways. A change to one call needs the same change in the other.
    static Control thirdPage() {
        return tab(
            "Sub Halaman 3",
            {
                group(
                    "D. PERNYATAAN",
                    {
                        label(
                            "DENGAN MENYADARI SEPENUHNYA AKAN SEGALA AKIBATNYA TERMASUK SANKSI-SANKSI SESUAI DENGAN KETENTUAN\n"
                            "PERUNDANG-UNDANGAN YANG BERLAKU, SAYA MENYATAKAN BAHWA APA YANG TELAH SAYA BERITAHUKAN DI ATAS\n"
                            "BESERTA LAMPIRAN-LAMPIRANNYA ADALAH BENAR, LENGKAP DAN JELAS."),
                        signer("PEMOTONG PAJAK", F21.D00PP, F21.D00K),
                        signer("KUASA", F21.D00K, F21.D00PP),
                        entry("(Tempat)", F21.D01TMP),
                        entry("(Tanggal)", F21.D02TGL),
                        entry("( Nama Lengkap )", F21.D00NMLK),
                        entry("( NPWP )", F21.D00NPWP),
                    }),
                label("F.1.1.32.19"),
            });
    }

    // Shared by the three column headings of the first page, so that they stay equally wide.
    static constexpr int amountWidth = 18;

    // State of the window only, written by markDifference and shown by the disabled ticks of the
    // second page. They are members because those controls are bound to them for as long as the
    // form is open.
    Int16Field underpaid_;
    Int16Field overpaid_;
};

} // namespace

// The list shows the same F21 that the form edits, so the row selected here is the one FPYF1721
// works on.
void TPYF1721() {
    runWindow<ReturnList>("TPYF1721");
}

// Opened by ReturnList through its form entry. The second text is the heading given for errors in
// this window.
void FPYF1721() {
    runWindow<ReturnForm>({"FPYF1721", "Error on FPYF1721 - "});
}

} // namespace qarmo
