#include "windows/programme.h"
#include "tests/support/banc.h"
