#pragma once

#include "app/Backend.h"

// What the frame loop drives: the game, or a content scene on a bare engine. The loop is the
// same for both; only what a frame steps and what the end of the run writes differ.
class AppRun {
  public:
    virtual ~AppRun() = default;
    // One frame of `seconds`.
    virtual void Step(double seconds) = 0;
    // Focus and pause changes of the window, before the frame they arrive in.
    virtual void OnLifecycle(const BackendEvents::Lifecycle& event) = 0;
    // The run is over: writes what it owes (the state dump, the quit save). Returns the exit
    // code; a failure of one part never skips the others.
    virtual int Finish() = 0;
};
