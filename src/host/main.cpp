/*
 * Starts the program: options are parsed first, then either a listing is printed or the database,
 * Qt, the library and the frame are set up in that order. Failures go to a handler that writes
 * them to the standard error stream and, when there is a display, shows them in a box.
 */
#include "host/frame.h"
#include "host/options.h"
#include "library/library.h"
#include "library/sample.h"
#include "platform/access/kit.h"
#include "platform/database/database.h"
#include "platform/database/failure.h"
#include "platform/database/private_server.h"
#include "platform/database/schema.h"
#include "platform/database/temporary_folder.h"
#include "platform/qt/look.h"

#include <QApplication>
#include <QMessageBox>
#include <iostream>

namespace {

using namespace qarmo;
using namespace qarmo::host;

bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void startQt(std::optional<QApplication>& application, char** arguments) {
    // Qt keeps a reference to this count for as long as the application lives, hence static; the
    // value 1 hides the program's own options from it.
    static int programNameOnly = 1;
    if (!application)
        application.emplace(programNameOnly, arguments);
    qt::applyLook();
}

void tellWhyItCannotStart(const char* reason, std::optional<QApplication>& application, char** arguments) {
    std::cerr << "qarmo: " << reason << '\n';
    // Whoever started it from the desktop sees no terminal.
    if (hasDisplay()) {
        startQt(application, arguments);
        QMessageBox box{QMessageBox::Critical, "QARMO cannot start", reason};
        // Plain, so that signs in the reason are not read as markup.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
}

int runFrame(const Options& options, std::optional<QApplication>& application, char** arguments) {
    std::error_code notWritable; // then positions are not remembered
    createPrivateFolder(options.dataFolder, notWritable);
    // Declared before the frame, so that it outlives the frame's watch thread, which refers to it.
    // It stays empty when a database was given.
    std::optional<PrivateServer> server;
    useDatabase(options.database ? *options.database : server.emplace(options.dataFolder).conninfo());
    installSchema(connection());

    if (!hasDisplay() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        throw std::runtime_error{"QARMO is a desktop program, and there is no display."};
    startQt(application, arguments);

    static ErrorClass errors;
    static IniClass ini{options.dataFolder / "qarmo.ini"};
    QARMO::init(&errors, &ini);

    Frame frame;
    frame.restorePlacement();
    frame.show();
    if (server)
        frame.watch(*server);
    else
        frame.watch(*options.database);
    frame.startSession([&options] {
        registerGates();
        // A false from the sample step skips signIn(), and the frame closes.
        return (!options.sample || offerSampleCompany()) && signIn();
    });
    const int status = QApplication::exec();
    // Procedures are stopped before the library they run in is shut down.
    frame.desktop().stopAll();
    QARMO::kill();
    return status;
}

} // namespace

int main(int count, char** arguments) {
    // Lives outside the guarded step, so the failure handler can use it, or create it if the
    // failure came before Qt was started.
    std::optional<QApplication> application;
    int status = EXIT_FAILURE;
    tellingFailure(
        [&] {
            try {
                const Options options{{arguments + 1, arguments + count}};
                if (!options.printUsage && !options.printExports) {
                    status = runFrame(options, application, arguments);
                    return;
                }
                if (options.printUsage)
                    std::cout << usage;
                else
                    for (const std::string& name : QARMO::exportNames())
                        std::cout << name << '\n';
                status = EXIT_SUCCESS;
            } catch (const std::invalid_argument& error) {
                std::cerr << "qarmo: " << error.what() << "\n\n" << usage;
            }
        },
        [&](const char* text, Failure) { tellWhyItCannotStart(text, application, arguments); });
    return status;
}
