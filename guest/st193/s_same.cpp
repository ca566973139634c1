// Motion modes of the caster's and the flyer's tables that are other stages' code, reaching no address
// of this image.
#include "runtime/sh2_unit.h"

// 0609C7F2: the caster's mode 27, the leap with its landing burst.
SH2_SAME(0x0609C7F2, st183_0609C78A)
// 0609C8F8: the caster's mode 28, the steered hover up to the frame in +156.
SH2_SAME(0x0609C8F8, st171_0609FBEC)
// 0609EB00: the flyer's mode 27, the drop to the floor.
SH2_SAME(0x0609EB00, st153_0609C97C)
// 0609BBA8: returns at once.
SH2_SAME(0x0609BBA8, m_0krnl_0600440E)
// 0609FF02: the striking fighter's decision's last pops, R10 to R14, and the return.
SH2_SAME(0x0609FF02, tvs_0609C618)
