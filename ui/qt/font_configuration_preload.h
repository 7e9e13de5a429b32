// Reads the system's font configuration ahead of the window's first font.
#pragma once

#include <thread>

namespace vantor::ui {

// Where Qt takes its fonts from fontconfig (Linux and other X11 and Wayland
// systems), choosing the window's first font begins with fontconfig reading
// every file of its configuration: a third of the window's start-up work,
// and none of it needs the display. Made before the application object,
// this reads the configuration on a thread of its own while the application
// connects to the display and loads its plug-ins; wait() returns once it is
// read. Elsewhere it does nothing.
//
// The configuration is fontconfig's process-wide one, the one Qt then finds
// ready: what is read, and so every font the window shows, stays the same.
// Where it reads ahead, it first sets the program's locale from the
// environment, as the application object would a moment later.
class FontConfigurationPreload {
  public:
    FontConfigurationPreload();
    // Waits, so that no thread outlives the preload.
    ~FontConfigurationPreload();
    FontConfigurationPreload(const FontConfigurationPreload&) = delete;
    FontConfigurationPreload& operator=(const FontConfigurationPreload&) = delete;

    // Returns once the configuration is read. Call it before the first font
    // is chosen: fontconfig is safe to use from two threads, but two threads
    // that both find it unread would both read it.
    void wait();

  private:
    std::thread reader_;
};

}  // namespace vantor::ui
