#pragma once

#include "host/menus.h"
#include "platform/database/private_server.h"
#include "platform/qt/desktop.h"

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <atomic>
#include <mutex>
#include <thread>

class QLabel;

namespace qarmo::host {

/// The program's one top-level window: menus, toolbar and status bar around the procedures' windows.
class Frame : public QMainWindow {
public:
    Frame();
    ~Frame() override;

    /// Runs `signIn` on a screen. If it succeeds the session begins and the menus open; if not the frame closes.
    void startSession(std::function<bool()> signIn);
    void restorePlacement();
    /// Starts the server again whenever it stops while the frame is open, and says so in the status bar.
    void watch(PrivateServer& server);
    /// Says in the status bar when the connection to a shared server is lost, and when it is made again. A server that
    /// refuses it is asked again when a window starts.
    void watch(const std::string& sharedServer);
    [[nodiscard]] qt::Desktop& desktop() const { return *desktop_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void addSystemMenu();
    void addProcedureMenu(const Menu& menu);
    void addWindowMenu();
    void fillWindowMenu(QMenu& menu);
    void addListToolbar();
    void addStatusBar();
    void start(std::function<void()> procedure);

    void followDesktop();
    void showSession();
    void showTurnWaitedFor();
    bool mayExit();
    void askBeforeExit(const std::function<bool()>& question);
    void rememberPlacements() const;
    void readServerNews();
    /// From the watch's thread.
    void tellOfServer(std::string notice, std::string tip, bool isBack);

    qt::Desktop* desktop_;
    std::vector<QAction*> needSession_;
    std::map<Action, QAction*> toolbar_;
    std::array<QLabel*, 5> status_{};
    QLabel* focusStatus_;
    std::optional<std::pair<int, int>> periodsShown_;
    bool signedIn_ = false;
    const qt::Presenter* asking_ = nullptr; ///< runs the question that stands before the exit
    bool exitConfirmed_ = false;
    QLabel* serverNotice_;
    QLabel* turnNotice_;
    bool serverAway_ = false; ///< as the last notice of the server says
    struct ServerNews {
        std::string notice;
        std::string tip;
        bool isBack; ///< the server can be used again
    };
    std::mutex serverNewsMutex_;
    std::vector<ServerNews> serverNews_; ///< from the watch, for the GUI thread
    QTimer serverNewsReader_;
    std::atomic<bool> askServerAgain_ = false; ///< for the watch of a shared server that refused the connection
    std::jthread serverWatch_;                 ///< last, so that it has stopped before the rest goes
};

} // namespace qarmo::host
