// The workshop's echo label.
#include "game/staging/WorkshopEcho.h"

#include <cmath>

#include "engine/ui/Label.h"

namespace kw {

// Turns control events into short sentences in one label. The scene binds its controls to the
// methods registered here, and each of them builds its text and passes it to Say, which does
// nothing when no label is set.
void WorkshopEcho::Describe(Type<WorkshopEcho>& type) {
  type.Field("label", &WorkshopEcho::label)
      .Field("count", &WorkshopEcho::count)
      .Method("Count", &WorkshopEcho::Count)
      .Method("Greet", &WorkshopEcho::Greet)
      .Method("ShowVolume", &WorkshopEcho::ShowVolume)
      .Method("ShowSound", &WorkshopEcho::ShowSound)
      .Method("ShowPick", &WorkshopEcho::ShowPick);
}

void WorkshopEcho::Say(const std::string& text) {
  if (Label* shown = label.TryGet()) shown->SetLiteral(text);
}

void WorkshopEcho::Count() {
  // The count goes up even without a label.
  ++count;
  Say(count == 1 ? "Tapped once" : "Tapped " + std::to_string(count) + " times");
}

void WorkshopEcho::Greet(std::string name) {
  Say(name.empty() ? "Hello!" : "Hello, " + name + "!");
}

void WorkshopEcho::ShowVolume(float value) {
  // Rounds to the nearest whole number, halves away from zero: 49.5 reads as "Volume 50".
  Say("Volume " + std::to_string(static_cast<int>(std::lround(value))));
}

void WorkshopEcho::ShowSound(bool on) { Say(on ? "Sound on" : "Sound off"); }

void WorkshopEcho::ShowPick(std::string name) { Say("Picked " + name); }

}  // namespace kw
