#include "platform/database/unknown_commits.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>

namespace qarmo {
namespace {

std::mutex mutex;
/// Of every thread that has any; under the mutex.
std::vector<UnknownCommits*> threads;
std::uint64_t lastNumber = 0;
/// Of all threads, so that a watcher learns without a lock that there is nothing to ask.
std::atomic<int> stillUnknown = 0;

} // namespace

UnknownCommits::UnknownCommits(std::function<void()> learned) : learned_{std::move(learned)} {
    const std::lock_guard lock{mutex};
    threads.push_back(this);
}

UnknownCommits::~UnknownCommits() {
    // Whoever asks tells what it learned under the lock, so that nothing is told to a thread that has ended.
    const std::lock_guard lock{mutex};
    std::erase(threads, this);
    stillUnknown -= static_cast<int>(unknown_.size());
}

void UnknownCommits::add(Commit commit) {
    const std::lock_guard lock{mutex};
    unknown_.push_back({++lastNumber, std::move(commit)});
    ++stillUnknown;
}

std::vector<Learned> UnknownCommits::takeLearned() {
    const std::lock_guard lock{mutex};
    return std::exchange(known_, {});
}

void askAboutUnknownCommits(Connection& asking) {
    if (stillUnknown == 0)
        return;
    std::vector<UnknownCommits::Unknown> questions;
    {
        const std::lock_guard lock{mutex};
        for (const UnknownCommits* thread : threads)
            for (const UnknownCommits::Unknown& unknown : thread->unknown_)
                if (unknown.commit.conninfo == asking.conninfo())
                    questions.push_back(unknown);
    }
    // The questions are asked without the lock, which a window takes as it keeps another commit.
    for (UnknownCommits::Unknown& question : questions) {
        const Outcome outcome = asking.outcomeOf(question.commit);
        if (outcome.known == Outcome::Known::NotYet)
            continue;
        const std::lock_guard lock{mutex};
        for (UnknownCommits* thread : threads) {
            const auto asked = std::ranges::find(thread->unknown_, question.number, &UnknownCommits::Unknown::number);
            if (asked == thread->unknown_.end())
                continue;
            thread->unknown_.erase(asked);
            --stillUnknown;
            thread->known_.push_back({std::move(question.commit), outcome});
            thread->learned_();
        }
    }
}

void UnknownCommitsWatch::askNowAndThen() {
    constexpr auto askEvery = std::chrono::seconds{1};
    if (const auto now = std::chrono::steady_clock::now(); now - askedAt_ >= askEvery) {
        askedAt_ = now;
        askAboutUnknownCommits(asking_);
    }
}

} // namespace qarmo
