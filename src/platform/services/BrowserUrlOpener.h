// Opens web links in the desktop's browser, starting the opener directly, with no shell between.
#pragma once

#include "engine/services/Services.h"

namespace kw {

class BrowserUrlOpener : public UrlOpener {
 public:
  bool Open(const std::string& url) override;
};

}  // namespace kw
