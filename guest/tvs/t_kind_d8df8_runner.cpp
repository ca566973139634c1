// Fighter kind D8DF8's action runner (R4 = the fighter): while the points +242 are not negative and the
// ticks +236 are a multiple of 8 (signed remainder), an aura effect at a random point near the body; then
// the handler of the motion mode (modes 17-42 through the kind's table, every other the common motion
// step) and the input step once more when +274 is 1 (the flag then cleared). The aura's three draws go
// through the run-time absolute value: angle a = |random & 1023|, height r = |random & 63| + 32, spread
// d = 0x4000 / |random & 63| (0 for 0); x + scale x (sin a / d) << 8, y - scale x r << 8, z - scale x
// (cos a / d) << 8. Locals: sin a, r, cos a.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The mode table's values (offsets from its base) and the handler each one's block calls.
struct mode_block {
    int16_t offset;
    uint32_t routine;
};
const mode_block BLOCKS[] = {
    {106, tvs::F_06095142}, {116, tvs::F_06095724}, {126, tvs::F_06095788}, {136, tvs::F_0609597C},
    {146, tvs::F_06095C14}, {156, tvs::F_06095F20}, {166, tvs::F_06096258}, {176, tvs::F_060965CC},
    {186, tvs::F_060966DE}, {196, tvs::F_060968AC}, {206, tvs::F_06096AFC}, {216, tvs::F_06096EB0},
    {226, tvs::F_060970F0}, {236, tvs::F_06097376}, {246, tvs::F_060973B6}, {256, tvs::F_06097668},
    {266, tvs::F_060977EC}, {276, tvs::F_06097D08}, {284, tvs::F_0606A90C}};
constexpr uint32_t N_BLOCKS = sizeof BLOCKS / sizeof BLOCKS[0];
constexpr uint32_t MODE_FIRST = 17, MODE_COUNT = 26;

}  // namespace

// 0609864E: the action runner.
SH2_ENTRY void tvs_0609864E(sh2_ctx *c) {
    const sh2_saves &S = vs::SAVES_0606D354;
    push_saves(c, S);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if ((int32_t)rds16(c->r[14] + act::POINTS) < 0) goto dispatch;
    c->r[1] = rds16(c->r[14] + act::TICKS);
    c->r[0] = 8;
    GCALL(c, k0::F_0601B7A4, 0x06098670u);
    if (c->r[0] != 0) goto dispatch;
    GCALL(c, k0::F_06012336, 0x0609867Cu);
    GABS(c, c->r[0] & 1023u, 0x06098686u);
    c->r[12] = c->r[0];
    c->r[4] = c->r[12];
    GCALL(c, k0::F_06009764, 0x06098690u);
    wr32(c->r[15], sx16(c->r[0]));
    GCALL(c, k0::F_06012336, 0x06098698u);
    GABS(c, c->r[0] & 63u, 0x060986A2u);
    wr32(c->r[15] + 4, sx16(c->r[0] + 32u));
    c->r[4] = c->r[12];
    GCALL(c, k0::F_06009772, 0x060986AEu);
    wr32(c->r[15] + 8, sx16(c->r[0]));
    GCALL(c, k0::F_06012336, 0x060986B6u);
    GABS(c, c->r[0] & 63u, 0x060986C0u);
    c->r[1] = 0x4000;
    GCALL(c, k0::F_0601B6A0, 0x060986CAu);
    c->r[11] = c->r[0];
    c->r[1] = rd32(c->r[15]);
    GCALL(c, k0::F_0601B6A0, 0x060986D2u);
    c->r[10] = c->r[0];
    c->r[1] = rd32(c->r[15] + 8);
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, 0x060986DCu);
    c->r[4] = tvs::EFFECT_REQUEST;
    c->r[3] = rds16(c->r[14] + act::SCALE);
    wr16(c->r[4] + 42, 32);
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
    wr8(c->r[4] + 52, 17);
    wr8(c->r[4] + 54, 2);
    wr16(c->r[4] + 50, 0x1890);
    wr8(c->r[4] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[4] + 46, c->r[13]);
    GCALL(c, tvs::F_060794CC, 0x0609874Au);
dispatch:
    c->r[0] = rd8(c->r[14] + act::MOTION) - MODE_FIRST;
    if (c->r[0] >= MODE_COUNT) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_0606A90C, 0x06098768u);
    } else {
        c->r[1] = (uint32_t)rds16(tvs::D8DF8_MODES + 2 * c->r[0]);
        for (c->r[2] = 0; c->r[2] < N_BLOCKS; ++c->r[2])
            if (BLOCKS[c->r[2]].offset == (int16_t)c->r[1]) break;
        if (c->r[2] == N_BLOCKS) GJUMP(c, tvs::D8DF8_MODE_BASE + c->r[1]);
        c->r[4] = c->r[14];
        GCALL(c, BLOCKS[c->r[2]].routine, tvs::D8DF8_MODE_BASE + c->r[1] + 6u);
    }
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_060985E4, 0x06098898u);
        c->r[0] = 274;
        wr8(c->r[14] + c->r[0], 0);
    }
    c->r[15] += 12;
    pop_saves(c, S);
    RTS(c);
}
