// Makes a dog model washable: the body's coat is shown through a fresh mask of its own, laid
// over the body's side-on second texture coordinates, and the body becomes the collider that
// tells the hand which spot of the coat the finger is on.
#pragma once

#include <string>

#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"

namespace kw {

class WashableCoat : public Component {
 public:
  int maskSize = 256;             // texels each way
  std::string bodyNode = "body";  // the model node that carries the coat
  MaterialPtr coatLook;  // the first step's dirty look (colour, gloss); coat and mask are added

  static void Describe(Type<WashableCoat>& type);

 protected:
  // After the model has built its nodes and before the painter binds.
  void Awake() override;
};

}  // namespace kw
