/*
 * Awake gathers the tagged music objects and tells old from new by instanceTime, which Update
 * raises from 0. Given one of each, it destroys the newcomer or starts CrossFade; Start then keeps
 * a surviving object across scene loads.
 */
#include "kit/OrbGlobalMusic.h"

#include "engine/core/Time.h"

namespace tovani {

using namespace engine;

void OrbGlobalMusic::Start() {
    // A newcomer that handed over to the running music is already on its way out.
    if (gameObject()->IsDestroyPending()) return;
    DontDestroyOnLoad(gameObject());
}

void OrbGlobalMusic::Update() {
    instanceTime += Time::unscaledDeltaTime();
}

void OrbGlobalMusic::Awake() {
    musicObjects.clear();
    for (GameObject* g : GameObject::FindGameObjectsWithTag(musicTag)) musicObjects.push_back(g);
    if (musicObjects.size() < 2) return;
    Ref<GameObject> oldObject;
    Ref<GameObject> newObject;
    for (auto& ref : musicObjects) {
        GameObject* g = ref.get();
        if (!g) continue;
        auto* music = g->GetComponent<OrbGlobalMusic>();
        auto* player = g->GetComponent<AudioSource>();
        // A newcomer has had no Update yet, so its time is still 0, while one at 12.5 s is old. A
        // tagged object without this component counts as new.
        bool isNew = !music || music->instanceTime <= 0;
        if (isNew) {
            secondMusicObject = player;
            newObject = g;
        } else {
            firstMusicObject = player;
            oldObject = g;
        }
        // Either one may come first in the list, so the choice waits until both are found.
        if (!firstMusicObject || !secondMusicObject) continue;
        if (firstMusicObject->clip == secondMusicObject->clip) {
            Destroy(newObject.get());
        } else {
            StartCoroutine(CrossFade(oldObject));
        }
        break;
    }
}

Routine OrbGlobalMusic::CrossFade(Ref<GameObject> oldObject) {
    fading_ = true;
    float countdown = 1.0f;
    while (countdown > 0) {
        if (firstMusicObject) firstMusicObject->volume = countdown;
        if (secondMusicObject) secondMusicObject->volume = 1 - countdown;
        co_await NextFrame{};
        countdown -= Time::unscaledDeltaTime();
    }
    // The loop can end with the last volume set just below 1, such as 0.99.
    if (secondMusicObject) secondMusicObject->volume = 1;
    if (oldObject) Destroy(oldObject.get());
    fading_ = false;
}

}  // namespace tovani
