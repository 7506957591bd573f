#include <SDL2/SDL.h>

// Keeps the platform library non-empty until the window and renderer land.
namespace tf::platform {
int LinkedSdlMajorVersion() {
    SDL_version v;
    SDL_GetVersion(&v);
    return v.major;
}
}  // namespace tf::platform
