#pragma once

#include <filesystem>
#include <vector>

struct AppOptions;

// What the platform tells the app between frames.
struct BackendEvents {
    enum class Kind { Focus, Pause };
    struct Lifecycle {
        Kind kind;
        bool value;  // focus gained / app paused
    };
    bool quitRequested = false;
    std::vector<Lifecycle> lifecycle;
};

// The seam where the window, renderer and audio plug in. The headless build uses NullBackend.
class Backend {
  public:
    virtual ~Backend() = default;
    // Returns false when the backend cannot start (the app exits with an error).
    virtual bool Start(const AppOptions& options) = 0;
    virtual void PollEvents(BackendEvents& events) = 0;
    // Shows the finished frame (after the engine's step), unless nothing on screen changed.
    // Returns whether the frame was shown and its swap waited for the display (vsync), so
    // the app need not pace that frame itself.
    virtual bool Present() = 0;
    // Writes the last presented frame as a PNG; false when there is nothing to capture.
    virtual bool Screenshot(const std::filesystem::path& file) = 0;
    virtual void Stop() = 0;
};
