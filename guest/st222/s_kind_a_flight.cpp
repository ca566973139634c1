// Kind A's motion mode 26, the flight of actions 216 and 217: ST292.BIN's leap, the same code 0x4AC
// higher; it reaches no address of the image, so the rows name the common body.
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609AD04, st292_0609A858)  // the landing count's test
SH2_SAME(0x0609AD0C, st292_0609A860)  // the horizontal part
SH2_SAME(0x0609AD60, st292_0609A8B4)  // the vertical part and the landing
