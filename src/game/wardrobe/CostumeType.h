// The kinds of item the wardrobe's panels sell, and the stock record shared by the four costume
// kinds.
#pragma once

#include "engine/core/Type.h"

namespace kw {

enum class CostumeType { Shirts = 0, Shoews = 1, Glasses = 2, Cap = 3, bowl = 4 };

// One item of a costume kind: in a catalogue the pieces owned, in a free stock the pieces owned
// that no dog wears. The same record is written to the kind's list file.
struct CostumeEntry {
  int ShowId = 0;         // the item's id: its place in the catalogue
  int numberOfPairs = 0;  // pieces
  int Price = 0;          // cash; 0 or less is free

  static void Describe(Type<CostumeEntry>& type) {
    type.Field("ShowId", &CostumeEntry::ShowId)
        .Field("numberOfPairs", &CostumeEntry::numberOfPairs)
        .Field("Price", &CostumeEntry::Price);
  }
};

// The four kinds keep their own record names; they are one record.
using shirts = CostumeEntry;
using ShoesDetails = CostumeEntry;
using Glasses = CostumeEntry;
using Caps = CostumeEntry;

inline constexpr int kCostumeKinds = 4;

}  // namespace kw
