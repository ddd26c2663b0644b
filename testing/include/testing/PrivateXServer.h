#pragma once
// A private X server (Xvfb) for tests that need a real display: screen changes that the
// offscreen platform cannot make (a logical-DPI change through `xrandr --dpi`), windows that other
// programs see. Killed and reaped when stopped or destroyed.

#include <string>
#include <sys/types.h>

namespace senzo::testing {

class PrivateXServer {
public:
    PrivateXServer() = default;
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // Starts Xvfb with one screen of the given size and waits up to 10 s until it accepts
    // clients; false with the reason in *why. With a folder the screen's memory is the file
    // <folder>/Xvfb_screen0 (XWD), where what the screen shows can be read without asking the
    // server.
    bool start(int width, int height, std::string* why, const std::string& screenFolder = {});
    void stop();
    // ":<n>", for DISPLAY; empty before a successful start.
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace senzo::testing
