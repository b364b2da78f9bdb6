/*
 * Builds the game's UI pieces under a given parent object and returns the component or rectangle
 * that the caller goes on to set up. Rectangles come from panel, fill or ui::createRect, pictures
 * from addImage, and larger pieces are put together from smaller ones, as cornerButton is from
 * roundButton. The button, iconButton and roundButton factories end in finishButton, which adds
 * the Button, its press colours and its click listener. Sprites are looked up in the engine's
 * Resources at build time, and nothing is kept here between calls.
 */
#include "scenes/ui/ui_style.h"

#include <algorithm>

#include "platform/render/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_build.h"

namespace rv::scenes::style {

namespace {

// Picks the drawing type from the sprite: one that is sliced is drawn Sliced, while a plain or
// null sprite leaves the Image's default type. Decorative parts pass false for `hits`, so a press
// on them goes to the plate behind.
Image& addImage(Object& o, std::shared_ptr<Sprite> s, glm::vec4 tint, bool hits) {
    Image& img = o.addComponent<Image>();
    // The sprite is asked before it is moved into the image; after the move `s` is null and no
    // image would become Sliced.
    if (s && s->sliced()) img.type = Image::Type::Sliced;
    img.sprite = std::move(s);
    img.color = tint;
    img.raycastTarget = hits;
    return img;
}

// A light, even press response instead of the engine's strong default grey.
void softColors(Selectable& s) {
    // White leaves the graphic's own colours as they are, so only the pressed and disabled states
    // look different; disabled also fades to 0.6 alpha.
    s.colors.highlighted = glm::vec4(1.f);
    s.colors.selected = glm::vec4(1.f);
    s.colors.pressed = {0.82f, 0.86f, 0.88f, 1.f};
    s.colors.disabled = {0.75f, 0.75f, 0.78f, 0.6f};
}

// With no target or an empty operation name nothing is connected, and the button is still built
// with its full look.
void listen(Button& b, Component* target, std::string operation, Value argument) {
    if (target && !operation.empty()) b.onClick().addListener(target, std::move(operation), std::move(argument));
}

// The ending the button factories share: the button on the object, its pressed look on the
// graphic, and its click sent to the target's operation.
Button& finishButton(Object& o, Image& graphic, Component* target, std::string operation, Value argument) {
    Button& b = o.addComponent<Button>();
    b.targetGraphic = &graphic;
    // Widens the press area of small drawings only: the 110 unit corner button takes presses over
    // 126 units, while a 132 unit icon button is already large enough.
    graphic.minHitSize = glm::vec2(metric::touch);
    softColors(b);
    listen(b, target, std::move(operation), std::move(argument));
    return b;
}

}  // namespace

std::shared_ptr<Sprite> sprite(Engine& engine, const std::string& path) {
    Resources* res = engine.find<Resources>();
    return res ? res->sprite(path) : nullptr;
}

const char* buttonSprite(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Accent: return "UI/ButtonYellow";
        case ButtonKind::Danger: return "UI/ButtonRed";
        case ButtonKind::Success: return "UI/ButtonGreen";
        case ButtonKind::Neutral: return "UI/ButtonGrey";
        // Primary leaves the switch for the return below. With no default case, a compiler can
        // warn when a new kind is added without a sprite.
        case ButtonKind::Primary: break;
    }
    return "UI/Button";
}

// Only the yellow Accent button takes the dark slate text; the other four kinds take white.
glm::vec4 buttonTextColor(ButtonKind kind) { return kind == ButtonKind::Accent ? color::text : color::textOnDark; }

RectTransform& panel(Engine& engine, std::string name, Object& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                     bool active) {
    return ui::createBox(engine, std::move(name), parent, anchor, pos, size, active);
}

// The anchors sit on the parent's opposite corners, so the box follows the parent's size.
// progressBar then pulls the edges inwards through the offsets.
RectTransform& fill(Engine& engine, std::string name, Object& parent, bool active) {
    return ui::createRect(engine, std::move(name), parent, {0, 0}, {1, 1}, {0, 0}, {0, 0}, active);
}

Image& card(Engine& engine, std::string name, Object& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
            CardKind kind, bool active) {
    RectTransform& rt = panel(engine, std::move(name), parent, anchor, pos, size, active);
    // Cards take the touches so a press on their empty parts does not reach the look field.
    return addImage(rt.object(), sprite(engine, kind == CardKind::Dark ? "UI/PanelDark" : "UI/Panel"), color::card,
                    true);
}

// Covers its parent, so it dims the full screen only when the parent spans it. The null sprite
// leaves a plain rectangle of the overlay colour.
Image& overlay(Engine& engine, std::string name, Object& parent, bool active) {
    RectTransform& rt = fill(engine, std::move(name), parent, active);
    return addImage(rt.object(), nullptr, color::overlay, true);
}

Image& image(Engine& engine, std::string name, Object& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
             const std::string& spritePath, glm::vec4 tint, bool stretch) {
    RectTransform& rt = panel(engine, std::move(name), parent, anchor, pos, size);
    Image& img = addImage(rt.object(), spritePath.empty() ? nullptr : sprite(engine, spritePath), tint, false);
    // Must follow addImage, which sets the type. A sliced sprite fills the whole box even without
    // `stretch`, since its borders keep their shape at any aspect.
    img.preserveAspect = !stretch && img.type == Image::Type::Simple;
    return img;
}

Text& label(Engine& engine, std::string name, Object& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
            std::string text, int fontSize, glm::vec4 tint, TextAnchor alignment, bool bold) {
    RectTransform& rt = panel(engine, std::move(name), parent, anchor, pos, size);
    Text& t = rt.object().addComponent<Text>();
    t.text = std::move(text);
    t.fontSize = fontSize;
    // The text starts from `fontSize` and shrinks to fit its box, but not below three fifths of it
    // or 10, whichever is larger: 40 goes down to 24, and 16 stops at 10 instead of 9.
    t.bestFit = true;
    t.maxSize = fontSize;
    t.minSize = std::max(10, fontSize * 3 / 5);
    t.color = tint;
    t.alignment = alignment;
    t.bold = bold;
    t.raycastTarget = false;
    return t;
}

Button& button(Engine& engine, std::string name, Object& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
               std::string labelText, Component* target, std::string operation, Value argument, ButtonKind kind) {
    RectTransform& rt = panel(engine, std::move(name), parent, anchor, pos, size);
    Image& bg = addImage(rt.object(), sprite(engine, buttonSprite(kind)), glm::vec4(1.f), true);
    // The label sits a little high: the sprite's lower lip is its shadow.
    RectTransform& lr = ui::createRect(engine, "Text", rt.object(), {0, 0}, {1, 1}, {0, 4}, {-48, -24});
    // Set up here and not through label() because the limits follow the button's height and the
    // text must stay on one line.
    Text& t = lr.object().addComponent<Text>();
    t.text = std::move(labelText);
    t.fontSize = font::button;
    t.bestFit = true;
    // Caps the text at 42 % of the button's height: a 120 unit button gives 50, so the font's 44
    // holds, while an 80 unit one gives 33 and may shrink to 16.
    t.maxSize = std::min(font::button, static_cast<int>(size.y * 0.42f));
    t.minSize = std::max(10, t.maxSize / 2);
    t.bold = true;
    t.color = buttonTextColor(kind);
    t.alignment = TextAnchor::MiddleCenter;
    t.wrap = false;
    t.raycastTarget = false;
    return finishButton(rt.object(), bg, target, std::move(operation), std::move(argument));
}

Button& iconButton(Engine& engine, std::string name, Object& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                   const std::string& iconPath, Component* target, std::string operation, Value argument) {
    RectTransform& rt = panel(engine, std::move(name), parent, anchor, pos, size);
    Image& img = addImage(rt.object(), sprite(engine, iconPath), glm::vec4(1.f), true);
    // The icon is both the drawing and the press area, with no plate behind it, so it keeps its
    // proportions in a box of any shape.
    img.preserveAspect = true;
    return finishButton(rt.object(), img, target, std::move(operation), std::move(argument));
}

Button& roundButton(Engine& engine, std::string name, Object& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                    const std::string& iconPath, Component* target, std::string operation, Value argument) {
    RectTransform& rt = panel(engine, std::move(name), parent, anchor, pos, size);
    Image& bg = addImage(rt.object(), sprite(engine, "UI/Round"), glm::vec4(1.f), true);
    bg.preserveAspect = true;
    // The icon covers 60 % of the button, about 79 units of a 132 unit one, and takes no hits, so
    // the press reaches the round plate.
    image(engine, "Icon", rt.object(), {0.5f, 0.5f}, {0, 2}, size * 0.6f, iconPath);
    return finishButton(rt.object(), bg, target, std::move(operation), std::move(argument));
}

Toggle& toggleRow(Engine& engine, std::string name, Object& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                  std::string labelText, Component* target, std::string operation, bool on) {
    RectTransform& rt = panel(engine, std::move(name), parent, anchor, pos, size);
    Image& plate = addImage(rt.object(), sprite(engine, "UI/Row"), glm::vec4(1.f), true);
    // The box leaves 28 units of the row's height free and stops at 96: a 128 unit row gets 96, a
    // 100 unit row 72.
    const float box = std::min(96.f, size.y - 28.f);
    // The 120 is three gaps of 40: left of the label, between label and box, and right of the box.
    // In an 800 unit row with a 96 unit box the label is 584 wide, from 40 to 624, and the box
    // runs from 664 to 760. The label is made before the box to stay child 0.
    Text& t = label(engine, "Label", rt.object(), {0.f, 0.5f}, {40.f + (size.x - box - 120.f) / 2.f, 4.f},
                    {size.x - box - 120.f, size.y - 24.f}, std::move(labelText), font::body, color::text,
                    TextAnchor::MiddleLeft, true);
    (void)t;
    RectTransform& boxRect = panel(engine, "Box", rt.object(), {1.f, 0.5f}, {-40.f - box / 2.f, 4.f}, {box, box});
    // Neither the box nor its check mark takes hits; the press belongs to the row plate, which is
    // the toggle's target graphic.
    addImage(boxRect.object(), sprite(engine, "UI/ToggleBg"), glm::vec4(1.f), false);
    Image& check = image(engine, "Checkmark", boxRect.object(), {0.5f, 0.5f}, {0, 0}, {box * 0.8f, box * 0.8f},
                         "UI/Check", color::success);
    // The whole row is the switch: a bigger target than the box alone.
    Toggle& tg = rt.object().addComponent<Toggle>();
    tg.targetGraphic = &plate;
    plate.minHitSize = glm::vec2(metric::touch);
    tg.graphic = &check;
    softColors(tg);
    // Sets the starting state silently and before the listener is added, so building a row does
    // not call the operation as if the player had changed it.
    tg.setIsOnWithoutNotify(on);
    // Unlike a button's click, this listener has no fixed argument, because the toggle supplies
    // its new state.
    if (target && !operation.empty()) tg.onValueChanged().addValueListener(target, std::move(operation));
    return tg;
}

Text& cardTitle(Engine& engine, Object& card, std::string text, float width) {
    // The ribbon's centre is 8 units below the card's top edge, so of its 112 units 48 stand above
    // the card and 64 lie on it.
    RectTransform& rt = panel(engine, "Title", card, {0.5f, 1.f}, {0, -8}, {width, 112});
    addImage(rt.object(), sprite(engine, "UI/ButtonYellow"), glm::vec4(1.f), false);
    return label(engine, "Text", rt.object(), {0.5f, 0.5f}, {0, 6}, {width - 60, 80}, std::move(text), font::heading,
                 color::text, TextAnchor::MiddleCenter, true);
}

Button& cornerButton(Engine& engine, std::string name, Object& card, const std::string& iconPath, Component* target,
                     std::string operation, Value argument) {
    // The centre is 20 units in from both edges, so the 110 unit button sticks out of the card by
    // 35 units at the top and right.
    return roundButton(engine, std::move(name), card, {1.f, 1.f}, {-20, -20}, {110, 110}, iconPath, target,
                       std::move(operation), std::move(argument));
}

Image& progressBar(Engine& engine, std::string name, Object& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                   float amount) {
    RectTransform& rt = panel(engine, std::move(name), parent, anchor, pos, size);
    addImage(rt.object(), sprite(engine, "UI/ProgressBg"), glm::vec4(1.f), false);
    RectTransform& fr = fill(engine, "Fill", rt.object());
    // Insets the fill by 8 units on each side so the track shows as a rim: a 400 x 40 bar has a
    // fill of 384 x 24.
    fr.setOffsetMin({8, 8});
    fr.setOffsetMax({-8, -8});
    Image& f = addImage(fr.object(), sprite(engine, "UI/ProgressFill"), glm::vec4(1.f), false);
    // Set after addImage, which may have chosen Sliced; the fill amount needs the Filled type.
    f.type = Image::Type::Filled;
    f.fillMethod = Image::FillMethod::Horizontal;
    f.fillOrigin = 0;
    f.setFillAmount(amount);
    return f;
}

RectTransform& scrollList(Engine& engine, std::string name, Object& port, Padding padding, float spacing) {
    // The list spans the port's width and starts as a strip of no height on its top edge; the size
    // fitter below gives it its height.
    RectTransform& list = ui::createRect(engine, std::move(name), port, {0, 1}, {1, 1}, {0, 0}, {0, 0});
    // With the pivot on the top edge, position zero lines the list up with the port's top and new
    // rows lengthen it downwards.
    list.setPivot({0.5f, 1.f});
    list.setAnchoredPosition({0, 0});
    auto& v = list.object().addComponent<VerticalLayoutGroup>();
    v.padding = padding;
    v.spacing = spacing;
    // The group sets each row's height from the row's own layout and does not spread spare room
    // among the rows.
    v.childControlHeight = true;
    v.childForceExpandHeight = false;
    list.object().addComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    // The scrolling sits on the port and moves the list inside it, so rows belong under the
    // returned list and not under the port.
    auto& scroll = port.addComponent<ScrollRect>();
    scroll.content = &list;
    scroll.horizontal = false;
    return list;
}

}  // namespace rv::scenes::style
