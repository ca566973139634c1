// Fighter kind B's rows that are neither VS.BIN's type 8AA0 bodies held nor its check routines: the two
// motion modes other stages have as plain bodies.
#include "guest/common/records.h"
#include "guest/st252/st252.h"
#include "runtime/sh2_unit.h"

// 0609C7EC: motion mode 27 (the straight dive), 0609C846: motion mode 29 (the arc from frame 5): the
// plain bodies other stages have.
SH2_SAME(0x0609C7EC, st03vs_0609C19C)
SH2_SAME(0x0609C846, st183_0609C78A)
