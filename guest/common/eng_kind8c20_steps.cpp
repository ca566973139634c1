// Fighter kind 8C20: its motion step (the periodic glow near the body, the kind's own motion modes
// through its table, the re-run of the command chooser), its reaction step and its set-up.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The mode table's values (offsets from its base) and the routine each one's block calls.
struct mode_block {
    int16_t offset;
    uint32_t routine;
};
const mode_block BLOCKS[] = {
    {106, vs::F_06094D6A}, {116, vs::F_0609534C}, {126, vs::F_060953B0}, {136, vs::F_060955A4},
    {146, vs::F_0609583C}, {156, vs::F_06095B48}, {166, vs::F_06095E80}, {176, vs::F_060961F4},
    {186, vs::F_06096306}, {196, vs::F_060964D4}, {206, vs::F_06096724}, {216, vs::F_06096AD8},
    {226, vs::F_06096D18}, {236, vs::F_06096F9E}, {246, vs::F_06096FDE}, {256, vs::F_06097290},
    {266, vs::F_06097414}, {276, vs::F_06097930}, {284, vs::F_0606A534}};
constexpr uint32_t N_BLOCKS = sizeof BLOCKS / sizeof BLOCKS[0];
constexpr uint32_t MODE_FIRST = 17, MODE_COUNT = 26;

}  // namespace

// 06098276 (060982A0: the glow, the frame already built): the motion step. While the points +242 are not
// negative and the ticks +236 are a multiple of 8 (signed remainder), a glow object at a random point:
// angle a = random & 1023, height r = (random & 63) + 32, spread q = 0x4000 / (random & 63) (0 for 0);
// x + scale x (sin a / q) << 8, y - scale x r << 8, z - scale x (cos a / q) << 8. Then the mode's routine
// (modes 17-42 through the table at KIND8C20_MODES, every other the shared motion step) and the command
// chooser once more when +274 is 1 (the flag then cleared). Locals: sin a, r, cos a.
SH2_BODY(eng_06098276, vs::F_06098276, vs::F_060982A0)
void eng_06098276(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_0606D354;
    if (entry == vs::F_060982A0) goto glow;
    push_saves(c, S);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if ((int32_t)rds16(c->r[14] + act::POINTS) < 0) goto dispatch;
    c->r[1] = rds16(c->r[14] + act::TICKS);
    c->r[0] = 8;
    GCALL(c, k0::F_0601B7A4, img(m, 0x06098298u));
    if (c->r[0] != 0) goto dispatch;
glow:
    GCALL(c, k0::F_06012336, img(m, 0x060982A4u));
    c->r[12] = c->r[0] & 1023u;
    c->r[4] = c->r[12];
    GCALL(c, k0::F_06009764, img(m, 0x060982B0u));
    wr32(c->r[15], c->r[0]);
    GCALL(c, k0::F_06012336, img(m, 0x060982B6u));
    wr32(c->r[15] + 4, (c->r[0] & 63u) + 32u);
    c->r[4] = c->r[12];
    GCALL(c, k0::F_06009772, img(m, 0x060982C2u));
    wr32(c->r[15] + 8, c->r[0]);
    GCALL(c, k0::F_06012336, img(m, 0x060982C8u));
    c->r[0] &= 63u;
    c->r[1] = 0x4000;
    GCALL(c, k0::F_0601B6A0, img(m, 0x060982D2u));
    c->r[11] = c->r[0];
    c->r[1] = rd32(c->r[15]);
    GCALL(c, k0::F_0601B6A0, img(m, 0x060982DAu));
    c->r[10] = c->r[0];
    c->r[1] = rd32(c->r[15] + 8);
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, img(m, 0x060982E4u));
    c->r[4] = bss(m, vs::SPAWN_REQUEST);
    c->r[3] = rds16(c->r[14] + act::SCALE);
    sh2_muls_w(c, c->r[3], c->r[10]);
    wr32(c->r[4] + 4, rd32(c->r[14] + act::X) + (c->macl << 8));
    sh2_muls_w(c, c->r[3], rd32(c->r[15] + 4));
    wr32(c->r[4] + 8, rd32(c->r[14] + act::HEIGHT) - (c->macl << 8));
    sh2_muls_w(c, c->r[3], c->r[0]);
    wr32(c->r[4] + 12, rd32(c->r[14] + act::DEPTH) - (c->macl << 8));
    for (uint32_t o = 16; o <= 28; o += 4) wr32(c->r[4] + o, c->r[13]);
    wr32(c->r[4] + 32, 0x800);
    wr32(c->r[4] + 36, c->r[13]);
    wr16(c->r[4] + 40, 64);
    wr16(c->r[4] + 42, 32);
    wr16(c->r[4] + 46, c->r[13]);
    wr16(c->r[4] + 50, 0x1890);
    wr8(c->r[4] + 52, 17);
    wr8(c->r[4] + 54, 2);
    wr8(c->r[4] + 55, rd8(c->r[14] + act::FACING));
    GCALL(c, img(m, vs::F_060790F4), img(m, 0x06098372u));
dispatch:
    c->r[0] = rd8(c->r[14] + act::MOTION) - MODE_FIRST;
    if (c->r[0] >= MODE_COUNT) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606A534), img(m, 0x06098390u));
    } else {
        c->r[1] = (uint32_t)rds16(img(m, vs::KIND8C20_MODES) + 2 * c->r[0]);
        for (c->r[2] = 0; c->r[2] < N_BLOCKS; ++c->r[2])
            if (BLOCKS[c->r[2]].offset == (int16_t)c->r[1]) break;
        if (c->r[2] == N_BLOCKS) GJUMP(c, img(m, vs::KIND8C20_MODE_BASE) + c->r[1]);
        c->r[4] = c->r[14];
        GCALL(c, img(m, BLOCKS[c->r[2]].routine), img(m, vs::KIND8C20_MODE_BASE) + c->r[1] + 6u);
    }
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0609820C), img(m, 0x060984C0u));
        c->r[0] = 274;
        wr8(c->r[14] + c->r[0], 0);
    }
    c->r[15] += 12;
    pop_saves(c, S);
    RTS(c);
}

// 06098524: the reaction step: the stun words +252 and +250 = 9999; in the actions 96-98 with a negative
// X acceleration a new press of 0x0004 starts action 192; then reaction 184 is the kind's own starter,
// every other the shared reactions.
SH2_BODY(eng_06098524, vs::F_06098524)
void eng_06098524(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_06085142;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[2] = 9999;
    wr16(c->r[14] + act::STUN_MAX, c->r[2]);
    wr16(c->r[14] + act::STUN, c->r[2]);
    c->r[3] = rd8(c->r[14] + act::ACTION) - 96u;
    if (c->r[3] <= 2 && (int32_t)rd32(c->r[14] + act::AX) < 0 && (rd16(c->r[14] + act::PRESSED) & 0x0004u)) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606C23C), img(m, 0x0609855Cu));
    }
    c->r[4] = c->r[14];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    pop_saves(c, S);
    if (c->r[0] == 184) GJUMP(c, img(m, vs::F_0609482E));
    GJUMP(c, img(m, vs::F_0606A638));
}

// 06098DB8: the set-up: the parameter record and the scale 1.0 (R2 and R3 left holding them). A leaf.
SH2_BODY(eng_06098DB8, vs::F_06098DB8)
void eng_06098DB8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[3] = img(m, vs::KIND8C20_PARAMS);
    wr32(c->r[4] + act::PARAMS, c->r[3]);
    c->r[0] = 164;
    c->r[2] = 0x0100;
    wr16(c->r[4] + c->r[0], c->r[2]);
    RTS(c);
}
