#pragma once
// The four work-item components. When a house copy is made, each decides once per house and
// job whether it belongs to the job (kept in the store under its object key), takes its look,
// registers its task with the controller's lists for its room and adds itself to the task
// count. Later loads read the decision back and register nothing: the lists come from the
// store then.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/assets.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace rv {
class Material;
}

namespace rv::game {

class rayCastSript;

// A trash bag: in the job by a coin flip.
class trashBagScript : public ComponentT<trashBagScript> {
public:
    std::string HashKey;
    Ref<rayCastSript> RayCaster;
    int random = 0;

    void awake() override;
    static void describe(TypeBuilder<trashBagScript>& b);
};

// A dirty window: in the job by a coin flip, or always.
class windowCleanScript : public ComponentT<windowCleanScript> {
public:
    std::string HashKey;
    Ref<rayCastSript> rayCaster;
    bool AlwaysON = false;

    void awake() override;
    static void describe(TypeBuilder<windowCleanScript>& b);
};

// A dirt or mould patch: in the job by a coin flip, or always; wears one of several looks.
class mouldScript : public ComponentT<mouldScript> {
public:
    std::string HashKey;
    Ref<rayCastSript> rayCaster;
    int randomTexture = 0;
    std::vector<std::shared_ptr<rv::Material>> Material;
    bool AlwaysON = false;

    void awake() override;
    static void describe(TypeBuilder<mouldScript>& b);
};

// A damaged wall: in the job by a coin flip; wears one of several damage pictures; once
// plastered ("isPlasted" + object key) it stays hidden on later loads.
class plastingScript : public ComponentT<plastingScript> {
public:
    std::string HashKey;
    Ref<rayCastSript> rayCaster;
    int randomTexture = 0;
    std::vector<std::shared_ptr<Texture2D>> texture;

    void awake() override;
    static void describe(TypeBuilder<plastingScript>& b);
};

}  // namespace rv::game
