// Asks the store for its review dialog at the game's milestones; the store decides whether to
// show it.
#pragma once

#include <string>

#include "engine/time/Routine.h"
#include "game/core/Singleton.h"

namespace kw {

// The last review flow asked for.
struct ReviewClient {
  std::string info;
  bool requested = false;
};

class ReviewManagerHandle : public Singleton<ReviewManagerHandle> {
 public:
  static void Describe(Type<ReviewManagerHandle>& type);
  void ReviewRequest();
  ReviewClient _reviewManager;
};

// The same request, for scene bindings.
class AndroidReviewManager : public Component {
 public:
  static void Describe(Type<AndroidReviewManager>& type);
  void ReviewRequest();
  ReviewClient _reviewManager;
};

// Components the scene may carry that do nothing here.
class Achivement : public Component {
 public:
  static void Describe(Type<Achivement>& type);
  void UnlockAdAchivement() {}
  void CheckIsAchvementComplete() {}
  std::string achivementId;
};
class ATTAcess : public Component {
 public:
  static void Describe(Type<ATTAcess>&) {}
};
class GiveThisOnRv : public Component {
 public:
  static void Describe(Type<GiveThisOnRv>&) {}
};

}  // namespace kw
