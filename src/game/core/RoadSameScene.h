// The reload curtain lives with the walk curtain, which shares its clouds.
#pragma once

#include "game/core/LoadingScreen.h"
