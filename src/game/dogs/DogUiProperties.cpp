// A dog card: the dog it shows, its refresh and its select actions.
#include "game/dogs/DogUiProperties.h"

#include "game/dogs/DogBehaviour.h"

namespace kw {

void DogUiProperties::UpdateUI() {}

void DogUiProperties::onClick() {
  if (_dog) _dog->OnclickOnME();
}

void DogUiProperties::onClickNodelay() {
  if (_dog) _dog->OnclickOnME();
}

void DogUiProperties::Describe(Type<DogUiProperties>& type) {
  type.Field("_dog", &DogUiProperties::_dog);
  type.Method("UpdateUI", &DogUiProperties::UpdateUI);
  type.Method("onClick", &DogUiProperties::onClick);
  type.Method("onClickNodelay", &DogUiProperties::onClickNodelay);
}

}  // namespace kw
