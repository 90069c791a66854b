// The review request: a flow asked of the store, then launched with what it gave.
#include "game/services/ReviewManagerHandle.h"

#include "engine/core/Log.h"
#include "engine/services/Services.h"

namespace kw {

namespace {
// Asks the store for a review flow and launches it with the info it returns. Both components run
// this same routine on their own ReviewClient, which is reset first so that nothing of an earlier
// request remains. The answer comes through the callback, not through the routine, which only
// waits one frame and ends.
Routine Request(Component& owner, ReviewClient& client) {
  Log("Review Manager");
  client = ReviewClient{};
  client.requested = true;
  Ref<Component> self(&owner);
  // The callback keeps a reference to a member of owner, so the self check must come before client
  // is touched.
  Services::Review().RequestReviewFlow([self, &client](bool ok, std::string info) {
    if (!self) return;
    if (!ok) {
      Log("Error");
      return;
    }
    client.info = info;
    Services::Review().LaunchReviewFlow(info);
  });
  co_await NextFrame();
}
}  // namespace

void ReviewManagerHandle::ReviewRequest() { StartRoutine(Request(*this, _reviewManager)); }
void AndroidReviewManager::ReviewRequest() { StartRoutine(Request(*this, _reviewManager)); }

void ReviewManagerHandle::Describe(Type<ReviewManagerHandle>& type) {
  type.Method("ReviewRequest", &ReviewManagerHandle::ReviewRequest);
}
void AndroidReviewManager::Describe(Type<AndroidReviewManager>& type) {
  type.Method("ReviewRequest", &AndroidReviewManager::ReviewRequest);
}
void Achivement::Describe(Type<Achivement>& type) {
  type.Field("achivementId", &Achivement::achivementId)
      .Method("UnlockAdAchivement", &Achivement::UnlockAdAchivement)
      .Method("CheckIsAchvementComplete", &Achivement::CheckIsAchvementComplete);
}

}  // namespace kw
