#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <vector>

#include "engine/tween/Tween.h"

namespace tf {

class Transform;

// Tweens on transforms. Each is targeted at the transform's object: it ends when the object is
// destroyed, and KillTweens(object) ends it. The start value is read when the tween starts.
Tween DOMove(Transform& t, const glm::vec3& to, float duration);
Tween DOLocalMove(Transform& t, const glm::vec3& to, float duration);
Tween DOMoveX(Transform& t, float to, float duration);
Tween DOMoveY(Transform& t, float to, float duration);
Tween DOMoveZ(Transform& t, float to, float duration);
Tween DOLocalMoveY(Transform& t, float to, float duration);
Tween DOLocalMoveZ(Transform& t, float to, float duration);
Tween DORotate(Transform& t, const glm::vec3& toEuler, float duration);
Tween DOLocalRotate(Transform& t, const glm::vec3& toEuler, float duration);
Tween DORotateQuaternion(Transform& t, const glm::quat& to, float duration);
Tween DOScale(Transform& t, const glm::vec3& to, float duration);
Tween DOScale(Transform& t, float to, float duration);

enum class PathType { Linear, CatmullRom };
struct PathOptions {
    PathType type = PathType::Linear;
    int resolution = 10;
    bool local = false;
    float lookAhead = 0.0f;  // > 0: the object faces along the path
};
// Moves through the current position and `points`, at constant speed along the path.
// The points are copied into the tween's pooled record, so a caller that keeps its own list
// starts paths without allocating.
Tween DOPath(Transform& t, const std::vector<glm::vec3>& points, float duration,
             PathOptions options = {});

// A plain float or double value.
Tween DOValue(std::function<float()> getter, std::function<void(float)> setter, float to,
              float duration);
Tween DOVector(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
               const glm::vec3& to, float duration);
Tween DOSequence();
// Calls `callback` after `seconds` (scaled time unless SetUpdate(true)).
Tween DODelayedCall(float seconds, std::function<void()> callback);

int KillTweens(const GameObject* target, bool complete = false);
int KillAllTweens(bool complete = false);
void SetTweenGlobalTimeScale(float scale);
float TweenGlobalTimeScale();

}  // namespace tf
