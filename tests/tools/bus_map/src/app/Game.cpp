// The base scene adds Second before First, so Second hears first although its file comes later.
#include "app/Second.h"

void AddFirst(SceneObject& root) { root.AddChild("First").AddComponent<First>(); }

void BuildBaseScene(SceneObject& root) {
    Add<Second>(root, "Second");
    AddFirst(root);
}
