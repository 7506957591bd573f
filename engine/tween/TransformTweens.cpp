/*
 * Creates tweens for transforms, plain values, sequences and delayed calls through the current
 * TweenManager. The transform functions wrap a getter and a setter around a handle to the object,
 * then set that object as the tween's target. To carries values as a vec4 with unused components
 * at zero, while rotations and paths have their own manager calls. Without a manager, the creating
 * functions log an error and return an empty Tween; the kill and time scale functions fall back
 * without logging.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace tf {
namespace {

// Looks the manager up on each request rather than keeping a pointer, so a manager that has been
// replaced is never used by mistake. Callers must still check for null.
TweenManager* Manager() {
    TweenManager* m = TweenManager::Current();
    if (m == nullptr) {
        LogError("tween requested with no tween manager running");
    }
    return m;
}

// Every setter goes through a handle, so a tween never touches a destroyed object.
Tween Vec3Tween(Transform& t, const glm::vec3& to, float duration, glm::vec3 (*get)(Transform&),
                void (*set)(Transform&, const glm::vec3&)) {
    TweenManager* m = Manager();
    if (m == nullptr) {
        return {};
    }
    Handle<GameObject> h(&t.gameObject());
    // Both lambdas fetch the transform anew from the object on each call and hold no reference to
    // `t`. `get` and `set` are plain function pointers, so copying them into the lambdas ties the
    // tween to nothing on the caller's stack.
    Tween tw = m->To(
        [h, get]() -> glm::vec4 {
            GameObject* go = h.get();
            // With the object gone there is nothing to read; zero only fills the return value, and
            // the setter below then writes nothing.
            return go != nullptr ? glm::vec4(get(go->transform()), 0.0f) : glm::vec4(0.0f);
        },
        [h, set](const glm::vec4& v) {
            if (GameObject* go = h.get()) {
                set(go->transform(), glm::vec3(v));
            }
        },
        glm::vec4(to, 0.0f), duration);
    return tw.SetTarget(&t.gameObject());
}

// Drives one component of a position, with axis 0, 1 or 2 for x, y or z; it indexes the vector
// directly, so no other value may be passed. The component travels in the x slot of the vec4.
Tween AxisTween(Transform& t, int axis, float to, float duration, bool local) {
    TweenManager* m = Manager();
    if (m == nullptr) {
        return {};
    }
    Handle<GameObject> h(&t.gameObject());
    Tween tw = m->To(
        [h, axis, local]() -> glm::vec4 {
            GameObject* go = h.get();
            if (go == nullptr) {
                return glm::vec4(0.0f);
            }
            const glm::vec3 p =
                local ? go->transform().localPosition() : go->transform().position();
            return glm::vec4(p[axis], 0, 0, 0);
        },
        [h, axis, local](const glm::vec4& v) {
            if (GameObject* go = h.get()) {
                // The position is read again on every write and only one component replaced, so
                // tweens on different axes can run together. An object at (1, 2, 3) whose y is set
                // to 5 goes to (1, 5, 3), keeping whatever x another tween has just written.
                glm::vec3 p = local ? go->transform().localPosition() : go->transform().position();
                p[axis] = v.x;
                if (local) {
                    go->transform().SetLocalPosition(p);
                } else {
                    go->transform().SetPosition(p);
                }
            }
        },
        glm::vec4(to, 0, 0, 0), duration);
    return tw.SetTarget(&t.gameObject());
}

Tween RotationTween(Transform& t, const glm::quat& to, float duration, bool local) {
    TweenManager* m = Manager();
    if (m == nullptr) {
        return {};
    }
    Handle<GameObject> h(&t.gameObject());
    Tween tw = m->ToRotation(
        [h, local]() -> glm::quat {
            GameObject* go = h.get();
            if (go == nullptr) {
                // The identity rotation, as w comes first in this constructor.
                return glm::quat(1, 0, 0, 0);
            }
            return local ? go->transform().localRotation() : go->transform().rotation();
        },
        [h, local](const glm::quat& q) {
            if (GameObject* go = h.get()) {
                if (local) {
                    go->transform().SetLocalRotation(q);
                } else {
                    go->transform().SetRotation(q);
                }
            }
        },
        to, duration);
    return tw.SetTarget(&t.gameObject());
}

}  // namespace

// The lambdas here must stay without captures: only then do they convert to the function pointers
// Vec3Tween takes.
Tween DOMove(Transform& t, const glm::vec3& to, float duration) {
    return Vec3Tween(
        t, to, duration, [](Transform& x) { return x.position(); },
        [](Transform& x, const glm::vec3& v) { x.SetPosition(v); });
}

Tween DOLocalMove(Transform& t, const glm::vec3& to, float duration) {
    return Vec3Tween(
        t, to, duration, [](Transform& x) { return x.localPosition(); },
        [](Transform& x, const glm::vec3& v) { x.SetLocalPosition(v); });
}

Tween DOMoveX(Transform& t, float to, float duration) {
    return AxisTween(t, 0, to, duration, false);
}
Tween DOMoveY(Transform& t, float to, float duration) {
    return AxisTween(t, 1, to, duration, false);
}
Tween DOMoveZ(Transform& t, float to, float duration) {
    return AxisTween(t, 2, to, duration, false);
}
Tween DOLocalMoveY(Transform& t, float to, float duration) {
    return AxisTween(t, 1, to, duration, true);
}
Tween DOLocalMoveZ(Transform& t, float to, float duration) {
    return AxisTween(t, 2, to, duration, true);
}

// The angles become a quaternion once, up front. A quaternion holds an orientation and not a
// number of turns, so extra full turns in `toEuler` are lost.
Tween DORotate(Transform& t, const glm::vec3& toEuler, float duration) {
    return RotationTween(t, Transform::FromEuler(toEuler), duration, false);
}

Tween DOLocalRotate(Transform& t, const glm::vec3& toEuler, float duration) {
    return RotationTween(t, Transform::FromEuler(toEuler), duration, true);
}

Tween DORotateQuaternion(Transform& t, const glm::quat& to, float duration) {
    return RotationTween(t, to, duration, false);
}

Tween DOScale(Transform& t, const glm::vec3& to, float duration) {
    return Vec3Tween(
        t, to, duration, [](Transform& x) { return x.localScale(); },
        [](Transform& x, const glm::vec3& v) { x.SetLocalScale(v); });
}

Tween DOScale(Transform& t, float to, float duration) {
    return DOScale(t, glm::vec3(to), duration);
}

// `options.local` decides the space for the whole path: where the current position is read, how
// each new one is written and how a direction is understood. `points` must be given in that same
// space.
Tween DOPath(Transform& t, const std::vector<glm::vec3>& points, float duration,
             PathOptions options) {
    TweenManager* m = Manager();
    if (m == nullptr) {
        return {};
    }
    Handle<GameObject> h(&t.gameObject());
    const bool local = options.local;
    std::function<void(const glm::vec3&)> orient;
    // Without look-ahead `orient` stays an empty function, and the path leaves the object's
    // rotation alone.
    if (options.lookAhead > 0.0f) {
        orient = [h, local](const glm::vec3& dir) {
            if (GameObject* go = h.get()) {
                Transform& tr = go->transform();
                // A local path yields directions in the parent's space, while SetForward is given
                // a world direction, so they go through the parent first. Without a parent the two
                // spaces are the same.
                const glm::vec3 worldDir =
                    local && tr.parent() != nullptr ? tr.parent()->TransformDirection(dir) : dir;
                tr.SetForward(worldDir);
            }
        };
    }
    Tween tw = m->ToPath(
        [h, local]() -> glm::vec3 {
            GameObject* go = h.get();
            if (go == nullptr) {
                return glm::vec3(0.0f);
            }
            return local ? go->transform().localPosition() : go->transform().position();
        },
        [h, local](const glm::vec3& p) {
            if (GameObject* go = h.get()) {
                if (local) {
                    go->transform().SetLocalPosition(p);
                } else {
                    go->transform().SetPosition(p);
                }
            }
        },
        points, duration, options.type == PathType::CatmullRom, options.resolution,
        options.lookAhead, std::move(orient));
    return tw.SetTarget(&t.gameObject());
}

// No target is set here, so the tween isn't tied to an object's lifetime. Whatever the two
// functions capture must stay valid while the tween runs, unless the caller sets a target or kills
// it in time.
Tween DOValue(std::function<float()> getter, std::function<void(float)> setter, float to,
              float duration) {
    TweenManager* m = Manager();
    if (m == nullptr) {
        return {};
    }
    // An empty getter counts as 0 and an empty setter is skipped, since calling an empty
    // std::function would throw.
    return m->To([g = std::move(getter)]() { return glm::vec4(g ? g() : 0.0f, 0, 0, 0); },
                 [s = std::move(setter)](const glm::vec4& v) {
                     if (s) {
                         s(v.x);
                     }
                 },
                 glm::vec4(to, 0, 0, 0), duration);
}

Tween DOVector(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
               const glm::vec3& to, float duration) {
    TweenManager* m = Manager();
    if (m == nullptr) {
        return {};
    }
    return m->To([g = std::move(getter)]() { return glm::vec4(g ? g() : glm::vec3(0.0f), 0); },
                 [s = std::move(setter)](const glm::vec4& v) {
                     if (s) {
                         s(glm::vec3(v));
                     }
                 },
                 glm::vec4(to, 0), duration);
}

// Without a manager the empty Tween can still be chained on: its methods find no record and do
// nothing.
Tween DOSequence() {
    TweenManager* m = Manager();
    return m != nullptr ? m->Sequence() : Tween{};
}

// If there is no manager the callback is dropped and never called, so code that relies on it must
// not count on it running.
Tween DODelayedCall(float seconds, std::function<void()> callback) {
    TweenManager* m = Manager();
    return m != nullptr ? m->Delay(seconds, std::move(callback)) : Tween{};
}

// Asks for the manager directly and not through Manager(), so killing tweens when none is running,
// as during shutdown, logs no error and reports 0.
int KillTweens(const GameObject* target, bool complete) {
    TweenManager* m = TweenManager::Current();
    return m != nullptr ? m->Kill(target, complete) : 0;
}

int KillAllTweens(bool complete) {
    TweenManager* m = TweenManager::Current();
    return m != nullptr ? m->KillAll(complete) : 0;
}

// Without a manager the scale is dropped, not kept for a later one; TweenGlobalTimeScale then
// still reports 1.
void SetTweenGlobalTimeScale(float scale) {
    if (TweenManager* m = TweenManager::Current()) {
        m->SetGlobalTimeScale(scale);
    }
}

float TweenGlobalTimeScale() {
    TweenManager* m = TweenManager::Current();
    return m != nullptr ? m->globalTimeScale() : 1.0f;
}

}  // namespace tf
