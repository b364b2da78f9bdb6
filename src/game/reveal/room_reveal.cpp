/*
 * Takes a picture of each room before and after its work and shows the pair on a card with a
 * slider. update() drives it all: entering an unfinished room queues a "before" job,
 * roomFinished() queues an "after" job, and runJob() takes the front job through drawing, encoding
 * and saving over several frames. A finished "after" job leaves a pending card, which opens once
 * its delay has passed and play is undisturbed. The house-cleaned panel can be held back until no
 * card is on its way. A change of house or visit clears the state of this run, while the files
 * stay on disk.
 */
#include "game/reveal/room_reveal.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "game/core/camera_sound.h"
#include "game/core/pref_keys.h"
#include "game/core/ray_cast_sript.h"
#include "game/mail/mail_state.h"
#include "game/reveal/house_plan.h"
#include "game/reveal/room_pictures.h"
#include "game/reveal/room_progress.h"
#include "game/share/test.h"
#include "game/tasks/task_kinds.h"
#include "game/text/texts.h"
#include "game/ui/panel_state.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/camera.h"
#include "platform/render/png_stream.h"
#include "platform/scene/engine.h"
#include "platform/services/services.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace rv::game {

namespace {

// Set once a picture has been kept: a store without it has lost (or never had) the progress
// the pictures belong to.
constexpr const char* kMarkerKey = pref::kRoomPictures;
constexpr double kAfterDelay = 0.3;  // the finished item has gone from the picture
constexpr double kCardDelay = 1.4;   // after the room's last job: the banner has its moment
constexpr double kSweepTime = 1.3;   // the slider's opening sweep from before to the middle
constexpr float kKeySpeed = 0.9f;    // slider widths a second with the keys
constexpr float kStickDead = 0.25f;
// Multiplied by the room's task total for the figure on the card; no coins are paid out here.
constexpr int kCoinsPerTask = 10;

std::shared_ptr<Sprite> spriteOf(const std::shared_ptr<Texture2D>& t) {
    auto s = std::make_shared<Sprite>();
    s->name = "RoomPicture";
    s->texture = t;
    return s;
}

// An empty reference counts as inactive, so panels that are not set do not block anything.
bool active(const Ref<Object>& o) { return o && o->activeInHierarchy(); }

}  // namespace

RoomReveal* RoomReveal::of(Engine& engine) { return engine.findObjectOfType<RoomReveal>(); }

rayCastSript* RoomReveal::controller() const {
    // Looked up once: the search walks the scene.
    if (!controller_) controller_ = findController(engine());
    return controller_.get();
}

const HousePlan* RoomReveal::plan() const { return house_ ? house_->getComponent<HousePlan>() : nullptr; }

std::string RoomReveal::visitFolder() const {
    const rayCastSript* c = controller();
    if (!c) return {};
    return visitPictureFolder(engine().get<Services>().appInfo().dataFolder(), c->mailState().HouseName,
                              c->mailState().OpenedEmail);
}

void RoomReveal::start() {
    // The marker is written with the first saved picture. If the store lacks it, pictures on disk
    // belong to other progress and must not be compared with this one.
    if (!engine().get<PrefsStore>().hasKey(kMarkerKey)) dropPictures();
    Object& o = engine().createObject("RoomCamera", &object(), false);
    // The camera stays disabled and is only handed to drawRoomPicture().
    o.addComponent<Camera>().setEnabled(false);
    cameraObject_ = &o;
}

void RoomReveal::dropPictures() {
    std::error_code ec;
    const std::string root = roomPicturesRoot(engine().get<Services>().appInfo().dataFolder());
    if (std::filesystem::exists(root, ec)) {
        std::filesystem::remove_all(root, ec);
        engine().log().info("room pictures of a progress no longer kept are gone");
    }
}

void RoomReveal::resetVisit() {
    // Jobs that are not finished are dropped here, so their pictures are never written into the
    // new visit's folder.
    jobs_.clear();
    afters_.clear();
    // With no room entered, the one the player stands in counts as newly entered on the next
    // trackRoom().
    enteredRoom_ = -1;
    pendingCard_ = -1;
    picturesTaken = afterPictures = cardsShown = 0;
    currentRoom.clear();
    // A house-cleaned panel held for the old house must not appear in the new one.
    houseCleanedWaits_ = false;
    // A card left open by a house change or the way to the menu goes with the house.
    if (card && card->activeSelf()) card->setActive(false);
}

// True while the player is simply walking about: casting is on and none of these screens is
// showing. It guards only the opening of a card; pictures are still taken without it.
bool RoomReveal::plainPlay() const {
    const rayCastSript* c = controller();
    if (!c || !rayCastSript::is_Casting) return false;
    const PanelState& p = c->panelState();
    return !active(p.LoadingScreen) && !active(p.MainMenu) && !active(p.RestartPnl) &&
           !active(c->mailState().houseCleanedPanel) && !active(p.pauseScreenPanel) && !active(p.tabScreeenPanel);
}

void RoomReveal::update() {
    rayCastSript* c = controller();
    if (!c) return;
    const Ref<Object>& house = c->mailState().currHouse;
    const std::string visit = c->mailState().HouseName + std::to_string(c->mailState().OpenedEmail);
    // The visit is compared as well as the object, so the same house under another email number
    // also starts afresh.
    if (house.get() != house_.get() || visit != visit_) {
        house_ = house;
        visit_ = visit;
        resetVisit();
    }
    // Jobs and pending cards wait, unchanged, while the loading screen or the main menu is up.
    if (!house_ || active(c->panelState().LoadingScreen) || active(c->panelState().MainMenu)) return;
    trackRoom();
    runJob();

    const double now = engine().time().time();
    // The picture may be ready before or after cardAt_; the card needs both the picture and the
    // time.
    if (pendingCard_ >= 0 && now >= cardAt_ && plainPlay()) openCard();
    // This comes after openCard(), so if the card could not be opened the held panel is shown in
    // the same frame.
    if (houseCleanedWaits_ && !cardComing()) {
        houseCleanedWaits_ = false;
        c->ShowHouseCleaned();
    }
    if (!cardOpen()) return;
    if (sweepStart_ >= 0) {
        // The sweep starts slightly in the future, so t is negative at first. The eased value is
        // then negative too, and SetSlider() clamps the result to 1, which holds the slider still
        // until the start. Halfway through, eased is 0.875 and the slider is at about 0.56; at the
        // end it is at 0.5.
        const double t = std::min(1.0, (now - sweepStart_) / kSweepTime);
        const float eased = 1.f - static_cast<float>(std::pow(1.0 - t, 3.0));
        SetSlider(1.f - 0.5f * eased);
        if (t >= 1.0) sweepStart_ = -1;
    }
    if (const Input* in = engine().find<Input>()) {
        // The walking keys and the right stick (the arrows and the D-pad go from button to
        // button).
        const float step = kKeySpeed * engine().time().deltaTime();
        const float stick = in->padAxis(PadAxis::RightX);
        // Keys and stick are added, and the sum is clamped below so that using both is no faster
        // than one.
        const float push = (in->key(Key::D) ? 1.f : 0.f) - (in->key(Key::A) ? 1.f : 0.f) +
                           (std::abs(stick) > kStickDead ? stick : 0.f);
        if (push != 0.f) {
            // The sweep has to end here, or it would overwrite the player's position in the next
            // frame.
            sweepStart_ = -1;
            SetSlider(slider + std::clamp(push, -1.f, 1.f) * step);
        }
    }
}

void RoomReveal::trackRoom() {
    const HousePlan* p = plan();
    rayCastSript* c = controller();
    Object* body = c ? c->playerBody() : nullptr;
    if (!p || !body) return;
    const glm::vec3 at = body->transform().position();
    // The plan is seen from above, so world x and z become its x and y.
    const int room = p->roomAt({at.x, at.z});
    if (room == enteredRoom_) return;
    // Stored even when it is -1, so stepping outside and back in counts as a new entry.
    // currentRoom keeps the last room's name meanwhile.
    enteredRoom_ = room;
    if (room < 0) return;
    const std::string& name = p->rooms[static_cast<size_t>(room)].objectName;
    currentRoom = name;
    // A room with nothing to do, or done already, has no "before".
    if (roomProgress(*c, name).finished()) return;
    // The first picture of a visit stands: a later entry, or a restart of the game, must not
    // replace it with one of half-done work.
    if (std::filesystem::exists(roomPicturePath(visitFolder(), name, false))) return;
    // A job still in the queue has no file yet, so the check on disk alone would queue the room
    // twice.
    for (const Job& j : jobs_)
        if (j.room == room && !j.after) return;
    jobs_.push_back({room, false, 0, 0, nullptr, nullptr});
}

void RoomReveal::roomFinished(const std::string& roomObjectName) {
    const HousePlan* p = plan();
    const int room = p ? p->roomNamed(roomObjectName) : -1;
    if (room < 0) return;
    // A repeated call while the room's "after" job is still queued changes nothing, not even the
    // card's time.
    for (const Job& j : jobs_)
        if (j.room == room && j.after) return;
    jobs_.push_back({room, true, 0, engine().time().time() + kAfterDelay, nullptr, nullptr});
    cardAt_ = engine().time().time() + kCardDelay;
}

void RoomReveal::runJob() {
    if (jobs_.empty()) return;
    Job& j = jobs_.front();
    // Only the front job is looked at, so one that is not due yet also holds back those behind it.
    if (engine().time().time() < j.notBefore) return;
    const HousePlan* p = plan();
    rayCastSript* c = controller();
    if (!p || !c || j.room < 0 || static_cast<size_t>(j.room) >= p->rooms.size()) {
        jobs_.pop_front();
        return;
    }
    const std::string& name = p->rooms[static_cast<size_t>(j.room)].objectName;
    if (j.step == 0) {
        // This frame draws; the next few encode, the last of them writes.
        Camera* camera = cameraObject_ ? cameraObject_->getComponent<Camera>() : nullptr;
        j.picture = camera ? drawRoomPicture(engine(), *camera, *p, j.room, c->playerBody()) : nullptr;
        // The job is given up, not retried. A room without its "after" picture gets no card.
        if (!j.picture) {
            engine().log().warning("the picture of " + displayName(name) + " cannot be drawn");
            jobs_.pop_front();
            return;
        }
        j.png = std::make_shared<PngStream>(j.picture);
        j.step = 1;
        return;
    }
    // Each call encodes 72 rows, so a picture 288 rows high takes about four frames. Until then
    // the job stays at the front.
    if (!j.png->step(kPictureRowsPerFrame)) return;
    const std::string path = roomPicturePath(visitFolder(), name, j.after);
    const bool saved = saveRoomPicture(path, j.png->bytes());
    // From now on start() will keep the pictures folder.
    if (saved) engine().get<PrefsStore>().setInt(kMarkerKey, 1);
    else engine().log().warning("cannot keep the picture " + path);
    // The "after" picture is used from memory, so its card can open even if saving failed. A
    // "before" picture counts only when saved, because openCard() reads it from disk.
    if (j.after) {
        ++afterPictures;
        afters_[j.room] = j.picture;
        pendingCard_ = j.room;
    } else if (saved) {
        ++picturesTaken;
        engine().log().info("before picture kept: " + path);
    }
    // Removed last, since j refers to the front element and is invalid afterwards.
    jobs_.pop_front();
}

void RoomReveal::openCard() {
    const int room = pendingCard_;
    // Cleared before anything can fail: a card that cannot open is not tried again and does not
    // hold back the house-cleaned panel.
    pendingCard_ = -1;
    const HousePlan* p = plan();
    rayCastSript* c = controller();
    if (!p || !c || !card) return;
    const std::string& name = p->rooms[static_cast<size_t>(room)].objectName;
    // Read from disk because it may have been taken before the game was last started.
    shownBefore_ = loadRoomPicture(roomPicturePath(visitFolder(), name, false));
    auto it = afters_.find(room);
    shownAfter_ = it != afters_.end() ? it->second : nullptr;
    if (!shownBefore_ || !shownAfter_) {
        // Without both pictures there is nothing to compare.
        engine().log().info("no before picture of " + displayName(name) + ": no card");
        return;
    }
    if (beforeImage) beforeImage->sprite = spriteOf(shownBefore_);
    if (afterImage) afterImage->sprite = spriteOf(shownAfter_);
    if (roomTitle) roomTitle->text = roomText(displayName(name));
    // The total is used, not the done count: a room with 3 tasks shows 30.
    if (coinsText) coinsText->text = txf("common.plus_coins", kCoinsPerTask * roomProgress(*c, name).total);
    cardRoom = name;
    ++cardsShown;
    // The slider is set before the panel opens, so the card starts fully on "before" and not where
    // the last card was left. The sweep follows after 0.35 seconds.
    SetSlider(1.f);
    sweepStart_ = engine().time().time() + 0.35;
    c->openPanel(card, true);
    playActionSound(*c, "Sounds/Win Sound");
}

bool RoomReveal::cardOpen() const { return card && card->activeInHierarchy(); }

void RoomReveal::closeCard() {
    rayCastSript* c = controller();
    // Both the button and the back key end up here, and either does nothing when no card is open.
    if (!c || !cardOpen()) return;
    c->closePanel(card, c->playHud());
}

void RoomReveal::ContinueReveal() { closeCard(); }
void RoomReveal::BackKey() { closeCard(); }

void RoomReveal::SetSlider(float at) {
    // Every way of moving the slider passes through this clamp, so callers may pass values outside
    // 0 to 1.
    slider = std::clamp(at, 0.f, 1.f);
    if (beforeImage) beforeImage->setFillAmount(slider);
    if (sliderHandle) {
        const auto* frame = sliderHandle->object().parent();
        const auto* rt = frame ? frame->getComponent<RectTransform>() : nullptr;
        const float w = rt ? rt->sizeDelta().x : 0.f;
        // The handle is placed from the middle of its parent: in a frame 800 wide, 0.75 puts it at
        // x 200 and 0.5 at x 0. Its height is left as it is.
        sliderHandle->setAnchoredPosition({(slider - 0.5f) * w, sliderHandle->anchoredPosition().y});
    }
}

void RoomReveal::dragSlider(float at) {
    // A drag takes over from the opening sweep, which would otherwise pull the slider away again.
    sweepStart_ = -1;
    SetSlider(at);
}

void RoomReveal::ShareReveal() {
    rayCastSript* c = controller();
    if (!c || !shownBefore_ || !shownAfter_) return;
    c->ClickSound();
    auto* share = engine().findObjectOfType<Test>();
    if (!share) return;
    // The share component's file name is borrowed for this one call and put back afterwards, so
    // its other shares keep their own name.
    const std::string old = share->ScreenshotName;
    share->ScreenshotName = plainFileName(c->mailState().HouseName + " - " + displayName(cardRoom)) + ".png";
    share->ShareScreenshotWithText(sideBySide(*shownBefore_, *shownAfter_));
    share->ScreenshotName = old;
}

bool RoomReveal::cardComing() const {
    // Covers the three stages of a card: its picture still queued, waiting for its moment, and
    // open. Queued "before" jobs do not count.
    return cardOpen() || pendingCard_ >= 0 ||
           std::any_of(jobs_.begin(), jobs_.end(), [](const Job& j) { return j.after; });
}

bool RoomReveal::holdHouseCleaned() {
    if (!cardComing()) return false;
    // True tells the caller not to show the panel now; update() calls ShowHouseCleaned() once no
    // card is coming.
    houseCleanedWaits_ = true;
    return true;
}

void RoomReveal::fillHouseStrip() {
    if (!strip) return;
    const HousePlan* p = plan();
    std::vector<std::pair<std::string, std::shared_ptr<Texture2D>>> shots;
    if (p)
        for (size_t i = 0; i < p->rooms.size(); ++i) {
            auto it = afters_.find(static_cast<int>(i));
            // Rooms finished in this run are in memory; those finished before a restart come from
            // their files. Rooms with neither are left out.
            std::shared_ptr<Texture2D> t =
                it != afters_.end() ? it->second
                                    : loadRoomPicture(roomPicturePath(visitFolder(), p->rooms[i].objectName, true));
            if (t) shots.emplace_back(roomText(displayName(p->rooms[i].objectName)), t);
        }
    const int slots = strip->childCount();
    // Pictures fill the slots in plan order, and those beyond the last slot are not shown.
    const int n = std::min(slots, static_cast<int>(shots.size()));
    strip->setActive(n > 0);
    const auto* area = strip->getComponent<RectTransform>();
    const float width = area ? area->sizeDelta().x : 0.f;
    constexpr float kGap = 14.f;
    for (int i = 0; i < slots; ++i) {
        Object& slot = *strip->child(i);
        slot.setActive(i < n);
        // Past this point n is at least 1, so the division by n below cannot be by zero.
        if (i >= n) continue;
        auto* rt = slot.getComponent<RectTransform>();
        if (!rt) continue;
        // As wide as the row allows, in the pictures' proportions, centred.
        const float h = area ? area->sizeDelta().y - 44.f : 120.f;
        // In a strip 1000 wide and 188 high, h is 144 and allows a width of 256. Three pictures
        // have 324 each to spare, so 256 is used; five have only 188.8 each, so they shrink to
        // that and the height follows.
        const float w = std::min(h * kRoomPictureWidth / kRoomPictureHeight, (width - kGap * (n - 1)) / n);
        rt->setSizeDelta({w, w * kRoomPictureHeight / kRoomPictureWidth});
        // Spreads the slots evenly about the centre: three of width 256 sit at -270, 0 and 270.
        const float x = (i - (n - 1) * 0.5f) * (w + kGap);
        rt->setAnchoredPosition({x, 22.f});
        if (auto* img = slot.getComponent<Image>()) img->sprite = spriteOf(shots[static_cast<size_t>(i)].second);
        // The slot's first child is its caption, kept as wide as the picture.
        if (Object* name = slot.child(0)) {
            if (auto* t = name->getComponent<Text>()) t->text = shots[static_cast<size_t>(i)].first;
            if (auto* nrt = name->getComponent<RectTransform>()) nrt->setSizeDelta({w, 40.f});
        }
    }
}

void RoomReveal::describe(TypeBuilder<RoomReveal>& b) {
    b.field("picturesTaken", &RoomReveal::picturesTaken).field("afterPictures", &RoomReveal::afterPictures);
    b.field("cardsShown", &RoomReveal::cardsShown).field("cardRoom", &RoomReveal::cardRoom);
    b.field("currentRoom", &RoomReveal::currentRoom).field("slider", &RoomReveal::slider);
    b.field("card", &RoomReveal::card);
    b.field("cardOpen", [](const RoomReveal& r) { return FieldValue(r.cardOpen()); });
    b.op("ContinueReveal", &RoomReveal::ContinueReveal).op("ShareReveal", &RoomReveal::ShareReveal);
    b.op("BackKey", &RoomReveal::BackKey).op("SetSlider", &RoomReveal::SetSlider);
}

void RevealSlider::onPointerDown(const PointerEvent& e) { follow(e); }
void RevealSlider::onDrag(const PointerEvent& e) { follow(e); }

// A press and a drag act alike: the slider jumps to the pointer. With the box from x 200 to 1000,
// a pointer at 400 gives 0.25; a drag past either end is clamped by SetSlider().
void RevealSlider::follow(const PointerEvent& e) {
    auto* rt = object().getComponent<RectTransform>();
    RoomReveal* r = reveal.get();
    if (!rt || !r) return;
    const Rect box = rt->screenRect();
    // A box without width would mean dividing by zero.
    if (box.width() <= 0.f) return;
    r->dragSlider((e.position.x - box.min.x) / box.width());
}

}  // namespace rv::game
