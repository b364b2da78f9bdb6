#pragma once
// Before and after, per room. The first time the player walks into a room in a visit, the
// room is drawn off screen from its doorway and kept as its "before" picture; when its last
// job is done it is drawn again from the same spot, and a card lets the player slide between
// the two (drag, A and D, or the right stick), with the room's coins, Share and Continue. "House
// cleaned!" then shows a strip of the rooms after.
//
// The pictures of a visit live in a folder of their own beside the store (room_pictures.h) and
// go when the store's progress goes (a store without the marker "RoomPictures" drops them).
// A picture is drawn on one frame and encoded over the next few, then written, so no frame
// pays much for it.
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "platform/core/assets.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_event.h"

namespace rv {
class Camera;
class PngStream;
class Image;
class RectTransform;
class Text;
}  // namespace rv

namespace rv::game {

class HousePlan;
class rayCastSript;

class RoomReveal : public ComponentT<RoomReveal> {
public:
    // ---- set by the scene ----------------------------------------------------------------
    Ref<Object> card;                 // the before/after card (a panel of the panel canvas)
    Ref<Image> beforeImage;           // over the after picture, filled from the left to the slider
    Ref<Image> afterImage;            // the whole frame
    Ref<RectTransform> sliderHandle;  // the line and knob at the slider
    Ref<Text> roomTitle, coinsText;
    Ref<Object> strip;  // on "House cleaned!": thumbnails, each an image with its name (child 0)

    // ---- state, read by name --------------------------------------------------------------
    int picturesTaken = 0;    // before pictures taken in this visit
    int afterPictures = 0;    // after pictures taken in this visit
    int cardsShown = 0;       // cards opened in this visit
    std::string cardRoom;     // the room (object name) of the card last opened
    std::string currentRoom;  // the room the player stands in, by the plan
    float slider = 0.5f;      // the part of the frame showing "before", from the left

    void start() override;
    void update() override;

    // The completion sequence found the room's last job done.
    void roomFinished(const std::string& roomObjectName);
    // "House cleaned!" is about to show: true when it must wait for a card first (it is shown
    // when the card goes).
    bool holdHouseCleaned();
    // Fills the strip of "House cleaned!" with the rooms' after pictures (hidden without any).
    void fillHouseStrip();

    // Buttons and keys.
    void ContinueReveal();
    void ShareReveal();
    void BackKey();
    void SetSlider(float at);
    // The player moves the slider (the opening sweep stops).
    void dragSlider(float at);
    bool cardOpen() const;

    // The pictures' folder of the visit in play.
    std::string visitFolder() const;

    static RoomReveal* of(Engine& engine);
    static void describe(TypeBuilder<RoomReveal>& b);

private:
    struct Job {
        int room = -1;
        bool after = false;
        int step = 0;
        double notBefore = 0;
        std::shared_ptr<Texture2D> picture;
        std::shared_ptr<PngStream> png;
    };
    rayCastSript* controller() const;
    const HousePlan* plan() const;
    void resetVisit();
    void trackRoom();
    void runJob();
    bool plainPlay() const;
    // A card is open, or one will be (an after picture on its way).
    bool cardComing() const;
    void openCard();
    void closeCard();
    void dropPictures();

    mutable Ref<rayCastSript> controller_;
    Ref<Object> house_;  // the house instance the state belongs to
    std::string visit_;
    Ref<Object> cameraObject_;
    std::deque<Job> jobs_;
    std::map<int, std::shared_ptr<Texture2D>> afters_;
    std::shared_ptr<Texture2D> shownBefore_, shownAfter_;
    int enteredRoom_ = -1;
    int pendingCard_ = -1;
    double cardAt_ = 0;
    double sweepStart_ = -1;
    bool houseCleanedWaits_ = false;
};

// Drags on the card's picture frame move the slider.
class RevealSlider : public ComponentT<RevealSlider>, public PointerDownHandler, public DragHandler {
public:
    Ref<RoomReveal> reveal;
    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;

private:
    void follow(const PointerEvent& e);
};

}  // namespace rv::game
