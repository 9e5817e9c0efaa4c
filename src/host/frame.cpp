/*
 * Builds the program's top-level window and keeps its menus, toolbar and status bar in step with
 * the procedures that run on its desktop. Menu items hand a procedure to the desktop, and a
 * callback at its end refreshes the lists and the session's names; changes on the desktop come
 * back through followDesktop(), which enables what can be used. A separate thread watches the
 * database server and only queues its news, which a timer fetches on the GUI thread, the one that
 * may touch widgets. Closing may take two rounds: the first opens a question as a procedure of its
 * own, and a confirmed answer calls close() again.
 */
#include "host/frame.h"

#include "host/session.h"
#include "library/library.h"
#include "platform/access/kit.h"
#include "platform/database/shared_server.h"
#include "platform/qt/icons.h"
#include "platform/qt/look.h"
#include "platform/tenvi/session.h"
#include "platform/window/messages.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qarmo::host {
namespace {

std::string now() {
    return QTime::currentTime().toString("HH:mm").toStdString();
}

/// What the notice of the server says when the pointer rests on it.
std::string tipOf(const std::string& reason, bool waitingHelps = true) {
    if (reason.empty())
        return "";
    return reason + (waitingHelps ? "\n\nQARMO tries again every few seconds."
                                  : "\n\nWaiting will not mend this; whoever looks after the server can. QARMO "
                                    "tries again when a window is started.");
}

} // namespace

using qt::toQt;

Frame::Frame()
    : desktop_{new qt::Desktop}, focusStatus_{qt::plainLabel()}, serverNotice_{qt::plainLabel()},
      turnNotice_{qt::plainLabel()} {
    setWindowTitle("QARMO Payroll");
    setWindowIcon(qt::programIcon());
    setContextMenuPolicy(Qt::NoContextMenu);
    setCentralWidget(desktop_);
    resize(qt::smallestScreen);

    addSystemMenu();
    for (const Menu& menu : menus())
        addProcedureMenu(menu);
    addWindowMenu();
    addListToolbar();
    addStatusBar();
    desktop_->changed = [this] { followDesktop(); };
    // Nothing has been reported yet, so the first state is set by hand: signedIn_ is still false,
    // and the actions in needSession_ start disabled.
    followDesktop();
    using namespace std::chrono_literals;
    connect(&serverNewsReader_, &QTimer::timeout, this, &Frame::readServerNews);
    serverNewsReader_.start(100ms);
}

Frame::~Frame() {
    // The callbacks handed to the desktop capture this frame, so the procedures are stopped while
    // its members still exist.
    desktop_->stopAll();
}

void Frame::startSession(std::function<bool()> signIn) {
    // Shared by the step and the callback after it, as both outlive this call. It stays false when
    // signing in is refused or fails with an error, and beginSession() runs only after a
    // successful signIn().
    const auto succeeded = std::make_shared<bool>(false);
    desktop_->start([=] { showingErrors([&] { *succeeded = signIn() && beginSession(); }); },
                    [this, succeeded] {
                        signedIn_ = *succeeded;
                        followDesktop();
                        // closeEvent() asks nothing here, because mayExit() agrees at once while
                        // nobody is signed in.
                        if (!signedIn_)
                            close();
                    });
}

// A window in the middle of a statement is told by its own message; the others go on with a new connection.

void Frame::watch(PrivateServer& server) {
    // The thread keeps a reference to the server, which must therefore outlive the frame;
    // destroying the frame stops and joins the thread.
    serverWatch_ = std::jthread{[this, &server](const std::stop_token& stop) {
        std::string stopped;
        server.keepRunning(stop, [&](PrivateServer::Health health, const std::string& reason) {
            using enum PrivateServer::Health;
            // Only this report sets the time, and later ones reuse the text: "stopped at 10:42 and
            // is being started again." becomes "stopped at 10:42 and was started again at 10:43."
            if (health == Stopped)
                stopped = "The database server stopped at " + now();
            tellOfServer(health == Running       ? stopped + " and was started again at " + now() + "."
                         : health == DiskFull    ? stopped + " and cannot start: its disk is full."
                         : health == CannotStart ? stopped + " and cannot be started yet."
                                                 : stopped + " and is being started again.",
                         tipOf(reason), health == Running);
        });
    }};
}

void Frame::watch(const std::string& sharedServer) {
    serverWatch_ = std::jthread{[this, sharedServer](const std::stop_token& stop) {
        std::string lost;
        const auto tell = [&](Reach reach, const std::string& reason) {
            if (reach == Reach::Lost)
                lost = "The connection to the database server was lost at " + now();
            tellOfServer(reach == Reach::MadeAgain     ? lost + " and made again at " + now() + "."
                         : reach == Reach::Unreachable ? lost + ", and the server cannot be reached yet."
                         : reach == Reach::Refused     ? lost + ", and the server refuses a new one."
                                                       : lost + " and is being made again.",
                         tipOf(reason, reach != Reach::Refused), reach == Reach::MadeAgain);
        };
        watchSharedServer(sharedServer, stop, tell, askServerAgain_);
    }};
}

void Frame::addStatusBar() {
    // A notice of the server has a line of its own above the session, as neither leaves room for the other on the
    // smallest screen.
    auto* content = new QWidget;
    auto* lines = new QVBoxLayout{content};
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    auto* session = new QHBoxLayout;
    lines->addLayout(session);
    for (QLabel*& label : status_) {
        label = qt::plainLabel();
        label->setContentsMargins(8, 0, 16, 0);
        session->addWidget(label);
    }
    session->addStretch();
    session->addWidget(focusStatus_);
    serverNotice_->setContentsMargins(8, 0, 16, 0);
    serverNotice_->hide();
    // The session's row is already there, so inserting at 0 and 1 puts the server's notice on top
    // and the turn's below it. While hidden they take no room.
    lines->insertWidget(0, serverNotice_);
    turnNotice_->setContentsMargins(8, 0, 16, 0);
    turnNotice_->hide();
    lines->insertWidget(1, turnNotice_);
    statusBar()->addWidget(content, 1);
}

void Frame::start(std::function<void()> procedure) {
    askServerAgain_ = true;
    // What the procedure has changed may show in other lists, or in the name of a current period.
    desktop_->start(std::move(procedure), [this] {
        for (qt::Presenter* presenter : desktop_->presenters())
            presenter->refreshLists();
        // Forgetting the periods makes showSession() read their names again even when the numbers
        // are the same, as after a period was renamed.
        periodsShown_.reset();
        followDesktop();
    });
}

void Frame::addSystemMenu() {
    QMenu* menu = menuBar()->addMenu("&System");
    needSession_.push_back(
        menu->addAction("&Users and Rights", [this] { start([] { showingErrors(keepUsersAndRights); }); }));
    menu->addSeparator();
    menu->addAction("E&xit", QKeySequence{"Ctrl+Q"}, [this] { close(); });
}

void Frame::addProcedureMenu(const Menu& menu) {
    QMenu* shown = menuBar()->addMenu(toQt(menu.caption));
    needSession_.push_back(shown->menuAction());
    // Each action keeps a reference to its item. That holds because menus() returns one static
    // list; looping over a copy would leave the reference dangling.
    for (const MenuItem& item : menu.items) {
        if (item.caption.empty())
            shown->addSeparator();
        else
            shown->addAction(toQt(item.caption), [this, &item] { start(item.launch); });
    }
}

void Frame::addWindowMenu() {
    QMenu* menu = menuBar()->addMenu("&Window");
    menu->addAction("&Next", [this] { desktop_->activateNext(); })->setShortcuts({{"Ctrl+F6"}, {"Ctrl+Tab"}});
    menu->addAction("&Close", [this] { desktop_->closeActiveSubWindow(); });
    menu->addSeparator();
    // The count is taken once, when the menu holds Next, Close and a separator: 3. Whenever the
    // menu opens, the entries after those three are deleted and made anew from the open windows.
    connect(menu, &QMenu::aboutToShow, [this, menu, fixed = menu->actions().size()] {
        qDeleteAll(menu->actions().mid(fixed));
        fillWindowMenu(*menu);
    });
}

void Frame::fillWindowMenu(QMenu& menu) {
    int number = 0;
    for (const qt::Presenter* presenter : desktop_->presenters()) {
        if (presenter->windows().empty())
            continue;
        // Doubling keeps an ampersand in the title from becoming a mnemonic, so "A & B" is shown
        // as it is. The title is added after arg(), so a %1 in it is left alone.
        const QString title = presenter->windows().front()->windowTitle().replace("&", "&&");
        QAction* item =
            menu.addAction(QString{"&%1 "}.arg(++number) + title, [this, presenter] { desktop_->activate(presenter); });
        item->setCheckable(true);
        item->setChecked(presenter == desktop_->presenters().back());
    }
}

void Frame::addListToolbar() {
    QToolBar* bar = addToolBar("Lists");
    bar->setMovable(false);
    bar->setIconSize({18, 18});
    // The loop counts through the enumeration, so the values of Action must run without gaps from
    // 0, and one placed after History gets no button.
    for (int number = 0; number <= static_cast<int>(Action::History); ++number) {
        const auto action = static_cast<Action>(number);
        if (action == Action::Select || action == Action::History)
            bar->addSeparator();
        toolbar_[action] = bar->addAction(qt::iconOf(action), qt::captionOf(action), [this, action] {
            if (qt::ProcedureWindow* window = desktop_->activeWindow())
                window->send({.kind = Input::Kind::Toolbar, .action = action});
        });
        if (action >= Action::Select)
            static_cast<QToolButton*>(bar->widgetForAction(toolbar_[action]))
                ->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
}

void Frame::followDesktop() {
    const qt::ProcedureWindow* window = desktop_->activeWindow();
    // The last presenter in the list is the front one. back() is reached only when there is an
    // active window, since it may not be called on an empty list.
    const bool usable = window && !desktop_->presenters().back()->looksBusy();
    for (const auto& [action, button] : toolbar_)
        button->setEnabled(usable && window->view().toolbar.contains(action));
    const int focus = window ? window->view().focus : -1;
    focusStatus_->setText(focus < 0 ? QString{} : toQt(window->view().controls[focus].status));
    for (QAction* action : needSession_)
        action->setEnabled(signedIn_);
    if (signedIn_)
        showSession();
    showTurnWaitedFor();
}

/// Of the procedure nearest the front that waits for another user's turn: its window shows the busy pointer, and
/// this line says why, until the turn is taken.
void Frame::showTurnWaitedFor() {
    std::string waitingFor;
    for (const qt::Presenter* presenter : desktop_->presenters())
        if (!presenter->waitingFor().empty())
            waitingFor = presenter->waitingFor();
    turnNotice_->setText(toQt(waitingFor));
    turnNotice_->setVisible(!waitingFor.empty());
}

void Frame::showSession() {
    // The names shown stay until the server is back, when they are read again.
    if (serverAway_)
        return;
    const std::pair<int, int> periods{Glo.CurrentPeriod.get(), Glo.CurrentPmt.get()};
    // Stores the new pair and compares the old one. The first time nothing is stored, so the names
    // are read; while the pair stays, say, {3, 7}, the frequent calls from followDesktop() end
    // here.
    if (std::exchange(periodsShown_, periods) == periods)
        return;
    rememberPeriods();
    const std::array texts{"User: " + Glo.CurrentLogin.get(), "Entity: " + Glo.CurrentEntityID.get(),
                           "Site: " + Glo.CurrentSiteID.get(), "Accounting period: " + accountingPeriodText(),
                           "Payment period: " + paymentPeriodText()};
    for (std::size_t index = 0; index < texts.size(); ++index)
        status_[index]->setText(toQt(texts[index]));
}

void Frame::closeEvent(QCloseEvent* event) {
    if (!mayExit())
        return event->ignore();
    // Placements are taken from windows that are still open, so this comes before the desktop
    // stops them.
    rememberPlacements();
    desktop_->stopAll();
}

// False may only mean that a question has just been opened. If the user agrees, the callback in
// askBeforeExit() sets exitConfirmed_ and closes again, and then the first test lets the exit
// through.
bool Frame::mayExit() {
    if (!signedIn_ || exitConfirmed_)
        return true;
    const auto presenters = desktop_->presenters();
    if (!std::ranges::all_of(presenters, &qt::Presenter::takesClicks)) {
        askBeforeExit([] {
            message("A window is still working. Exit when it has finished.", "Warning", Icon::Stop);
            return false;
        });
        return false;
    }
    std::string edited;
    for (const qt::Presenter* presenter : presenters)
        for (const auto& window : presenter->windows())
            if (window->wasEdited())
                edited += "|    " + window->view().title;
    if (!edited.empty())
        askBeforeExit([edited] {
            return confirm("What was entered in these windows and not yet saved will be lost:|" + edited +
                           "||Exit anyway?");
        });
    return edited.empty();
}

void Frame::askBeforeExit(const std::function<bool()>& question) {
    // The question that is open already comes to the front again.
    if (const auto presenters = desktop_->presenters(); std::ranges::count(presenters, asking_) > 0)
        return desktop_->activate(asking_);
    const auto answer = std::make_shared<bool>(false);
    desktop_->start([=] { *answer = question(); },
                    [this, answer] {
                        asking_ = nullptr;
                        exitConfirmed_ = *answer;
                        if (exitConfirmed_)
                            close();
                    });
    // The presenter just started is the last in the list. It is remembered so that a second
    // attempt to exit finds this question instead of opening another.
    asking_ = desktop_->presenters().back();
}

void Frame::readServerNews() {
    std::vector<ServerNews> news;
    {
        const std::lock_guard lock{serverNewsMutex_};
        // Swapping holds the lock only for a moment, so the watch is not kept waiting while
        // widgets are changed.
        news.swap(serverNews_);
    }
    for (const auto& [notice, tip, isBack] : news) {
        serverNotice_->setText(toQt(notice));
        qt::setPlainTip(*serverNotice_, tip);
        serverNotice_->show();
        serverAway_ = !isBack;
        // What could not be read while the server was away is read again.
        if (isBack) {
            periodsShown_.reset();
            followDesktop();
        }
    }
}

void Frame::tellOfServer(std::string notice, std::string tip, bool isBack) {
    const std::lock_guard lock{serverNewsMutex_};
    serverNews_.push_back({std::move(notice), std::move(tip), isBack});
}

void Frame::rememberPlacements() const {
    // This is the geometry outside the maximized state, so a maximized frame still remembers what
    // to return to.
    const QRect place = normalGeometry();
    currentIni().update("Frame", {place.x(), place.y(), place.width(), place.height()});
    currentIni().update("Frame", "Maximized", isMaximized() ? "1" : "0");
    // Windows without a name have no key to be kept under, and a maximized one leaves its earlier
    // entry as it was.
    for (const qt::Presenter* presenter : desktop_->presenters())
        for (const auto& window : presenter->windows())
            if (!window->view().name.empty() && !window->isMaximized())
                currentIni().update(window->view().name, window->placement());
}

void Frame::restorePlacement() {
    const Placement last = currentIni().fetch("Frame");
    const QRect room = screen()->availableGeometry();
    // No stored width means no earlier placement: the size set in the constructor is used, at the
    // corner of the screen.
    const QRect wanted =
        last.width > 0 ? QRect{last.x, last.y, last.width, last.height} : QRect{room.topLeft(), size()};
    // A place not wholly on the screen is moved to the corner and cut to fit. With a room of 1366
    // by 768 at 0, 0, a frame of 1600 by 700 at 200, 50 becomes 1366 by 700 at 0, 0.
    setGeometry(room.contains(wanted) ? wanted : QRect{room.topLeft(), wanted.size().boundedTo(room.size())});
    if (currentIni().fetch("Frame", "Maximized") != "0")
        setWindowState(Qt::WindowMaximized);
}

} // namespace qarmo::host
