/*
 * Runs programs and an X display for window tests, and observes both from outside. A virtual
 * display is a child process that is told to print its number; the number becomes the name under
 * which this process opens its own Xlib connection, and through that connection windows are found,
 * read and sent messages. Input and window search go through a separate short-lived tool, whose
 * output file carries the window's id back. Waiting is done by polling with a deadline.
 * Separately, a TCP relay stands before a display's Unix socket, with one thread to accept and one
 * more for each connection it joins.
 */
#include "window/real_window.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <thread>

#include "baker/sources.h"

namespace harness {

// The condition is tried before the clock is read, so it runs at least once, and something already
// true costs no sleep.
void await(const std::string& what, const std::function<bool()>& happened) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 2min;
    while (!happened()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("waited in vain for " + what);
        std::this_thread::sleep_for(50ms);
    }
}

void awaitSent(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL compares this version with its own before it fills the struct, so it must be set first.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        XSync(info.info.x11.display, False);
}

void sendOneXError() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) throw std::runtime_error("no display to have an error from");
    // No window has the id None, so the request fails with BadWindow. Xlib hands the error to the
    // handler of the whole process, although this connection is a private one; the sync below
    // makes it arrive before the return.
    XUnmapWindow(display, None);
    XSync(display, False);
    XCloseDisplay(display);
}

Process::Process(std::vector<std::string> command, std::filesystem::path logFile) : log(std::move(logFile)) {
    std::vector<char*> arguments;
    // These point into the strings of `command`, which must stay unchanged until the spawn has
    // returned.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Sharing one open file, and so one write position, keeps the two streams from overwriting
    // each other.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    // Under nohup the test would hand the game an ignored SIGHUP, which the game keeps.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGHUP);
    sigaddset(&defaults, SIGQUIT);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // Without this flag the set of signals above is ignored.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    const int error = posix_spawnp(&pid, arguments[0], &files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (error) throw std::runtime_error("cannot start " + command[0]);
}

Process::~Process() {
    if (pid == 0) return;
    // SIGKILL cannot be caught or ignored, so the wait that follows ends, and it leaves no zombie
    // behind.
    signal(SIGKILL);
    waitpid(pid, nullptr, 0);
}

void Process::signal(int number) const {
    // A pid of 0 would mean the whole process group of the caller, this test included.
    if (pid != 0) kill(pid, number);
}

// The present limits are read first so that the hard limit is written back as it was and only the
// soft one changes. A pid of 0 is refused because prlimit would take it as this process.
void Process::limitFileSize(uint64_t bytes) const {
    rlimit limit{};
    const bool known = pid != 0 && prlimit(pid, RLIMIT_FSIZE, nullptr, &limit) == 0;
    limit.rlim_cur = bytes;
    if (!known || prlimit(pid, RLIMIT_FSIZE, &limit, nullptr) != 0)
        throw std::runtime_error("cannot limit the size of a program's files");
}

bool Process::running() {
    // waitpid gives 0 while the program runs. Once it has been reaped its pid may be given to
    // another process, so it is forgotten at once; `status` stays for exitCode.
    if (pid != 0 && waitpid(pid, &status, WNOHANG) != 0) pid = 0;
    return pid != 0;
}

int Process::exitCode() {
    await("a program to end", [&] { return !running(); });
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Process::output() const {
    return art::readSource(log);
}

// `exec` puts the server in the shell's place, so that signals sent to the pid reach the server
// itself. Its warnings are dropped because the log must hold nothing but the display number.
VirtualDisplay::VirtualDisplay(const std::filesystem::path& folder)
    : folder(folder),
      server({"sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 800x1200x24 2>/dev/null"},
             folder / "display") {
    // The newline shows that the number is complete: without it, the "1" of "12" could be taken
    // for the whole. A log of "12\n" gives ":12".
    await("the display", [&] { return server.output().ends_with('\n'); });
    displayName = ":" + std::to_string(std::stoi(server.output()));
    connection = XOpenDisplay(displayName.c_str());
    if (!connection) throw std::runtime_error("cannot open " + displayName);
}

VirtualDisplay::~VirtualDisplay() {
    // Closed before the server ends, since Xlib by default exits the process when it finds a
    // connection broken. SIGTERM then lets the server remove its lock file and socket, which
    // SIGKILL would not.
    XCloseDisplay(static_cast<Display*>(connection));
    server.signal(SIGTERM);
    server.exitCode();
}

void VirtualDisplay::act(std::vector<std::string> arguments) const {
    // Only an argument that is "%window" as a whole is replaced, and until awaitWindow has run the
    // id put there is 0.
    std::ranges::replace(arguments, std::string("%window"), std::to_string(window));
    arguments.insert(arguments.begin(), {"env", "DISPLAY=" + displayName, "LC_ALL=C.UTF-8", "xdotool"});
    Process tool(arguments, folder / "xdotool");
    if (tool.exitCode() != 0) throw std::runtime_error("xdotool: " + tool.output());
}

void VirtualDisplay::awaitWindow() {
    act({"search", "--sync", "--onlyvisible", "--name", "^Mivu$"});
    // Each run of the tool truncates this file, so the id must be read before the next act. Should
    // several ids be listed, stoul stops after the first.
    window = std::stoul(art::readSource(folder / "xdotool"));
}

namespace {

// The windows of another program may go at any moment, and a request about one that has gone fails: that is
// no error here, and the request's answer says it.
class ErrorsIgnored {
public:
    explicit ErrorsIgnored(Display* display) : display(display), before(XSetErrorHandler(ignore)) {}
    ErrorsIgnored(const ErrorsIgnored&) = delete;
    ~ErrorsIgnored() {
        // Errors come back later than their requests. Syncing first brings them in while they are
        // still ignored; otherwise they would reach the restored handler, which by default ends
        // the process.
        XSync(display, False);
        XSetErrorHandler(before);
    }

private:
    static int ignore(Display* /*display*/, XErrorEvent* /*error*/) { return 0; }

    Display* display;
    XErrorHandler before;
};

}  // namespace

std::vector<uint32_t> VirtualDisplay::pixels(unsigned long other) const {
    auto* display = static_cast<Display*>(connection);
    const ErrorsIgnored gone(display);
    const Window shown = other != 0 ? other : window;
    XWindowAttributes shape{};
    XImage* image = XGetWindowAttributes(display, shown, &shape)
                        ? XGetImage(display, shown, 0, 0, shape.width, shape.height, AllPlanes, ZPixmap)
                        : nullptr;
    // Empty when the window has gone, or when its image cannot be had, as for one that is not
    // mapped.
    if (!image) return {};
    const auto* first = reinterpret_cast<const uint32_t*>(image->data);
    // Counts on 32 bits a pixel and rows without padding. The copy must come before XDestroyImage,
    // which frees the data too.
    std::vector<uint32_t> copy(first, first + ptrdiff_t{shape.width} * shape.height);
    XDestroyImage(image);
    return copy;
}

int VirtualDisplay::width(unsigned long other) const {
    auto* display = static_cast<Display*>(connection);
    const ErrorsIgnored gone(display);
    XWindowAttributes shape{};
    return XGetWindowAttributes(display, other != 0 ? other : window, &shape) ? shape.width : 0;
}

// Read from the display itself: xdotool does not find SDL's message windows.
unsigned long VirtualDisplay::messageWindow() const {
    auto* display = static_cast<Display*>(connection);
    const ErrorsIgnored gone(display);
    unsigned long found = 0;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    for (unsigned int at = 0; at < count; ++at) {
        // Its name may be in any encoding, which is all one for a name in ASCII.
        XTextProperty name{};
        XWindowAttributes shape{};
        XGetWindowAttributes(display, children[at], &shape);
        // A window that went after the list was made leaves `shape` zeroed, which reads as
        // unmapped, so it is passed over. The list runs from the bottom of the stack to the top
        // and the loop goes on after a match, so the topmost one wins.
        if (children[at] != window && shape.map_state == IsViewable &&
            XGetWMName(display, children[at], &name) &&
            std::string_view(reinterpret_cast<const char*>(name.value), name.nitems) == "Mivu") {
            found = children[at];
        }
        XFree(name.value);
    }
    XFree(children);
    return found;
}

unsigned long VirtualDisplay::awaitMessageWindow() const {
    unsigned long found = 0;
    await("a message window", [&] { return (found = messageWindow()) != 0; });
    return found;
}

void VirtualDisplay::closeWindow(unsigned long other) const {
    auto* display = static_cast<Display*>(connection);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = other != 0 ? other : window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    // With no event mask the event goes to the client that created the window. It is a request
    // which that program answers itself; the window is not destroyed from here.
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XFlush(display);
}

void VirtualDisplay::coverAndUncover() const {
    using namespace std::chrono_literals;
    auto* display = static_cast<Display*>(connection);
    const int screen = DefaultScreen(display);
    const Window cover = XCreateSimpleWindow(
        display, RootWindow(display, screen), 0, 0, unsigned(DisplayWidth(display, screen)),
        unsigned(DisplayHeight(display, screen)), 0, 0, WhitePixel(display, screen));
    XMapRaised(display, cover);
    XSync(display, False);
    // The sync before this only ensures that the cover is up; the pause gives other programs time
    // to run while they are hidden.
    std::this_thread::sleep_for(200ms);
    XDestroyWindow(display, cover);
    XSync(display, False);
}

namespace {

// An X display numbered n listens on TCP port 6000 + n.
constexpr int kFirstXPort = 6000;
// Displays 100 to 199 are tried, which are ports 6100 to 6199.
constexpr int kFirstDisplayTried = 100;
constexpr int kDisplaysTried = 100;
// How often the relays look whether they are to stop.
constexpr int kPollMilliseconds = 100;

// Passes bytes both ways until either side closes.
void relay(int one, int other, const std::atomic<bool>& stopping) {
    std::array<pollfd, 2> ends{pollfd{one, POLLIN, 0}, pollfd{other, POLLIN, 0}};
    std::array<char, 65536> bytes{};
    for (bool open = true; open && !stopping;) {
        // A timeout gives 0 and leads back to the check of `stopping`, so an idle relay still ends
        // soon after being told to.
        if (poll(ends.data(), ends.size(), kPollMilliseconds) <= 0) continue;
        for (size_t from = 0; open && from < ends.size(); ++from) {
            // poll also reports hang-ups and errors, though only POLLIN was asked for; the read
            // then gives 0 or -1, which ends the relay.
            if (ends[from].revents == 0) continue;
            const ssize_t read = ::read(ends[from].fd, bytes.data(), bytes.size());
            open = read > 0;
            // A write may take only a part: of 1000 bytes read, 600 may go first and the other 400
            // on the next turn.
            for (ssize_t written = 0; open && written < read;) {
                const ssize_t sent =
                    ::write(ends[1 - from].fd, bytes.data() + written, size_t(read - written));
                open = sent > 0;
                written += sent;
            }
        }
    }
    close(one);
    close(other);
}

}  // namespace

DisplayBusyAtFirst::DisplayBusyAtFirst(const std::string& display)
    : socket("/tmp/.X11-unix/X" + display.substr(display.find(':') + 1)) {
    listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A port in use makes bind fail and the next number is tried on the same socket. An empty
    // `displayName` afterwards means that none was free.
    for (int number = kFirstDisplayTried; number < kFirstDisplayTried + kDisplaysTried; ++number) {
        address.sin_port = htons(uint16_t(kFirstXPort + number));
        if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            displayName = "127.0.0.1:" + std::to_string(number);
            break;
        }
    }
    if (displayName.empty() || listen(listener, SOMAXCONN) != 0)
        throw std::runtime_error("no TCP port free for a display");
    accepting = std::thread([this] { accept(); });
}

DisplayBusyAtFirst::~DisplayBusyAtFirst() {
    stopping = true;
    // The accepting thread adds to `relays`, so it must have ended before they are walked and
    // joined.
    accepting.join();
    for (std::thread& running : relays) running.join();
    close(listener);
}

void DisplayBusyAtFirst::accept() {
    pollfd waiting{listener, POLLIN, 0};
    while (!stopping) {
        if (poll(&waiting, 1, kPollMilliseconds) <= 0) continue;
        const int program = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (program < 0) continue;
        // The first connection is accepted and then closed, so that program does connect but gets
        // no answer from a display.
        if (refused == 0) {
            ++refused;
            close(program);
            continue;
        }
        const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // One byte less than the field holds, so the zeroed address keeps its terminator.
        socket.copy(address.sun_path, sizeof address.sun_path - 1);
        if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            close(server);
            close(program);
            continue;
        }
        // The relay now owns both sockets and closes them. std::cref is needed because a thread
        // copies its arguments, and an atomic cannot be copied.
        relays.emplace_back(relay, program, server, std::cref(stopping));
    }
}

}  // namespace harness
