/*
 * Takes one tree through its cycle of standing, felled and grown back. MineHp sets curHp to 0 and
 * starts the shrinking tween, Update then counts boosted time, and Show restores the tree and
 * frees it for another lumberjack. curHp decides which half of the cycle applies.
 */
#include "game/world/stations/lumberyard/FloorTree.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace game {

FloorTree::FloorTree(tf::GameObject* tree, int groupId) : id(groupId), ItemGo_(tree) {
    if (tree != nullptr) {
        if (tf::GameObject* root = tree->Find("Root")) {
            atorTree = root->GetComponent<tf::Animator>();
        }
    }
}

FloorTree::~FloorTree() {
    // The tween's callback captures this, so it must not run after the tree is destroyed.
    if (fall_.IsActive()) {
        fall_.Kill();
    }
}

bool FloorTree::IsVisible() const {
    const tf::GameObject* go = ItemGo_.get();
    return go != nullptr && go->activeSelf();
}

void FloorTree::MineHp() {
    curHp = 0;
    curTime = 0.0f;
    tf::GameObject* go = ItemGo_.get();
    if (go == nullptr) {
        return;
    }
    fall_ = tf::DOScale(go->transform(), 0.0f, 0.3f).SetEase(tf::Ease::Linear).OnComplete([this] {
        isHide = true;
        if (tf::GameObject* g = ItemGo_.get()) {
            g->SetActive(false);
        }
    });
}

void FloorTree::Update(float speed, float deltaTime) {
    if (curHp > 0) {
        return;
    }
    // Counting starts at the felling, so the 0.3 s shrink is part of the wait. At speed 2 the 30 s
    // pass in 15 s of real time.
    curTime += deltaTime * speed;
    if (curTime >= ShowTime) {
        curTime = 0.0f;
        Show(true);
    }
}

void FloorTree::Show(bool isAnimator) {
    // A shrink still running would go on scaling the tree down and then hide it after it was
    // shown.
    if (fall_.IsActive()) {
        fall_.Kill();
    }
    isHide = false;
    if (tf::GameObject* go = ItemGo_.get()) {
        go->transform().SetLocalScale(glm::vec3(1.0f));
        go->SetActive(true);
    }
    if (tf::Animator* ator = atorTree.get()) {
        ator->SetEnabled(isAnimator);
        if (isAnimator) {
            ator->SetTrigger("Show");
        }
    }
    curHp = 1;
    isChop = false;
}

void FloorTree::PlayChop() {
    if (tf::Animator* ator = atorTree.get()) {
        // Show(false) switches the animator off, so it has to be enabled again before the trigger.
        ator->SetEnabled(true);
        ator->SetTrigger("Chop");
    }
}

void FloorTree::SetAnimatorSpeed(float speed) {
    if (tf::Animator* ator = atorTree.get()) {
        ator->speed = speed;
    }
}

}  // namespace game
