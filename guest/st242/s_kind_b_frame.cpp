// Kind B's motion step: the glitter of a living actor (two one-in-32 chances of a particle pair 80 above
// it), the routine of its motion mode through the stage's table of mode cases (modes 17 to 42; any other
// to GAME.BIN's common step), then the checks again when the re-run flag is 1, which is cleared. Frame:
// R14, R13, R12, R11, R10, then PR; R14 = the actor; during the glitter R10 = the random number, R11 =
// the particle, R12 = the absolute value, R13 = the effect request. The return points of the calls are
// chosen inside the routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609D784: the depth-plane jump's motion: standing at the animation's end, the target depth on the
// first tick of frame 3.
SH2_SAME(0x0609D784, st043_060A03B6)

namespace {

const sh2_saves &S = st242::SAVES_060A074A;

// The motion cases by their value in the table.
struct motion_case {
    int16_t value;
    uint32_t routine;
};
constexpr motion_case CASES[19] = {
    {78, st242::F_0609D1A2},  {88, st242::F_0609D784},  {98, st242::F_0609D7E8},  {108, st242::F_0609D9DC},
    {118, st242::F_0609E18E}, {128, st242::F_0609E440}, {138, st242::F_0609E604}, {148, st242::F_0609E978},
    {158, st242::F_0609EA8A}, {168, st242::F_0609EC58}, {178, st242::F_0609EEA8}, {188, st242::F_0609F260},
    {198, st242::F_0609F4A0}, {208, st242::F_0609F726}, {218, st242::F_0609F766}, {228, st242::F_0609FA18},
    {236, st242::F_0609FB8C}, {244, st242::F_0609FE18}, {252, game::F_0606943C},
};

}  // namespace

SH2_INNER(st242_kind_b_motion, st242::F_060A074A, 0x060A075Cu)
void st242_kind_b_motion(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    if (entry != 0x060A075Cu) {
        push_saves(c, S);
        r[14] = r[4];
        r[3] = (uint32_t)(int32_t)rds16(r[14] + act::POINTS);
    }
    if ((int32_t)r[3] >= 0) {
        r[10] = k0::F_06012336, r[11] = game::F_0606F9C2, r[12] = k0::F_0601BBBC,
        r[13] = game::EFFECT_REQUEST;
        for (uint32_t roll = 0; roll < 2; ++roll) {
            const uint32_t at = 0x060A076Eu + 0x54u * roll;
            GCALL(c, r[10], at);
            r[4] = r[0] & 0x1Fu;
            GCALL(c, r[12], at + 6u);
            if (r[0] != 0) continue;
            wr32(r[13] + 0, rd32(r[14] + act::X));
            wr32(r[13] + 4,
                 rd32(r[14] + act::HEIGHT) - (uint32_t)((int32_t)rds16(r[14] + act::SCALE_Y) * 0x5000));
            wr32(r[13] + 8, rd32(r[14] + act::DEPTH));
            wr32(r[13] + 12, rd32(r[14] + act::X));
            wr32(r[13] + 16, rd32(r[14] + act::HEIGHT));
            wr32(r[13] + 20, rd32(r[14] + act::DEPTH));
            wr16(r[13] + 26, 4);
            GCALL(c, r[10], at + 0x2Au);
            r[1] = r[0];
            r[0] = 6;
            GCALL(c, k0::F_0601B86C, at + 0x32u);
            r[4] = r[0];
            GCALL(c, r[12], at + 0x38u);
            wr16(r[13] + 24, 97 + r[0]);
            r[4] = r[13];
            GCALL(c, r[11], at + 0x44u);
            r[4] = r[13];
            GCALL(c, r[11], at + 0x4Cu);
        }
    }
    r[0] = rd8(r[14] + act::MOTION) - 17;
    r[4] = r[14];
    if (r[0] >= 26) {
        GCALL(c, game::F_0606943C, 0x060A0816u);
    } else {
        r[0] = rds16(st242::MOTION_CASES + 2 * r[0]);
        const motion_case *k = nullptr;
        for (const motion_case &m : CASES)
            if (m.value == (int16_t)r[0]) k = &m;
        if (k == nullptr) GJUMP(c, st242::MOTION_BASE + (uint32_t)(int32_t)(int16_t)r[0]);
        GCALL(c, k->routine, 0x060A0826u + 2u * (uint32_t)(k - CASES));
    }
    if (rds8(r[14] + act::RERUN) == 1) {
        r[4] = r[14];
        GCALL(c, st242::F_060A06E0, 0x060A0856u);
        wr8(r[14] + act::RERUN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}
