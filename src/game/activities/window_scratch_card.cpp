#include "game/activities/window_scratch_card.h"

#include "game/activities/window_cleaner_script.h"
#include "game/core/camera_sound.h"
#include "game/core/play_parts.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/selectable.h"

namespace rv::game {

void WindowScratchCard::describe(TypeBuilder<WindowScratchCard>& b) {
    b.field("isCleaner", &WindowScratchCard::isCleaner);
    b.field("cleaner", &WindowScratchCard::cleaner);
    b.field("progress", std::function<FieldValue(const WindowScratchCard&)>(
                            [](const WindowScratchCard& s) { return FieldValue(s.progress()); }));
    b.field("inputEnabled", std::function<FieldValue(const WindowScratchCard&)>(
                                [](const WindowScratchCard& s) { return FieldValue(s.inputEnabled()); }));
}

void WindowScratchCard::onScratchBegin(int pointerId, glm::vec2 p) {
    // A press that did not take the sponge wipes nothing; the sponge's hint says how. A press
    // on a button (a panel over the view) is no attempt to wipe.
    if (!isCleaner && cleaner && object().activeInHierarchy()) {
        const EventSystem* events = engine().find<EventSystem>();
        Object* pressed = events ? events->pressedObject(pointerId) : nullptr;
        if (!pressed || !pressed->getComponent<Selectable>())
            if (auto* sponge = cleaner->getComponent<WindowCleanerScript>()) sponge->ShowDragHint();
    }
    if (isCleanerPointer(pointerId) && cleaner) cleanerHome_ = cleaner->transform().position();
    if (isCleanerPointer(pointerId)) ScratchCard::onScratchBegin(pointerId, p);
}

void WindowScratchCard::onScratchMove(int pointerId, glm::vec2 p) {
    if (!isCleanerPointer(pointerId)) return;
    if (isCleaner && cleaner) {
        cleaner->transform().setPosition({p.x, p.y, cleaner->transform().position().z});
        // The sponge squeaks while it moves, one swish after the other.
        const double now = engine().time().realtimeSinceStartup();
        if (now - lastWipeSound_ >= kWipeSoundGap)
            if (auto c = findPlayParts(engine())) {
                playActionSound(*c, "Sounds/Wipe");
                lastWipeSound_ = now;
            }
    }
    ScratchCard::onScratchMove(pointerId, p);
}

void WindowScratchCard::onScratchEnd(int pointerId, glm::vec2 p) {
    if (!isCleanerPointer(pointerId)) return;
    // The base ends its stroke while isCleaner is still set, because canScratch() depends on it.
    ScratchCard::onScratchEnd(pointerId, p);
    if (cleaner) cleaner->transform().setPosition({cleanerHome_.x, cleanerHome_.y, 0.f});
    isCleaner = false;
    cleanerPointer = kAnyPointer;
}

void WindowScratchCard::letGo() {
    // Only a drag under way has a start to go back to.
    if (isCleaner && cleaner) cleaner->transform().setPosition({cleanerHome_.x, cleanerHome_.y, 0.f});
    isCleaner = false;
    cleanerPointer = kAnyPointer;
    setInputEnabled(false);
}

}  // namespace rv::game
