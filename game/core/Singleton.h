#pragma once

#include <memory>

namespace game {

// Empty base of every plain process-wide manager.
class ISingleton {};

namespace detail {
// Remembers how to destroy each plain singleton, so tests can start from a fresh game.
void RegisterSingletonReset(void (*reset)());
}  // namespace detail

// Destroys every plain singleton, newest first. The game never calls this; test harnesses do,
// to boot the game more than once in one process.
void ResetAllSingletons();

// One instance per T, created on first access and kept for the whole run. Single-threaded.
template <class T>
class Singleton : public ISingleton {
  public:
    static T& Instance() {
        if (!instance_) {
            instance_ = std::make_unique<T>();
            detail::RegisterSingletonReset(&Reset);
        }
        return *instance_;
    }
    static bool Exists() { return instance_ != nullptr; }

  private:
    static void Reset() { instance_.reset(); }
    static inline std::unique_ptr<T> instance_;
};

}  // namespace game
