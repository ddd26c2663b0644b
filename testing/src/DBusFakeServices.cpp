// Fake desktop services on private message buses (testing/PrivateDBus.h), driven line by line
// (testing/HostPeer.h): one command per line on standard input, one answer line on standard output.
//
//   dbus_fake_services <system bus address> [<session bus address>]
//
//   logind                    serve org.freedesktop.login1 (manager and seat0)     -> ok
//   session <id>              a session object, LockedHint and IdleHint false      -> ok
//   active <id>               seat0's ActiveSession becomes that session           -> ok
//   locked <id> <0|1>         set the session's LockedHint (PropertiesChanged)     -> ok
//   idle <id> <0|1>           set the session's IdleHint (PropertiesChanged)       -> ok
//   removed <id>              the manager's SessionRemoved signal                  -> ok
//   shutdown                  the manager's PrepareForShutdown(true) signal        -> ok
//   upower <0|1>              serve org.freedesktop.UPower with OnBattery; a change of the
//                             value is announced with PropertiesChanged             -> ok
//   upower-hang               own org.freedesktop.UPower on a connection that never answers -> ok
//   screensaver               serve org.freedesktop.ScreenSaver on the session bus -> ok
//   saver <0|1>               the screen saver's ActiveChanged signal               -> ok
//   quit
// A command that fails answers "error <what>".
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <memory>
#include <poll.h>
#include <sstream>
#include <string>
#include <systemd/sd-bus.h>
#include <unistd.h>
#include <vector>

namespace {

// Names and object paths the fake services take on the buses. The manager, seat0 and session
// objects all hang under the login1 path, and the session paths are built from kSessionPrefix by
// sessionPath.
constexpr char kLogin[] = "org.freedesktop.login1";
constexpr char kLoginPath[] = "/org/freedesktop/login1";
constexpr char kManager[] = "org.freedesktop.login1.Manager";
constexpr char kSeat[] = "org.freedesktop.login1.Seat";
constexpr char kSeatPath[] = "/org/freedesktop/login1/seat/seat0";
constexpr char kSessionIface[] = "org.freedesktop.login1.Session";
constexpr char kSessionPrefix[] = "/org/freedesktop/login1/session";
constexpr char kUPower[] = "org.freedesktop.UPower";
constexpr char kUPowerPath[] = "/org/freedesktop/UPower";
constexpr char kSaver[] = "org.freedesktop.ScreenSaver";
constexpr char kSaverPath[] = "/org/freedesktop/ScreenSaver";

// Opens a client connection to the given bus address, registered with the bus so that it gets a
// unique name and can request well-known names. On any failing step the half-made bus is released
// and null returned, which callers answer as "error no ... bus".
sd_bus* connectTo(const std::string& address) {
    sd_bus* bus = nullptr;
    if (sd_bus_new(&bus) < 0) return nullptr;
    if (sd_bus_set_address(bus, address.c_str()) < 0 || sd_bus_set_bus_client(bus, 1) < 0 || sd_bus_start(bus) < 0) {
        sd_bus_unref(bus);
        return nullptr;
    }
    return bus;
}

// Escapes the id into one label of an object path under the session prefix: "c1" gives
// "/org/freedesktop/login1/session/c1". The result is empty when encoding fails.
std::string sessionPath(const std::string& id) {
    char* path = nullptr;
    if (sd_bus_path_encode(kSessionPrefix, id.c_str(), &path) < 0) return {};
    std::string out = path;
    free(path);
    return out;
}

// One per "session" command. Its address is the userdata of its object, so it stays on the heap
// behind a unique_ptr and does not move when the map grows. The slot keeps the object registered
// until the destructor releases it.
struct Session {
    std::string id;
    std::string path;
    int locked = 0;  // "b" properties are read as int
    int idle = 0;
    sd_bus_slot* slot = nullptr;
};

// activePath starts as "/" so that ActiveSession always answers a valid object path, even before
// any "active" command; activeId is then empty.
struct Seat {
    std::string activeId;
    std::string activePath = "/";
};

// Getter for seat0's ActiveSession: the (id, path) pair read from the Seat passed as userdata, so
// a read always shows the latest "active" command.
int getActiveSession(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* user, sd_bus_error*) {
    const auto* seat = static_cast<const Seat*>(user);
    return sd_bus_message_append(reply, "(so)", seat->activeId.c_str(), seat->activePath.c_str());
}

// EMITS_CHANGE makes the PropertiesChanged that setActive sends carry the new value, fetched
// through getActiveSession.
const sd_bus_vtable kSeatVtable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_PROPERTY("ActiveSession", "(so)", getActiveSession, 0, SD_BUS_VTABLE_PROPERTY_EMITS_CHANGE),
    SD_BUS_VTABLE_END};

struct Power {
    int onBattery = 0;
};

// OnBattery is read straight from the int field of the Power object given as userdata; sd-bus
// reads "b" as int.
const sd_bus_vtable kUPowerVtable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_PROPERTY("OnBattery", "b", nullptr, offsetof(Power, onBattery), SD_BUS_VTABLE_PROPERTY_EMITS_CHANGE),
    SD_BUS_VTABLE_END};

// An interface without members: the object exists at its path, so signals can be sent from it and
// the name can be owned, but it answers no calls.
const sd_bus_vtable kEmptyVtable[] = {SD_BUS_VTABLE_START(0), SD_BUS_VTABLE_END};

int getSessionId(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* user, sd_bus_error*) {
    return sd_bus_message_append(reply, "s", static_cast<const Session*>(user)->id.c_str());
}

// Id never changes after the object is added; both hints are read by offset from the Session
// fields that setHint writes.
const sd_bus_vtable kSessionVtableWithId[] = {
    SD_BUS_VTABLE_START(0), SD_BUS_PROPERTY("Id", "s", getSessionId, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_PROPERTY("LockedHint", "b", nullptr, offsetof(Session, locked), SD_BUS_VTABLE_PROPERTY_EMITS_CHANGE),
    SD_BUS_PROPERTY("IdleHint", "b", nullptr, offsetof(Session, idle), SD_BUS_VTABLE_PROPERTY_EMITS_CHANGE),
    SD_BUS_VTABLE_END};

// Holds up to three connections, each opened on first use. system_ and session_ serve objects and
// are processed by pump; hung_ only owns a name.
class Services {
public:
    Services(std::string systemAddress, std::string sessionAddress)
        : systemAddress_(std::move(systemAddress)), sessionAddress_(std::move(sessionAddress)) {}

    // The session slots are released before the buses they sit on are closed.
    ~Services() {
        for (auto& [id, s] : sessions_) sd_bus_slot_unref(s->slot);
        for (sd_bus* bus : {system_, session_, hung_}) sd_bus_flush_close_unref(bus);
    }

    // The first word picks the command. Missing or unreadable arguments come out as "" or 0, so
    // "locked c1" alone sets LockedHint false.
    std::string run(const std::string& line) {
        std::istringstream in(line);
        std::string command;
        in >> command;
        if (command == "logind") return serveLogind();
        if (command == "session") return addSession(word(in));
        if (command == "active") return setActive(word(in));
        if (command == "locked" || command == "idle") {
            const std::string id = word(in);
            const int value = number(in);
            return setHint(id, command == "locked" ? "LockedHint" : "IdleHint", value);
        }
        // Sent for any id, whether or not it was added; the session stays in the map and on the
        // bus.
        if (command == "removed") {
            const std::string id = word(in);
            return result(sd_bus_emit_signal(system(), kLoginPath, kManager, "SessionRemoved", "so", id.c_str(),
                                             sessionPath(id).c_str()));
        }
        if (command == "shutdown")
            return result(sd_bus_emit_signal(system(), kLoginPath, kManager, "PrepareForShutdown", "b", 1));
        if (command == "upower") return setOnBattery(number(in));
        if (command == "upower-hang") return hangUPower();
        if (command == "screensaver") return serveScreenSaver();
        if (command == "saver")
            return result(sd_bus_emit_signal(sessionBus(), kSaverPath, kSaver, "ActiveChanged", "b", number(in)));
        return "error unknown command";
    }

    // Sends what run queued (signals, PropertiesChanged) before main writes the answer, so a test
    // that has read "ok" knows the message has left. hung_ is left out.
    void flush() {
        for (sd_bus* bus : {system_, session_})
            if (bus) sd_bus_flush(bus);
    }

    // Serves method calls and property reads until stdin has a line (or ends).
    void pump(int input) {
        // Pending messages are processed first, so that sd_bus_get_events reports what is still
        // wanted (POLLOUT while output waits). When it fails, the mask falls back to POLLIN.
        std::vector<pollfd> fds{{input, POLLIN, 0}};
        std::vector<sd_bus*> buses;
        for (sd_bus* bus : {system_, session_})
            if (bus) {
                while (sd_bus_process(bus, nullptr) > 0) {
                }
                sd_bus_flush(bus);
                buses.push_back(bus);
                const int events = sd_bus_get_events(bus);
                fds.push_back({sd_bus_get_fd(bus), static_cast<short>(events < 0 ? POLLIN : events), 0});
            }
        // With a bus open, the 100 ms limit brings the loop back to sd-bus regularly even when
        // nothing arrives. With no bus, the wait is only for stdin.
        poll(fds.data(), fds.size(), buses.empty() ? -1 : 100);
        for (sd_bus* bus : buses) {
            while (sd_bus_process(bus, nullptr) > 0) {
            }
            sd_bus_flush(bus);
        }
    }

private:
    static std::string word(std::istream& in) {
        std::string w;
        in >> w;
        return w;
    }
    // A word that is not a number gives 0.
    static int number(std::istream& in) {
        int n = 0;
        in >> n;
        return n;
    }
    // sd-bus returns negative errno values: -ENOENT becomes "error No such file or directory".
    static std::string result(int rc) { return rc >= 0 ? "ok" : std::string("error ") + strerror(-rc); }

    // Connects on first need; after a failure it tries again on the next call.
    sd_bus* system() {
        if (!system_) system_ = connectTo(systemAddress_);
        return system_;
    }
    // Null when main got no session bus address.
    sd_bus* sessionBus() {
        if (!session_ && !sessionAddress_.empty()) session_ = connectTo(sessionAddress_);
        return session_;
    }

    // The objects go up before the name is taken, so a client that sees the name finds them. The
    // first failing step ends the chain with its error.
    std::string serveLogind() {
        if (!system()) return "error no system bus";
        int rc = sd_bus_add_object_vtable(system_, nullptr, kLoginPath, kManager, kEmptyVtable, nullptr);
        if (rc >= 0) rc = sd_bus_add_object_vtable(system_, nullptr, kSeatPath, kSeat, kSeatVtable, &seat_);
        if (rc >= 0) rc = sd_bus_request_name(system_, kLogin, 0);
        return result(rc);
    }

    // Needs the system bus. The object is added before the Session enters the map, so a failed add
    // leaves the map unchanged.
    std::string addSession(const std::string& id) {
        if (!system() || id.empty()) return "error no session";
        auto s = std::make_unique<Session>();
        s->id = id;
        s->path = sessionPath(id);
        const int rc =
            sd_bus_add_object_vtable(system_, &s->slot, s->path.c_str(), kSessionIface, kSessionVtableWithId, s.get());
        if (rc < 0) return result(rc);
        sessions_[id] = std::move(s);
        return "ok";
    }

    // Only an added session can become active; it needs system_, which addSession opened. The
    // signal names the property; its value comes from getActiveSession.
    std::string setActive(const std::string& id) {
        const auto it = sessions_.find(id);
        if (it == sessions_.end()) return "error no such session";
        seat_.activeId = id;
        seat_.activePath = it->second->path;
        return result(sd_bus_emit_properties_changed(system_, kSeatPath, kSeat, "ActiveSession", nullptr));
    }

    // Any non-zero value is stored as 1. The reference picks the field the property name stands
    // for.
    std::string setHint(const std::string& id, const char* property, int value) {
        const auto it = sessions_.find(id);
        if (it == sessions_.end()) return "error no such session";
        (std::strcmp(property, "LockedHint") == 0 ? it->second->locked : it->second->idle) = value ? 1 : 0;
        return result(
            sd_bus_emit_properties_changed(system_, it->second->path.c_str(), kSessionIface, property, nullptr));
    }

    // The first call sets the value before the object is registered, so the first read already
    // sees it, and sends no signal. Later calls signal only a change: "upower 1" twice signals
    // nothing, then "upower 0" signals.
    std::string setOnBattery(int value) {
        if (!system()) return "error no system bus";
        if (!upowerServed_) {
            power_.onBattery = value ? 1 : 0;
            int rc = sd_bus_add_object_vtable(system_, nullptr, kUPowerPath, kUPower, kUPowerVtable, &power_);
            if (rc >= 0) rc = sd_bus_request_name(system_, kUPower, 0);
            upowerServed_ = rc >= 0;
            return result(rc);
        }
        if (power_.onBattery == (value ? 1 : 0)) return "ok";
        power_.onBattery = value ? 1 : 0;
        return result(sd_bus_emit_properties_changed(system_, kUPowerPath, kUPower, "OnBattery", nullptr));
    }

    // A second connection of its own, reused by later calls. It is in neither pump nor flush, so
    // no call to it is ever read.
    std::string hangUPower() {
        if (!hung_) hung_ = connectTo(systemAddress_);
        if (!hung_) return "error no system bus";
        // Owns the name and is never processed again: calls to it wait for ever.
        return result(sd_bus_request_name(hung_, kUPower, 0));
    }

    // Needs the session bus address; the same order as serveLogind, objects first, then the name.
    std::string serveScreenSaver() {
        if (!sessionBus()) return "error no session bus";
        int rc = sd_bus_add_object_vtable(session_, nullptr, kSaverPath, kSaver, kEmptyVtable, nullptr);
        if (rc >= 0) rc = sd_bus_request_name(session_, kSaver, 0);
        return result(rc);
    }

    std::string systemAddress_, sessionAddress_;
    sd_bus* system_ = nullptr;
    sd_bus* session_ = nullptr;
    sd_bus* hung_ = nullptr;
    Seat seat_;
    Power power_;
    bool upowerServed_ = false;
    std::map<std::string, std::unique_ptr<Session>> sessions_;
};

}  // namespace

// The bus addresses are fixed at start; connections open when a command first needs them.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: dbus_fake_services <system bus> [<session bus>]\n";
        return 2;
    }
    Services services(argv[1], argc > 2 ? argv[2] : "");
    // "hello" tells the driver the program is up; endl flushes it through the pipe at once.
    std::cout << "hello" << std::endl;
    std::string pending;
    for (;;) {
        // Each pass serves the buses until stdin is readable or the wait runs out. The zero-time
        // poll then reads only when input is there.
        services.pump(STDIN_FILENO);
        pollfd p{STDIN_FILENO, POLLIN, 0};
        if (poll(&p, 1, 0) <= 0) continue;
        char buf[1024];
        // End of input or a read error ends the program.
        const ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
        if (n <= 0) return 0;
        // Input is kept until a newline, so a command split across reads runs only once it is
        // whole. Several lines in one read are answered in order.
        pending.append(buf, static_cast<std::size_t>(n));
        std::size_t nl;
        while ((nl = pending.find('\n')) != std::string::npos) {
            const std::string line = pending.substr(0, nl);
            pending.erase(0, nl + 1);
            // "quit" gets no answer, and anything after it in the buffer is dropped.
            if (line == "quit") return 0;
            const std::string answer = services.run(line);
            services.flush();
            std::cout << answer << std::endl;
        }
    }
}
