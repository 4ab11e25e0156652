#pragma once

// The toolkit's action factories live in one header; this name stays for the code that
// still includes it.
#include "toolkit/QelActions.h"
