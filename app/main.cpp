#include <CLI/CLI.hpp>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    CLI::App cli{"Timberflow, an idle lumber tycoon"};
    bool headless = false;
    int frames = -1;
    cli.add_flag("--headless", headless, "Run on the null backend: no window, no audio");
    cli.add_option("--frames", frames, "Run this many frames, then exit");
    CLI11_PARSE(cli, argc, argv);
    tf::Log("timberflow starting");
    return 0;
}
