// The control task of a computer-played actor of the spell-casting kind: a work block whose handler
// writes simulated pad words into its actor (+8) each frame, so that the kind's own input checks start
// its moves. The handler clears the pad words (unless control is held), walks the actor toward a
// random target that it picks anew when its timer +24 runs out, runs the kind's attack decisions when
// an opponent is nearest (+16) and leaves the last word to the common guard reaction. When the actor
// ends or its record is freed the task goes to state 48 and frees itself.
#include "guest/common/actor_fields.h"
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/common/stage_pad.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_06091AB6;
const uint32_t FRONT_ENTRIES[] = {vs::F_06091AB6, vs::F_06091AB8, vs::F_06091ABC, vs::F_06091AC0};

}  // namespace

// 06091AB6 (pushes R14), 06091AB8 (R13; R14 = R4), 06091ABC (R12; R4 = 48), 06091AC0 (PR, then the
// body): the handler of control task R14, with the state limit 48 in R4. R13 = the actor, R12 = 0.
// The end test comes first, then the hold byte and the pad words, then the state: 0 waits for the
// actor and stands it, 16 steers, decides and guards, 48 and 49 free the task.
SH2_BODY(eng_06091AB6, vs::F_06091AB6, vs::F_06091AB8, vs::F_06091ABC, vs::F_06091AC0)
void eng_06091AB6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    int at = 0;
    while (FRONT_ENTRIES[at] != entry) ++at;
    push_saves(c, S, at);
    if (at <= 1) c->r[14] = c->r[4];
    if (at <= 2) c->r[4] = 48;
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[14] + ctl::STATE) < c->r[4] && (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13]) == 0))
        wr16(c->r[14] + ctl::STATE, 48);
    if (rd8(k0::STORY_EVENT) != 0) {
        pop_saves(c, S);
        RTS(c);
        return;
    }
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) break;
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x06091B1Eu));
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, 16);
        break;
    case 16:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) < 1) {
            c->r[4] = c->r[13];
            GCALL(c, img(m, vs::F_0606FDEA), img(m, 0x06091B4Au));
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GCALL(c, k0::F_06012336, img(m, 0x06091B52u));
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
        } else {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606D806), img(m, 0x06091B6Eu));
        }
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_0606FB20), img(m, 0x06091B76u));
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) break;
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06091BC8), img(m, 0x06091B84u));
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606DCF0));
    case 48: wr16(c->r[14] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
    pop_saves(c, S);
    RTS(c);
}

namespace {

const sh2_saves &D = vs::SAVES_06091BC8;

}  // namespace

// One draw of the kernel's random numbers; `hit` when its low bits under `mask` are 0.
#define DRAW_HITS(mask, ret)                                                                                 \
    GCALL(c, k0::F_06012336, (ret));                                                                         \
    hit = (c->r[0] & (mask)) == 0
// A command entered: slot byte at +off set, the third word v; with or without the turn.
#define COMMAND(off, v, then)                                                                                \
    do {                                                                                                     \
        wr8(c->r[14] + (off), c->r[9]);                                                                      \
        wr16(c->r[14] + act::CHANGED, (v));                                                                  \
        goto then;                                                                                           \
    } while (0)
// The second slot of a pair when the actor faces 1.
#define BY_FACING_AT(off) ((off) + (rd8(c->r[14] + 187) != 0 ? 4u : 0u))

// 06091BC8 (canonical): the attack decisions of control task R4 against the nearest opponent. R14 =
// the actor, R13 = the opponent, R12 = |dx|, R11 = |dy|, R10 = |dz|, R9 = 1; the stack word holds the
// direction toward the opponent. After the decision chance: the press of action 52, the casts' slot 8
// while in modes 36 to 38, then in the same depth lane the ladders of both standing, the actor standing
// under a flying opponent, the actor above and both flying below the opponent (a ladder whose tests all
// fail passes on to the next), in another lane the far commands. Each outcome ends the decisions.
SH2_BODY(eng_06091BC8, vs::F_06091BC8)
void eng_06091BC8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    bool hit = false;
    push_saves(c, D);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[9] = 1;
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_06070050), img(m, 0x06091BDCu));
    if ((c->r[0] & 0xFFu) == 0) goto done;
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, k0::F_0601BBBC, img(m, 0x06091BEAu));
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
    GCALL(c, k0::F_0601BBBC, img(m, 0x06091BF6u));
    c->r[11] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, img(m, 0x06091C02u));
    c->r[10] = c->r[0];
    wr16(c->r[15], (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u);
    if (rd8(c->r[14] + act::ACTION) == 52) wr16(c->r[14] + act::PRESSED, 2);
    c->r[2] = rd8(c->r[14] + act::MOTION);
    if (c->r[2] >= 36 && c->r[2] <= 38) COMMAND(322, 0x1000, turn);
    {
#define A_STANDS (rd32(c->r[14] + act::HEIGHT) == rd32(c->r[14] + act::FLOOR))
#define N_STANDS (rd32(c->r[13] + act::HEIGHT) == rd32(c->r[13] + act::FLOOR))
#define A_FLIES  ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::FLOOR))
#define N_FLIES  ((int32_t)rd32(c->r[13] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::FLOOR))
        if (c->r[10] > 0x100000u) goto other_lane;
        if (A_STANDS && N_STANDS) {
            if (PAD_UDX_R12 > 0x800000u && PAD_UDX_R12 <= 0x9FFFFFu) {
                DRAW_HITS(15, img(m, 0x06091C5Au));
                if (hit) {
                    wr16(c->r[14] + act::HELD, PAD_DIR16_SP0 | 0x10u);
                    goto done;
                }
            }
            DRAW_HITS(1, img(m, 0x06091C74u));
            if (!hit) {  // the coin is set
                if (PAD_UDX_R12 < 0x600000u) {
                    if (actf::gauge(c->r[14]) > 64) {
                        DRAW_HITS(15, img(m, 0x06091C92u));
                        if (hit) COMMAND(BY_FACING_AT(354), 0x1000, done);
                    }
                    if (PAD_UDX_R12 < 0x300000u) GPAD_PRESS_THEN(c, PAD_DIR16_SP0, 4, turn);
                    if (PAD_UDX_R12 < 0x400000u) GPAD_PRESS_THEN(c, 0, 1, turn);
                    if (PAD_UDX_R12 < 0x500000u) GPAD_PRESS_THEN(c, 0, 4, turn);
                    DRAW_HITS(15, img(m, 0x06091CE4u));
                    if (hit) COMMAND(BY_FACING_AT(346), 4, done);
                }
                if (PAD_UDX_R12 <= 0x7FFFFFu)
                    GPAD_PRESS_THEN(c, PAD_DIR16_SP0, 4, turn);  // also after a missed draw below 96 pixels
                if (PAD_UDX_R12 < 0x1800000u && actf::gauge(c->r[14]) > 16) {
                    DRAW_HITS(15, img(m, 0x06091D20u));
                    if (hit) COMMAND(BY_FACING_AT(346), 0x1000, done);
                }
            } else if (PAD_UDX_R12 <= 0x5FFFFFu) {
                DRAW_HITS(63, img(m, 0x06091D3Eu));
                if (hit) COMMAND(334, 0, turn);
                if (PAD_UDX_R12 < 0x500000u) GPAD_PRESS_THEN(c, 0x20, 1, turn);
                GPAD_PRESS_THEN(c, 0x20, 4, turn);
            }
        }
        if (A_STANDS && N_FLIES) {
            if (PAD_UDX_R12 < 0x600000u && PAD_UDY_R11 < 0x800000u && actf::gauge(c->r[14]) > 32) {
                DRAW_HITS(15, img(m, 0x06091D80u));
                if (hit) COMMAND(322, 0x1000, turn);
            }
            if (PAD_UDX_R12 < 0x400000u) {
                if (PAD_UDY_R11 > 0xC00000u) COMMAND(330, 4, turn);
                if (PAD_UDY_R11 > 0x800000u) COMMAND(330, 1, turn);
                if (PAD_UDY_R11 > 0x5FFFFFu && PAD_UDY_R11 < 0x800000u) COMMAND(322, 4, turn);
                if (PAD_UDY_R11 <= 0x5FFFFFu) COMMAND(322, 1, turn);
            } else if (PAD_UDX_R12 < 0x800000u && PAD_UDY_R11 < 0x800000u) {
                COMMAND(322, 4, turn);
            }
        }
        if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::HEIGHT)) {
            if (PAD_UDX_R12 < 0x300000u) {
                if (PAD_UDY_R11 < 0x500000u) GPAD_PRESS_THEN(c, 0x20, 1, turn);
                if (PAD_UDY_R11 < 0x600000u) GPAD_PRESS_THEN(c, 0x20, 4, turn);
            } else if (PAD_UDX_R12 <= 0x5FFFFFu && PAD_UDY_R11 < 0x600000u) {
                GPAD_PRESS_THEN(c, 0x20, 4, turn);
            }
        }
        if (A_FLIES && N_FLIES &&
            (int32_t)rd32(c->r[13] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::HEIGHT)) {
            if (PAD_UDX_R12 < 0x400000u) {
                if (PAD_UDY_R11 > 0xC00000u) COMMAND(330, 4, turn);
                if (PAD_UDY_R11 > 0x800000u) COMMAND(330, 1, turn);
                if (PAD_UDX_R12 < 0x300000u && PAD_UDY_R11 < 0x500000u) GPAD_PRESS_THEN(c, 0, 1, turn);
                if (PAD_UDY_R11 <= 0x5FFFFFu) GPAD_PRESS_THEN(c, 0, 4, turn);
            } else if (PAD_UDX_R12 <= 0x5FFFFFu && PAD_UDY_R11 <= 0x5FFFFFu) {
                GPAD_PRESS_THEN(c, 0, 4, turn);
            }
        }
        goto done;
    other_lane:
        if (PAD_UDX_R12 < 0x800000u && actf::gauge(c->r[14]) > 16) {
            DRAW_HITS(15, img(m, 0x06091E3Au));
            if (hit) COMMAND(BY_FACING_AT(346), 0x1000, done);
        }
        if (PAD_UDX_R12 < 0x800000u && actf::gauge(c->r[14]) > 32) {
            DRAW_HITS(15, img(m, 0x06091E5Au));
            if (hit) COMMAND(322, 0x1000, turn);
        }
        if (PAD_UDX_R12 < 0x1000000u && actf::gauge(c->r[14]) > 32) {
            DRAW_HITS(15, img(m, 0x06091E7Au));
            if (hit) COMMAND(BY_FACING_AT(354), 0x1000, done);
        }
        if (PAD_UDX_R12 > 0x1000000u &&
            actf::gauge(c->r[14]) > (int32_t)rds16(c->r[14] + act::GAUGE_MAX) / 32 &&
            (int32_t)rds16(c->r[14] + act::POINTS) < (int32_t)rds16(c->r[14] + act::POINTS_MAX))
            COMMAND(330, 0x1000, turn);
        goto done;
#undef A_STANDS
#undef N_STANDS
#undef A_FLIES
#undef N_FLIES
    }
turn:
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, img(m, vs::F_0606FFF6), img(m, 0x06091EC6u));
done:
    c->r[15] += 4;
    pop_saves(c, D);
    RTS(c);
}

#undef DRAW_HITS
#undef COMMAND
#undef BY_FACING_AT
