#include "platform/database/event_commits.h"

#include <utility>

namespace qarmo {
namespace {

thread_local EventCommits* innermost = nullptr;

} // namespace

EventCommits::EventCommits() : outer_{std::exchange(innermost, this)} {}

EventCommits::~EventCommits() {
    innermost = outer_;
    for (Commit& commit : commits_)
        keep(std::move(commit));
}

std::vector<Commit> EventCommits::take() {
    return std::exchange(commits_, {});
}

void EventCommits::keep(Commit commit) {
    if (innermost)
        innermost->add(std::move(commit));
}

/// Of commits alike that follow each other, as those of a process that commits in steps, one stands for all.
void EventCommits::add(Commit commit) {
    const bool alike = !commits_.empty() && commits_.back().doubtfulId.empty() && commit.doubtfulId.empty() &&
                       commits_.back().stored == commit.stored && commits_.back().shownIn == commit.shownIn;
    if (!alike)
        commits_.push_back(std::move(commit));
}

} // namespace qarmo
