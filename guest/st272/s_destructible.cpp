// The destructible object's set-up past its scale's load: the scale stored, the home position recorded.
#include "guest/common/records.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t HOME_X = 216, HOME_HEIGHT = 224;  // s32 the home X and height the pre-step restores

}  // namespace

// 060A2F40: R4 = the object, R0 = 164, R2 = the scale: +164 = R2, then the home position.
SH2_ENTRY void st272_060A2F40(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr16(a + c->r[0], c->r[2]);
    wr32(a + HOME_X, rd32(a + act::X));
    wr32(a + HOME_HEIGHT, rd32(a + act::HEIGHT));
    RTS(c);
}
