// The player's parameter setters (R4 = the handle, R5 = the value; the two PCM parameters are sent
// to the sound processor at once while the stream plays) and the handle-slot queries.
#include "guest/demo/demo.h"
#include "runtime/sh2_unit.h"

namespace {

void set_field(sh2_ctx *c, uint32_t off) {
    wr32(rd32(c->r[4]) + off, c->r[5]);
    RTS(c);
}

// A PCM parameter: stored, and sent when the state is 4 (playing).
void set_pcm(sh2_ctx *c, uint32_t off) {
    wr32(rd32(c->r[4]) + off, c->r[5]);
    if (rd32(rd32(c->r[4]) + demo::CONTROL + 4) != 4) RTS(c);
    c->r[5] = 0xFFFFFFFFu;
    c->r[6] = 0xFFFFFFFFu;
    GJUMP(c, demo::F_06063EDE);
}

}  // namespace

// The wait-for-time flag: 1 only for R5 = 1.
SH2_ENTRY void demo_0606249C(sh2_ctx *c) {
    wr32(rd32(c->r[4]) + 116, c->r[5] == 1 ? 1 : 0);
    RTS(c);
}
SH2_ENTRY void demo_060624D0(sh2_ctx *c) {
    set_field(c, 108);
}
SH2_ENTRY void demo_060624D8(sh2_ctx *c) {
    set_pcm(c, 44);
}
SH2_ENTRY void demo_060624F4(sh2_ctx *c) {
    set_pcm(c, 48);
}
SH2_ENTRY void demo_06062514(sh2_ctx *c) {
    set_field(c, 124);
}
SH2_ENTRY void demo_0606251E(sh2_ctx *c) {
    set_field(c, 132);
}
SH2_ENTRY void demo_06062528(sh2_ctx *c) {
    set_field(c, 120);
}
SH2_ENTRY void demo_06062532(sh2_ctx *c) {
    set_field(c, 12);
}

// R4 = a slot index: R0 = its handle when the slot is in use, else 0.
SH2_ENTRY void demo_06062794(sh2_ctx *c) {
    c->r[0] = (rd32(demo::SLOT_MASK) & rd32(demo::SLOT_BITS + 4 * c->r[4])) != 0
                  ? demo::SLOT_TABLE + 4 * c->r[4]
                  : 0;
    RTS(c);
}
// R4 = a handle: R0 = 1 when its slot is in use (060627D0), else 0 (060627D6, shared code).
SH2_ENTRY void demo_060627D0(sh2_ctx *c) {
    c->r[0] = 1;
    RTS(c);
}
SH2_ENTRY void demo_060627B8(sh2_ctx *c) {
    if (rd32(demo::SLOT_MASK) & rd32(demo::SLOT_BITS + ((c->r[4] - demo::SLOT_TABLE) & ~3u))) {
        c->r[0] = 1;
        RTS(c);
    }
    c->r[0] = 0;
    RTS(c);
}
SH2_SAME(0x060627D6, demo_060627D6)
