// Where each job stands: e-mail k's job is the visit of house k + 1 through that e-mail. The
// inbox shows it on every row, and PLAY goes on with the job in progress rather than putting
// the player in a house that is already clean.
#include <string>

#include "game/core/pref_keys.h"
#include "game/core/ray_cast_sript.h"
#include "game/mail/mail_state.h"
#include "game/mail/tablet_layout.h"
#include "game/tasks/task_state.h"
#include "game/text/texts.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace rv::game {
namespace {

// The text on a completed e-mail's green button: a dark green that reads on it (about 9:1).
constexpr glm::vec4 kOnGreen{0.05f, 0.20f, 0.08f, 1.f};

Text* textOf(Object* o) { return o ? o->getComponentInChildren<Text>(true) : nullptr; }

}  // namespace

rayCastSript::JobProgress rayCastSript::jobProgress(int email) const {
    JobProgress p;
    const auto house = static_cast<size_t>(email + 1);
    const PrefsStore* prefs = engine().find<PrefsStore>();
    // No such house: nothing to go on with there.
    if (!prefs || email < -1 || house >= mailState().houses.size() || !mailState().houses[house]) {
        p.finished = true;
        return p;
    }
    const std::string name = mailState().houses[house]->name();
    const std::string visit = name + std::to_string(email);
    p.finished = prefs->getInt(pref::kEmailPrefix + visit, 0) == 1;
    // The house in play counts as it stands now; the others as they were stored.
    if (mailState().currHouse && mailState().HouseName == name && mailState().OpenedEmail == email) {
        p.done = taskState().taskDone;
        p.total = taskState().totalTasks;
    } else {
        p.done = prefs->getInt(pref::kTotalTaskDonePrefix + visit, 0);
        p.total = prefs->getInt(pref::kTotalTasksPrefix + visit, 0);
    }
    p.finished = p.finished || (p.total > 0 && p.done >= p.total);
    return p;
}

int rayCastSript::jobInProgress() const {
    if (!jobProgress(-1).finished) return -1;  // the own house still has work
    // The stored e-mails: the inbox in memory is empty between houses.
    const PrefsStore* prefs = engine().find<PrefsStore>();
    if (!prefs) return -1;
    int stored = 0;
    while (prefs->hasKey(pref::kEmailSpriteIndexPrefix + std::to_string(stored))) ++stored;
    for (int k = stored; k-- > 0;)
        if (!jobProgress(k).finished) return k;
    return -1;
}

void rayCastSript::showJobProgress() {
    Object* list = mailState().emailScreen.get();
    if (!list) return;
    const int rows = list->childCount();
    for (int i = 0; i < rows; ++i) {
        Object* row = list->child(i);
        const JobProgress p = jobProgress(i);
        // Every e-mail but the newest was a job before the newest one came; a job with work
        // stored and left shows that instead.
        const bool started = p.total > 0 && !p.finished;
        const bool completed = p.finished || (i < rows - 1 && !started);
        if (Object* button = row->child(tablet_layout::kRowOpen))
            if (completed) {
                if (Image* img = button->getComponent<Image>()) img->color = {0.f, 1.f, 0.f, 1.f};
                if (Text* t = textOf(button->child(tablet_layout::kOpenLabel))) {
                    t->text = tx("tablet.completed");
                    // Dark on the bright green, so the word reads.
                    t->color = kOnGreen;
                }
            }
        if (Text* t = textOf(row->child(tablet_layout::kRowProgress)))
            t->text = completed ? tx("tablet.all_done")
                      : started ? txf("tablet.job_done_count", p.done, p.total)
                                : tx("tablet.new_job");
    }
}

}  // namespace rv::game
