#pragma once
// What the play controller keeps of the look ray, its prompts, the walker's start and the held
// tools.
#include <glm/vec3.hpp>

#include "platform/core/ref.h"

namespace rv {
class Object;
class Text;
}  // namespace rv

namespace rv::game {

struct LookState {
    // ---- look ray and prompts ------------------------------------------------------------
    int layerMask = 0;
    float RayCastingDistance = 3.f;
    bool click = false;
    Ref<Object> prevDetecet;
    bool IsCleaning = false;
    Ref<Text> text;
    Ref<Object> actionCall_textPanel;
    Ref<Object> ImgForHint;  // children: 0 hands, 1 mop, 2 trowel

    // ---- where the walker starts ---------------------------------------------------------
    glm::vec3 OrgPosChar{0.f};
    glm::vec3 fps_Rot{0.f};
    glm::vec3 FPS_Pos{0.f};

    // ---- tools ---------------------------------------------------------------------------
    Ref<Object> hands, mop, p_trowler;
    Ref<Object> hand_btn, mop_btn, trowler_btn;
    Ref<Object> Bucket_btn;
    bool _p1 = false;
    glm::vec3 MopPos{0.f};
    glm::vec3 PlstPos{0.f};
    glm::vec3 PlstRot{0.f};
    bool p_trowler_OnTool = false;
    Ref<Object> plaster_onTrowler;
    Ref<Object> toolsPanel;
};

}  // namespace rv::game
