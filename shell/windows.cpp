#include "shell/windows.h"

// Out of line, so that the registry's virtual table has one home.
Windows::~Windows() = default;
