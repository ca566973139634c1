// The camera task (a shared body, guest/common/eng_camera.cpp) and the command recogniser: the
// recogniser is the leaf every fighting module holds (guest/common/leaf.cpp).
#include "runtime/sh2_unit.h"

SH2_SAME(0x06069058, vs_06069058)
