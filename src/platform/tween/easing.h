#pragma once
// Ease curves and loop kinds of the tweening facility. An ease maps the share of the tween's
// time that has passed (0 to 1) to the share of the way covered; spring, back and elastic
// curves go past 1 on their way and every curve is exactly 0 at 0 and 1 at 1.
#include <optional>
#include <string_view>

namespace rv::tween {

enum class Ease {
    Linear,
    Spring,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBounce,
    OutBounce,
    InOutBounce,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
};

enum class LoopType { None, Loop, PingPong };

float ease(Ease e, float t);

// Names as the requests write them ("linear", "spring", "easeInOutQuad" ...), matched without
// regard to letter case. Empty when the name is unknown.
std::optional<Ease> easeByName(std::string_view name);
std::string_view easeName(Ease e);
std::optional<LoopType> loopTypeByName(std::string_view name);  // "none", "loop", "pingPong"

// Letter case folding shared by the argument and name matching.
bool equalsNoCase(std::string_view a, std::string_view b);

}  // namespace rv::tween
