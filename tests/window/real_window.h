#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

struct SDL_Window;

namespace harness {

// Polls until something outside this process has happened. Gives up, by throwing, after two minutes.
void await(const std::string& what, const std::function<bool()>& happened);

// Another program, with its output going to a file. It is killed if it outlives this object.
class Process {
public:
    Process(std::vector<std::string> command, std::filesystem::path log);
    Process(const Process&) = delete;
    ~Process();

    void signal(int number) const;
    // From now on, no file that it writes may grow past this size, as on a full disk. It is to ignore
    // SIGXFSZ, or a write past the size ends it.
    void limitFileSize(uint64_t bytes) const;
    bool running();
    // Waits for it to end; -1 when a signal ended it.
    int exitCode();
    std::string output() const;

private:
    std::filesystem::path log;
    pid_t pid = 0;  // 0 once it has ended
    int status = 0;
};

// Waits until the display has had all that a window of this process sent it.
void awaitSent(SDL_Window* window);
// Makes the display send this process exactly one error, as a GL driver that cannot be loaded may while GL
// is made.
void sendOneXError();

// A virtual display, and the game's window on it.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::filesystem::path& folder);
    ~VirtualDisplay();

    const std::string& name() const { return displayName; }
    void awaitWindow();
    // ARGB, row by row from the top; by default, of the game's window.
    std::vector<uint32_t> pixels(unsigned long other = 0) const;
    // In pixels, as the rows of `pixels` are wide.
    int width(unsigned long other = 0) const;
    // Runs xdotool; "%window" stands for the game's.
    void act(std::vector<std::string> arguments) const;
    // As the close button of a title bar does; by default, to the game's window.
    void closeWindow(unsigned long other = 0) const;
    // A window of the game's title that is not the game's own: the message that it shows when it cannot
    // start, or could not save. 0 when there is none.
    unsigned long messageWindow() const;
    unsigned long awaitMessageWindow() const;
    // Lays another window over the whole display for a moment, and takes it away again: the game's window
    // has lost its picture and is told to draw it again.
    void coverAndUncover() const;

private:
    std::filesystem::path folder;
    Process server;
    std::string displayName;
    void* connection = nullptr;
    unsigned long window = 0;
};

// A way to a virtual display over TCP that turns the first program to connect away, as a display on a busy
// machine may, and joins every later one to the display.
class DisplayBusyAtFirst {
public:
    explicit DisplayBusyAtFirst(const std::string& display);
    DisplayBusyAtFirst(const DisplayBusyAtFirst&) = delete;
    ~DisplayBusyAtFirst();

    // For DISPLAY.
    const std::string& name() const { return displayName; }
    int turnedAway() const { return refused; }

private:
    void accept();

    std::string socket;  // the display's own
    std::string displayName;
    int listener = -1;
    std::atomic<int> refused = 0;
    std::atomic<bool> stopping = false;
    std::vector<std::thread> relays;
    std::thread accepting;
};

}  // namespace harness
