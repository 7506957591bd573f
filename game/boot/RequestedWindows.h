#pragma once

#include <string_view>

namespace game::boot {

// Opens a window by class name the way play would show it: windows that show a record get a
// sample one (the next station to build goes under construction for the build window, the
// first station is greeted by the new-station window, the tips get a message). For the
// `--window` option: the window gallery and scripted tests.
void OpenRequestedWindow(std::string_view name);

// Every window the command line asked for, in order.
void OpenRequestedWindows();

}  // namespace game::boot
