#pragma once

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"

namespace game {

// A process-wide manager that lives in the scene as a component. Instance() finds the one in
// the scene or creates an object named after the type (T::kName) carrying it. A second one
// destroys itself and its object when it wakes, so exactly one stays alive.
template <class T>
class SingletonMonoBehavior : public tf::Component {
  public:
    static T* Instance() {
        if (T* existing = instance_.get()) {
            return existing;
        }
        tf::Scene* scene = tf::Scene::Current();
        if (scene == nullptr) {
            tf::LogError(fmt::format("{}: no scene to live in", T::kName));
            return nullptr;
        }
        if (T* found = scene->FindObjectOfType<T>(true); found != nullptr && !IsDoomed(*found)) {
            instance_ = found;
            return found;
        }
        tf::GameObject* go = tf::GameObject::Create(T::kName);
        T* created = go->template AddComponent<T>();
        instance_ = created;
        return created;
    }
    static bool Exists() { return instance_.get() != nullptr; }

    void Awake() override {
        if (instance_.get() == nullptr) {
            instance_ = static_cast<T*>(this);
        }
        if (instance_.get() != this) {
            duplicate_ = true;
            tf::LogWarning(fmt::format("has instance destory {}", T::kName));
            tf::Destroy(&gameObject());
            return;
        }
        OnSingletonAwake();
    }

  protected:
    // Awake of the one instance that stays.
    virtual void OnSingletonAwake() {}
    bool isDuplicate() const { return duplicate_; }

  private:
    static bool IsDoomed(const T& t) { return t.duplicate_ || t.gameObject().destroyPending(); }

    bool duplicate_ = false;
    static inline tf::Handle<T> instance_;
};

}  // namespace game
