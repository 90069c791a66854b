// A banner that cycles through the other games listed in the scene and opens the store page of
// the one on show when tapped.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"

namespace kw {

class Label;

struct GamesInfo {
  std::string gameName;
  std::string gameIOSLink;
  std::string gameIOSBundleID;
  std::string gameAndroidLink;
  std::string gameAndroidBundleID;
  static void Describe(Type<GamesInfo>& type);
};

class CrossPromotionNativeAD : public Component {
 public:
  static void Describe(Type<CrossPromotionNativeAD>& type);
  // The banner's button.
  void OpenGameLink();

  Ref<Animator> animator;
  int currentGameIndex = 0;
  int nextGameIndex = 1;
  std::vector<GamesInfo> totalGames;
  std::string currentGameBundleID;
  std::vector<int> gameIndex;
  // This app's own package id, never promoted to itself.
  std::string ownBundleID = "org.example.kennelwick";
  // The label that shows the name of the game on show.
  Ref<Label> gameLabel;

  // Writes the name of the game on show; the animator's states call it as each game comes in.
  void ShowName();

 private:
  void OnEnable() override;
  Routine Rotate();
};

}  // namespace kw
