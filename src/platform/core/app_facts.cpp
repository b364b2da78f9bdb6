/*
 * Holds one program-wide AppFacts, created with its defaults on first use and replaced whole by
 * registration.
 */
#include "platform/core/app_facts.h"

#include <utility>

namespace rv {
namespace {
AppFacts& registered() {
    static AppFacts facts;
    return facts;
}
}  // namespace

void registerAppFacts(AppFacts facts) { registered() = std::move(facts); }

const AppFacts& appFacts() { return registered(); }

}  // namespace rv
