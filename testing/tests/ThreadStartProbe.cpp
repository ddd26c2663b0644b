// Planted thread starts for the thread check's own test (scripts/tests/test_thread_labels.py):
//   thread_start_probe <way>... | child <way>...
// Each way runs in the order given and starts a thread, or hands work to one, as code of the tree
// does: a std::thread made in a vector, std::async, a QThread subclass started (as SeenThread's
// are), work handed to Qt's thread pool (start, tryStart with a QRunnable, QtConcurrent::run), a
// program of the build started by this one that runs the rest of the ways, and a program from
// outside the build that starts one (python); and a library that spreads its own work over threads
// within one call (Qt converting a large picture), which runs none of our code there but leaves
// the pool's threads waiting for more work: a pool way after it reuses them and starts no thread.
// Each in a function of its own, kept out of main, so that the report names it.
#include <QCoreApplication>
#include <QImage>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <future>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

std::atomic<int> ran{0};

__attribute__((noinline)) void startThroughVector() {
    std::vector<std::thread> threads;
    for (int i = 0; i < 2; ++i) threads.emplace_back([] { ++ran; });
    for (auto& thread : threads) thread.join();
}

int one(int value) { return value; }

// The same call three times: the compiler keeps std::async's thread start out of line, in a
// function of the C++ library's header.
__attribute__((noinline)) void startThroughAsync() {
    auto first = std::async(std::launch::async, one, 1);
    auto second = std::async(std::launch::async, one, 2);
    auto third = std::async(std::launch::async, one, 3);
    ran += first.get() + second.get() + third.get();
}

class Worker : public QThread {
    void run() override { ++ran; }
};

__attribute__((noinline)) void startThroughQThread() {
    Worker worker;
    worker.start();
    worker.wait();
}

__attribute__((noinline)) void startThroughPool() {
    QThreadPool::globalInstance()->start([] { ++ran; });
    QThreadPool::globalInstance()->waitForDone();
}

class Job : public QRunnable {
    void run() override { ++ran; }
};

__attribute__((noinline)) void startThroughTryStart() {
    if (!QThreadPool::globalInstance()->tryStart(new Job)) ++ran;
    QThreadPool::globalInstance()->waitForDone();
}

__attribute__((noinline)) void startThroughConcurrent() {
    QtConcurrent::run([] { ++ran; }).waitForFinished();
}

__attribute__((noinline)) void convertPicture() {
    QImage picture(2000, 2000, QImage::Format_ARGB32);
    picture.fill(Qt::darkCyan);
    ran += picture.convertToFormat(QImage::Format_RGB16).width();
}

int run(const char* path, std::vector<const char*> argv) {
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, path, nullptr, nullptr, const_cast<char* const*>(argv.data()), environ) != 0) return 3;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return 3;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 3;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::map<std::string, void (*)()> ways{
        {"vector", startThroughVector},     {"async", startThroughAsync},
        {"qthread", startThroughQThread},   {"pool", startThroughPool},
        {"trystart", startThroughTryStart}, {"concurrent", startThroughConcurrent},
        {"picture", convertPicture},        {"none", [] {}},
    };
    for (int i = 1; i < argc; ++i) {
        const std::string way = argv[i];
        if (way == "child") {
            std::vector<const char*> rest{argv[0]};
            rest.insert(rest.end(), argv + i + 1, argv + argc);
            return run("/proc/self/exe", rest);
        }
        if (way == "outside") {
            return run("/usr/bin/python3",
                       {"python3", "-c", "import threading; t = threading.Thread(target=print); t.start(); t.join()"});
        }
        const auto found = ways.find(way);
        if (found == ways.end()) return 2;
        found->second();
    }
    return 0;
}
