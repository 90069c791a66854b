// Rules of the quest list that need no scene: which quest takes progress, and the chapter labels.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kw {

// True when a quest's description belongs to the dog of that given name: the name stands in it as a
// whole word ("Max" is not in "Play with Maxi"). The empty name stands for any dog.
bool DescriptionNamesDog(std::string_view description, std::string_view dogName);

// The quest of `quests` that a progress report for (questName, dogName) goes to, or -1. An open
// quest is preferred to a completed one, so a completed but unclaimed quest does not swallow the
// progress of a newer open one; with only completed matches the first of them is returned, so that
// its completion is announced again.
template <class T>
const T& Deref(const T& quest) {
  return quest;
}
template <class T>
const T& Deref(const std::shared_ptr<T>& quest) {
  return *quest;
}

template <class QuestT>
int QuestForProgress(const std::vector<QuestT>& quests, std::string_view questName,
                     std::string_view dogName) {
  int completed = -1;
  for (int i = 0; i < static_cast<int>(quests.size()); ++i) {
    const auto& quest = Deref(quests[i]);
    if (quest.questName != questName || !DescriptionNamesDog(quest.description, dogName)) continue;
    if (!quest.isCompleted) return i;
    if (completed < 0) completed = i;
  }
  return completed;
}

// The label of chapter `number`: the number, its English ordinal suffix and a second line,
// e.g. "21st \nChapter". Numbers below 1 have no label (empty).
std::string ChapterLabel(int number);

}  // namespace kw
