// The effect, shot, model, beam and ray objects and the characters' attendants: most are shared
// bodies (bodies.inc); here the alias rows of the motion leaves VS.BIN holds with the same code as
// other modules, the shadow in VS.BIN's form and the model flight's tail.
#include "guest/common/records.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060772F4, vs_060772F4)
SH2_SAME(0x06077420, vs_06077420)
SH2_SAME(0x06077614, vs_06077614)
SH2_SAME(0x06077A84, vs_06077A84)
SH2_SAME(0x06079CAE, vs_06079CAE)
SH2_SAME(0x0607BFCC, vs_0607BFCC)
SH2_SAME(0x0607C030, tvs_0607C408)
SH2_SAME(0x0607C67A, vs_0607C67A)
SH2_SAME(0x0607F96C, m_0krnl_0600440E)
SH2_SAME(0x0607F970, m_0krnl_0600440E)
SH2_SAME(0x0607F974, m_0krnl_0600440E)
SH2_SAME(0x0607F978, m_0krnl_0600440E)
SH2_SAME(0x0607F97C, vs_0607F97C)
SH2_SAME(0x0607F984, vs_0607F984)

void eng_floor_shadow(sh2_ctx *, const sh2_reloc *, bool);

// 06077064: one frame of floor shadow task R4; VS.BIN's shadow leaves the colour gate and the zfx2
// colour offset alone.
SH2_ENTRY void vs_06077064(sh2_ctx *c) {
    eng_floor_shadow(c, &vs_reloc, false);
}

// 0607C074: the model flight's last step: R2 = the height before the step, R3 = 140 (the height's
// speed), R0 = 128; then the depth.
SH2_ENTRY void vs_0607C074(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    c->r[3] = rd32(a + c->r[3]);
    c->r[2] += c->r[3];
    wr32(a + c->r[0], c->r[2]);
    wr32(a + obj::DEPTH, rd32(a + obj::DEPTH) + rd32(a + obj::VDEPTH));
    RTS(c);
}
