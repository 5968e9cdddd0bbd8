#pragma once

// A BODY colour is a colour's three channels.
#include "core/color/Channels.h"
