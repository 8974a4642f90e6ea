#include "engine/base/Application.h"
