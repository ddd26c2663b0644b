// Planted faults for testing_sanitizer_tests (SanitizerTest.cpp), run in the sanitizer builds:
//   sanitizer_probe json-repeated-key | json-own-leak | json-own-leak-in-qt-call | peer-own-leak |
//                   race-own | race-through-qt | race-copy-through-qt
#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// A record file with a day twice, as the record store reads such files on purpose.
const QByteArray kRepeatedDays = R"({"2024-3-30": {"workTime": 700}, "2024-3-30": {"workTime": 5}})";

// Qt 5.15 loses the object of a repeated key inside its parser (testing/sanitizers/lsan.supp). Read
// three times, as the record store reads a file: the block the last read lost may still be pointed
// at from what the process keeps, which the leak checker takes as a reference.
int readRepeatedKey() {
    int objects = 0;
    for (int read = 0; read < 3; ++read) objects += QJsonDocument::fromJson(kRepeatedDays).object().size();
    return objects == 3 ? 0 : 2;
}

// Our own leak through the same read: the object read is never deleted.
QJsonObject* keptForever = nullptr;
int leakOwnObject() {
    keptForever = new QJsonObject(QJsonDocument::fromJson(kRepeatedDays).object());
    keptForever = nullptr;
    return 0;
}

// The same leak made where Qt calls our code (a slot, an event): Qt's frames lie below it, so a
// suppression by Qt's library name would hide it.
int leakInsideQtCall() {
    QObject context;
    QMetaObject::invokeMethod(
        &context, [] { keptForever = new QJsonObject(QJsonDocument::fromJson(kRepeatedDays).object()); },
        Qt::DirectConnection);
    keptForever = nullptr;
    return 0;
}

// Stale words of the stack below the caller's frame, which the leak check would read as pointers
// once later calls take that part of the stack again. Not instrumented: with
// detect_stack_use_after_return the array would lie on the checker's own side stack, leaving the
// thread's stack as it was.
__attribute__((noinline, no_sanitize("address"))) void clearStack() {
    volatile char words[16384];
    for (auto& word : words) word = 0;
}

// A peer with our own leak that waits, as a test's peer does, until the test ends it.
int leakAndWait() {
    leakOwnObject();
    clearStack();
    std::printf("hello\n");
    std::fflush(stdout);
    for (;;) pause();
}

// Two threads of ours count without a lock.
int raceOwnCounter() {
    long counter = 0;
    std::thread other([&] {
        for (int i = 0; i < 1000; ++i) ++counter;
    });
    for (int i = 0; i < 1000; ++i) ++counter;
    other.join();
    return counter > 0 ? 0 : 2;
}

// The program's threads as they share bytes: a model loader copies a model's bytes into a buffer
// while the registry monitor copies the buffer into a QByteArray, with nothing ordering the two.
// One side's access is our code's (a memcpy of a size known only as it runs: one the compiler
// writes out inline is not seen by the checker), the other is Qt's copy.
class ModelLoader : public QThread {
public:
    explicit ModelLoader(char* bytes) : bytes_(bytes), model_(64, 'm') {}
    void run() override {
        for (int round = 0; round < 200; ++round) std::memcpy(bytes_, model_.constData(), model_.size());
    }

private:
    char* bytes_;
    const QByteArray model_;
};

// The same with the copy the C++ library's std::copy makes, written into our code from its header,
// and the other side Qt appending the buffer to what it holds.
class CopyingModelLoader : public QThread {
public:
    explicit CopyingModelLoader(char* bytes) : bytes_(bytes), model_(64, 'm') {}
    void run() override {
        for (int round = 0; round < 200; ++round) std::copy(model_.constBegin(), model_.constEnd(), bytes_);
    }

private:
    char* bytes_;
    const QByteArray model_;
};

class RegistryMonitor : public QThread {
public:
    RegistryMonitor(const char* bytes, bool append) : bytes_(bytes), append_(append) {}
    void run() override {
        for (int round = 0; round < 200; ++round) {
            if (append_) {
                QByteArray seen;
                copies_ += seen.append(bytes_, 64).size();
            } else {
                copies_ += QByteArray(bytes_, 64).size();
            }
        }
    }

private:
    const char* bytes_;
    const bool append_;
    int copies_ = 0;
};

template <typename Loader>
int raceThroughQt(bool append) {
    static char bytes[64];
    Loader loader(bytes);
    RegistryMonitor monitor(bytes, append);
    loader.start();
    monitor.start();
    loader.wait();
    monitor.wait();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string fault = argc > 1 ? argv[1] : "";
    if (fault == "json-repeated-key") return readRepeatedKey();
    if (fault == "json-own-leak") return leakOwnObject();
    if (fault == "json-own-leak-in-qt-call") return leakInsideQtCall();
    if (fault == "peer-own-leak") return leakAndWait();
    if (fault == "race-own") return raceOwnCounter();
    if (fault == "race-through-qt") return raceThroughQt<ModelLoader>(false);
    if (fault == "race-copy-through-qt") return raceThroughQt<CopyingModelLoader>(true);
    std::fprintf(stderr,
                 "usage: %s json-repeated-key|json-own-leak|json-own-leak-in-qt-call|peer-own-leak|race-own|"
                 "race-through-qt|race-copy-through-qt\n",
                 argv[0]);
    return 2;
}
