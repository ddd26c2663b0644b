// Planted thread starts for the thread check's own test (scripts/tests/test_thread_labels.py):
//   thread_start_probe none | vector | qthread | pool | child <way> | outside | picture
// Each way starts a thread as code of the tree does: a std::thread made in a vector, a QThread
// subclass started (as SeenThread's are), a library that starts one for the caller (Qt's thread
// pool), a program of the build started by this one that starts one, and a program from outside
// the build that starts one (python); and a library that spreads its own work over threads within
// one call (Qt converting a large picture), which runs none of our code there. Each in a function
// of its own, kept out of main, so that the report names it.
#include <QCoreApplication>
#include <QImage>
#include <QThread>
#include <QThreadPool>

#include <atomic>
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
    const std::string way = argc > 1 ? argv[1] : "none";
    if (way == "vector") {
        startThroughVector();
    } else if (way == "qthread") {
        startThroughQThread();
    } else if (way == "pool") {
        startThroughPool();
    } else if (way == "child" && argc > 2) {
        return run("/proc/self/exe", {argv[0], argv[2]});
    } else if (way == "picture") {
        convertPicture();
    } else if (way == "outside") {
        return run("/usr/bin/python3",
                   {"python3", "-c", "import threading; t = threading.Thread(target=print); t.start(); t.join()"});
    } else if (way != "none") {
        return 2;
    }
    return 0;
}
