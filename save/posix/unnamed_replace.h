// The writer's first way, where the system has it: a file without a name, named once it is complete and on the disk,
// so that a kill while writing leaves nothing. Each system's own folder fills this in (save/linux: O_TMPFILE).
#pragma once

#include "replace_steps.h"

// TryNextWay where the system cannot (or has no such files), for the writer's next way.
Attempt replaceThroughUnnamedFile(const Save& save);
