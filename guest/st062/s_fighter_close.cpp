// The fighter kind's close-range input choice: from the distances to the nearest opponent, whether each
// stands on its floor, random numbers and the difficulty, it writes the fighter's held and newly
// pressed pad words (or only the held word, or nothing), then lets GAME.BIN turn the fighter toward the
// opponent when it faces away. Its exit is the other stage's (aliased).
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st062/st062.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609C3CC, st021_060A265E)

namespace {

constexpr uint32_t MAX_DEPTH = 0x00100000u;  // 16.0

}  // namespace

// The choice from its start and from the chance draw of the nearest band at difficulty 1 (0609C24C:
// R1 = the random routine). R8 = 1, R9 = 4, R10 = dy, R11 = 0606EEFE, R12 = dx, R13 = the opponent,
// R14 = the fighter; the locals [R15] = toward | 0x20, [R15 + 4] = toward (0x40: the opponent at the
// fighter's X or below it, 0x80: above it).
SH2_INNER(st062_close_range, st062::F_0609C0BC, st062::F_0609C24C)
void st062_close_range(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st062::SAVES_0609C0BC;
    uint32_t h, p;  // the pad words, set just before the output
    if (entry == st062::F_0609C24C) goto band_b_draw;
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[8] = 1;
    c->r[9] = 4;
    c->r[11] = game::F_0606EEFE;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609C0D6u);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x0609C0E8u);
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
    GCALL(c, k0::F_0601BBBC, 0x0609C0F4u);
    c->r[10] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, 0x0609C100u);
    if ((int32_t)c->r[0] > (int32_t)MAX_DEPTH) goto leave;
    if ((int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[13] + act::X)) {
        wr32(c->r[15], 0x60);
        wr32(c->r[15] + 4, 0x40);
    } else {
        wr32(c->r[15], 0xA0);
        wr32(c->r[15] + 4, 0x80);
    }
    if (!stage_on_floor(c->r[14]) || !stage_on_floor(c->r[13])) goto h_cases;
    if ((int32_t)c->r[12] > 0x00800000 && stage_below(c->r[12], 0x00A00000u)) {
        GCALL(c, k0::F_06012336, 0x0609C150u);
        if ((c->r[0] & 0xFu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15] + 4) + 0x10u);
            goto leave;
        }
    }
    GCALL(c, k0::F_06012336, 0x0609C16Cu);
    if ((c->r[0] & 1u) != 0) {
        if (stage_below(c->r[12], 0x00200000u)) {
            h = 0, p = c->r[8];
            goto out;
        }
        if (stage_below(c->r[12], 0x00300000u)) {
            h = 0, p = c->r[9];
            goto out;
        }
        if (stage_below(c->r[12], 0x00400000u)) {
            h = rd32(c->r[15] + 4), p = c->r[8];
            goto out;
        }
        if (!stage_below(c->r[12], 0x00500000u)) goto h_cases;
        h = rd32(c->r[15] + 4), p = c->r[9];
        goto out;
    }
    if (stage_below(c->r[12], 0x00200000u)) {
        h = 0x20, p = c->r[8];
        goto out;
    }
    if (stage_below(c->r[12], 0x00300000u)) {  // band B
        if (rds8(k0::DIFFICULTY) == 1) {
            c->r[1] = k0::F_06012336;
            goto band_b_draw;
        }
        if (rds8(k0::DIFFICULTY) == 2) goto out_toward_low_1;
    }
    goto band_c;
band_b_draw:
    GCALL(c, c->r[1], 0x0609C250u);
    if ((c->r[0] & 0xFu) == 0) goto out_toward_low_1;
band_c:
    if (stage_below(c->r[12], 0x00400000u)) {
        if (rds8(k0::DIFFICULTY) == 1) {
            GCALL(c, k0::F_06012336, 0x0609C27Au);
            if ((c->r[0] & 0xFu) == 0) goto out_low_4;
        }
        if (rds8(k0::DIFFICULTY) == 2) goto out_low_4;
    }
    if (stage_below(c->r[12], 0x00500000u)) {  // band D
        if (rds8(k0::DIFFICULTY) == 1) {
            GCALL(c, k0::F_06012336, 0x0609C2A6u);
            if ((c->r[0] & 0xFu) == 0) goto out_toward_low_4;
        }
        if (rds8(k0::DIFFICULTY) == 2) goto out_toward_low_4;
    }

h_cases:
    if (stage_on_floor(c->r[14]) && stage_in_air(c->r[13])) {
        if (stage_below(c->r[12], 0x00200000u)) {
            if (stage_below(c->r[10], 0x00600000u)) goto out_toward_low_1;
            if (stage_below(c->r[10], 0x00800000u)) {
                h = 0, p = c->r[9];
                goto out;
            }
        } else if (stage_below(c->r[12], 0x00400000u) && stage_below(c->r[10], 0x00800000u)) {
            h = 0, p = c->r[9];
            goto out;
        }
        if (stage_below(c->r[12], 0x00600000u) && (int32_t)c->r[10] > 0x00600000) goto out_low_4;
    }
    if (stage_close_heights(c->r[14], c->r[13], c->r[12], c->r[10], &h, &p)) goto out;
    goto leave;

out_toward_low_1:
    h = rd32(c->r[15]), p = c->r[8];
    goto out;
out_low_4:
    h = 0x20, p = c->r[9];
    goto out;
out_toward_low_4:
    h = rd32(c->r[15]), p = c->r[9];
out:
    wr16(c->r[14] + act::HELD, h);
    wr16(c->r[14] + act::PRESSED, p);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[11], st062::F_0609C3CC);
leave:
    c->r[15] += 8;
    pop_saves(c, S);
    RTS(c);
}
