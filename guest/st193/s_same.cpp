// Motion modes of the caster's and the flyer's tables that are other stages' code, reaching no address
// of this image.
#include "runtime/sh2_unit.h"

// 0609C7F2: the caster's mode 27, the leap with its landing burst.
SH2_SAME(0x0609C7F2, st183_0609C78A)
// 0609C8F8: the caster's mode 28, the steered hover up to the frame in +156.
SH2_SAME(0x0609C8F8, st171_0609FBEC)
// 0609EB00: the flyer's mode 27, the drop to the floor.
SH2_SAME(0x0609EB00, st153_0609C97C)
