/*
 * Checks documents once they are laid out as pages. One test compares the page count on screen
 * with that of a PDF, which it reads back through the pdftotext program; the other looks at the
 * rights of the written file. Both write into a temporary folder.
 */
#include "platform/database/temporary_folder.h"
#include "platform/qt/offscreen.h"
#include "platform/qt/page_view.h"
#include "support/modes.h"

#include <fstream>
#include <sys/stat.h>

#include <QProcess>
#include <gmock/gmock.h>

namespace qarmo::qt {
namespace {

namespace fs = std::filesystem;

TEST(Paper, ALongSheetRunsOnAlikeOnScreenAndInThePdf) {
    startOffscreen();
    std::string table = "<table><thead><tr><th>Heading</th></tr></thead>";
    for (int row = 1; row <= 80; ++row)
        table += "<tr><td>Row" + std::to_string(row) + "</td></tr>";
    const Document document{.sheets = {"First", table + "</table>", "Last"}};

    PageView view{std::make_shared<const Document>(document)};
    // More turns than there are pages: turnTo() has to stop at the last one, number 3 counted from
    // 0.
    for (int turns = 0; turns < 5; ++turns)
        view.turnTo(view.page() + 1);
    EXPECT_EQ(view.page(), 3);

    const TemporaryFolder folder;
    writePdf(document, folder.path() / "a.pdf");
    QProcess reader;
    reader.start("pdftotext", {(folder.path() / "a.pdf").c_str(), "-"});
    reader.waitForFinished();
    // pdftotext ends a page with a form feed, so the parts are the pages. The long table takes the
    // middle two, and pages[2] must repeat its heading and count within its own sheet.
    const QStringList pages = QString{reader.readAll()}.split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 4);
    EXPECT_THAT(pages[2].toStdString(), testing::ContainsRegex("Heading.*Row80.*Page 2 of 2"));
    EXPECT_THROW(writePdf(document, folder.path() / "missing/a.pdf"), std::runtime_error);
}

/// Slips are pay: their file is for its owner alone from the start, a new one and one written over alike.
TEST(Paper, APdfIsReadableByItsOwnerAloneUnderAnyUmask) {
    startOffscreen();
    // With a umask of 0 nothing is taken off the rights a program asks for, so 600 can only come
    // from writePdf(). The umask belongs to the whole process and is put back below.
    const mode_t earlier = umask(0);
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "slips.pdf";
    std::ofstream{file} << "older";
    // The first round writes over a file open to everyone. Removing it at the end of the round
    // lets the second start from nothing.
    fs::permissions(file, fs::perms::all);
    for (const char* round : {"over an open file", "anew"}) {
        SCOPED_TRACE(round);
        writePdf({.title = "Slips", .sheets = {"Pay"}}, file);
        EXPECT_EQ(modeOf(file), "600");
        fs::remove(file);
    }
    EXPECT_TRUE(fs::is_empty(folder.path())) << "a draft was left";
    umask(earlier);
}

} // namespace
} // namespace qarmo::qt
