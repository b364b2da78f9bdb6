/*
 * Wipes a mask along the paths of held pointers and tells listeners how much is gone. Each update
 * feeds touches and the left mouse button to the begin, move and end hooks, which keep one last
 * position per pointer and wipe from there to the new one. Screen points are converted to mask
 * cells on the way, and changes to the mask end in reportProgress.
 */
#include "platform/ui/scratch_card.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/ui/rect_transform.h"

namespace rv {

void ScratchCard::describe(TypeBuilder<ScratchCard>& b) {
    b.field("progress", std::function<FieldValue(const ScratchCard&)>(
                            [](const ScratchCard& s) { return FieldValue(s.progress()); }));
    b.field("inputEnabled", &ScratchCard::inputEnabled_);
}

void ScratchCard::setMaskResolution(int w, int h) {
    mask_.resize(w, h);
    reportProgress();
}

void ScratchCard::eraseAll() {
    mask_.eraseAll();
    reportProgress();
}

void ScratchCard::resetSurface() {
    mask_.reset();
    reportProgress();
}

// NaN stands for no usable rect; eraseStroke wipes nothing for such points. Example: a rect from
// -50 to 50 and a local x of 0 give 0.5, which is cell position 128 in a mask 256 wide.
glm::vec2 ScratchCard::screenToMask(glm::vec2 p) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return glm::vec2(NAN);
    const Rect r = rt->rect();
    if (r.size.x == 0 || r.size.y == 0) return glm::vec2(NAN);
    const glm::vec2 uv = (rt->screenToLocal(p) - r.min) / r.size;
    return uv * glm::vec2(static_cast<float>(mask_.width()), static_cast<float>(mask_.height()));
}

bool ScratchCard::scratch(glm::vec2 from, glm::vec2 to) {
    const int wiped = mask_.eraseStroke(screenToMask(from), screenToMask(to), brushRadius);
    if (wiped) reportProgress();
    return wiped > 0;
}

void ScratchCard::eraseInMask(glm::vec2 from, glm::vec2 to, float radius) {
    if (mask_.eraseStroke(from, to, radius)) reportProgress();
}

void ScratchCard::reportProgress() {
    if (reporting_) return;  // a listener's eraseAll is reported by the loop below
    reporting_ = true;
    while (reported_ != progress()) {
        // Stored before the call, so that a listener changing the mask makes the loop run again
        // with the newer value. Listeners must settle on a value for the loop to end.
        reported_ = progress();
        onProgress_.invoke(*this, Value(reported_));
    }
    reporting_ = false;
}

ScratchCard::Stroke* ScratchCard::stroke(int id) {
    for (auto& s : strokes_)
        if (s.pointerId == id) return &s;
    return nullptr;
}

void ScratchCard::onScratchBegin(int id, glm::vec2 p) {
    if (Stroke* s = stroke(id)) s->last = p;
    else strokes_.push_back({id, p});
    // Equal ends make a dot, so a tap wipes too.
    if (canScratch()) scratch(p, p);
}

void ScratchCard::onScratchMove(int id, glm::vec2 p) {
    Stroke* s = stroke(id);
    // A pointer can be held without a begin seen here, for instance after onDisable cleared the
    // strokes; its path starts at the current point.
    if (!s) {
        strokes_.push_back({id, p});
        s = &strokes_.back();
    }
    const glm::vec2 from = s->last;
    // Updated even when wiping is off, so turning it on mid-hold does not wipe a line across the
    // distance covered meanwhile.
    s->last = p;
    if (canScratch()) scratch(from, p);
}

void ScratchCard::onScratchEnd(int id, glm::vec2 p) {
    // The last stretch has to be wiped before the stroke is dropped.
    if (Stroke* s = stroke(id); s && canScratch()) scratch(s->last, p);
    strokes_.erase(std::remove_if(strokes_.begin(), strokes_.end(), [&](const Stroke& s) { return s.pointerId == id; }),
                   strokes_.end());
}

void ScratchCard::update() {
    const Input* in = engine().find<Input>();
    if (!in) return;
    for (const Touch& t : in->touches()) {
        switch (t.phase) {
            case TouchPhase::Began: onScratchBegin(t.fingerId, t.position); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary: onScratchMove(t.fingerId, t.position); break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled: onScratchEnd(t.fingerId, t.position); break;
        }
    }
    const glm::vec2 mouse = in->mousePosition();
    const int id = Input::kMousePointerId;
    if (in->mouseButtonDown(0)) onScratchBegin(id, mouse);
    // The press frame is left to onScratchBegin, so one frame does not run both hooks.
    if (in->mouseButton(0) && !in->mouseButtonDown(0)) onScratchMove(id, mouse);
    if (in->mouseButtonUp(0)) onScratchEnd(id, mouse);
    reportProgress();
}

// Old positions must not be joined to new ones when the component is enabled again.
void ScratchCard::onDisable() { strokes_.clear(); }

}  // namespace rv
