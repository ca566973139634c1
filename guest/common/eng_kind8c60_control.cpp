// Fighter kind 8C60 played by the computer: the attack decisions its controller runs against the
// nearest opponent (the controller itself is the front routine of eng_fighter_fronts.cpp). They write
// the fighter's pad words (+418 held, +420 newly pressed, +422 the third) and the done flags of its
// recogniser slots (+290 + 4 * slot) by distance bands, the gauge and rolls of the kernel's random
// numbers, and turn the fighter toward the opponent after most presses.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &D = eng::SAVES_06091BC8;  // R14 .. R8, PR; the direction below them

}  // namespace

// R14 = own, R12 = the opponent, R11 = |dx|, R8 = |dy|, R13 = 1, R9 = 128.0, R10 = the turn routine.
#define DX              ((int32_t)c->r[11])
#define DY              ((int32_t)c->r[8])
#define R9S             ((int32_t)c->r[9])
#define AIM             rd32(c->r[15])
#define GAUGE           ((int32_t)rds16(c->r[14] + act::GAUGE))
#define OWN_X           ((int32_t)rd32(c->r[14] + act::X))
#define OPP_X           ((int32_t)rd32(c->r[12] + act::X))
#define OWN_Y           ((int32_t)rd32(c->r[14] + act::HEIGHT))
#define OPP_Y           ((int32_t)rd32(c->r[12] + act::HEIGHT))
#define OWN_FL          ((int32_t)rd32(c->r[14] + act::FLOOR))
#define OPP_FL          ((int32_t)rd32(c->r[12] + act::FLOOR))
#define FLAG(slot)      (290u + 4u * (slot))
#define BY_FACING(a, b) (rd8(c->r[14] + act::FACING) == 0 ? FLAG(a) : FLAG(b))
// A roll: R0 = |random & mask|, 0 on success.
#define ROLL(mask, ret)                                                                                      \
    GRANDOM(c, (ret));                                                                                       \
    GABS(c, c->r[0] & (mask), (ret) + 6u)
// held h, newly pressed p, then the turn and the end.
#define PRESS(h, p)                                                                                          \
    do {                                                                                                     \
        wr16(c->r[14] + act::HELD, (h));                                                                     \
        wr16(c->r[14] + act::PRESSED, (p));                                                                  \
        goto turn;                                                                                           \
    } while (0)
// the done flag at `flag` and the third pad word v, then `then`.
#define MARK(flag, v, then)                                                                                  \
    do {                                                                                                     \
        wr8(c->r[14] + (flag), c->r[13]);                                                                    \
        wr16(c->r[14] + act::CHANGED, (v));                                                                  \
        goto then;                                                                                           \
    } while (0)

// 0609AE98 (the push chain 0609AEA0, 0609AEA2, 0609AEAA) and its inner entries: the attack decisions
// of controller R4. After the chance test and the distances: in another depth lane slot 8 by the
// gauge; in the same lane, either off its floor, the ground step; both on the floor the mid-band jump,
// then by the parity of a draw the odd ladder (presses, slots 14/15, the far band's slots 14/15 and
// 16/17) or the even one (slots 20/21, the low presses, the far step). The far step tries slots 10/11,
// 8 and 9 by distance and gauge; the ground step the opponent in the air; the height step own above
// the opponent (presses, slots 14/15) or both in the air. Every ending leaves through the epilogue.
SH2_BODY(eng_0609AE98, eng::F_0609AE98, eng::F_0609AEA0, eng::F_0609AEA2, eng::F_0609AEAA, eng::F_0609AEC4,
         eng::F_0609AECA, eng::F_0609AED0, eng::F_0609AEF2, eng::F_0609AEFE, eng::F_0609AF00, eng::F_0609AF38,
         eng::F_0609AF56, eng::F_0609AF7A, eng::F_0609AF82, eng::F_0609AFC4, eng::F_0609AFDC, eng::F_0609AFF8,
         eng::F_0609B004, eng::F_0609B010, eng::F_0609B014, eng::F_0609B024, eng::F_0609B034, eng::F_0609B036,
         eng::F_0609B03E, eng::F_0609B0D4, eng::F_0609B0DE, eng::F_0609B0E6, eng::F_0609B0F4, eng::F_0609B102,
         eng::F_0609B104, eng::F_0609B122, eng::F_0609B134, eng::F_0609B136, eng::F_0609B148, eng::F_0609B154)
void eng_0609AE98(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    int pushed = 0;
    if (entry == eng::F_0609AEA0)
        pushed = 4;
    else if (entry == eng::F_0609AEA2)
        pushed = 5;
    else if (entry == eng::F_0609AEAA)
        goto frame_built;
    else if (entry == eng::F_0609AEC4)
        goto dx_call;
    else if (entry == eng::F_0609AECA)
        goto dx_kept;
    else if (entry == eng::F_0609AED0)
        goto dy_call;
    else if (entry == eng::F_0609AEF2 || entry == eng::F_0609AF00)
        goto done;
    else if (entry == eng::F_0609AEFE)
        goto far_lane_gauge;
    else if (entry == eng::F_0609AF38)
        goto aim_away;
    else if (entry == eng::F_0609AF56)
        goto opp_floor_test;
    else if (entry == eng::F_0609AF7A)
        goto mid_jump;
    else if (entry == eng::F_0609AF82)
        goto word_end;
    else if (entry == eng::F_0609AFC4)
        goto parity;
    else if (entry == eng::F_0609AFDC)
        goto pressed_turn;
    else if (entry == eng::F_0609AFF8)
        goto odd_64;
    else if (entry == eng::F_0609B004)
        goto press_r1_r2;
    else if (entry == eng::F_0609B010)
        goto odd_96;
    else if (entry == eng::F_0609B014)
        goto odd_aim_1;
    else if (entry == eng::F_0609B024)
        goto odd_192;
    else if (entry == eng::F_0609B034)
        goto odd_roll_and;
    else if (entry == eng::F_0609B036)
        goto odd_roll_test;
    else if (entry == eng::F_0609B03E)
        goto odd_mark;
    else if (entry == eng::F_0609B0D4)
        goto far_gauge;
    else if (entry == eng::F_0609B0DE)
        goto far_draw;
    else if (entry == eng::F_0609B0E6)
        goto far_abs;
    else if (entry == eng::F_0609B0F4)
        goto far_pair;
    else if (entry == eng::F_0609B102)
        goto far_flag;
    else if (entry == eng::F_0609B104)
        goto far_word;
    else if (entry == eng::F_0609B122)
        goto even_test;
    else if (entry == eng::F_0609B134)
        goto even_flag;
    else if (entry == eng::F_0609B136)
        goto even_word;
    else if (entry == eng::F_0609B148)
        goto low_1;
    else if (entry == eng::F_0609B154)
        goto even_80;
    push_saves(c, D, pushed);
    c->r[3] = img(m, eng::F_06070050);
frame_built:
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[12] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x0609AEB6u));
    if ((c->r[0] & 0xFFu) == 0) goto done;
    c->r[0] = act::X;
    c->r[13] = k0::F_0601BBBC;
    c->r[3] = rd32(c->r[12] + c->r[0]);
dx_call:
    c->r[4] = rd32(c->r[14] + c->r[0]) - c->r[3];
    GCALL(c, c->r[13], img(m, 0x0609AECAu));
dx_kept:
    c->r[11] = c->r[0];
    c->r[0] = act::HEIGHT;
    c->r[3] = rd32(c->r[12] + c->r[0]);
dy_call:
    c->r[4] = rd32(c->r[14] + c->r[0]) - c->r[3];
    GCALL(c, c->r[13], img(m, 0x0609AED6u));
    c->r[8] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[12] + act::DEPTH);
    GCALL(c, c->r[13], img(m, 0x0609AEE2u));
    c->r[13] = 1;
    if ((int32_t)c->r[0] > 0x100000) {
        if (DX >= 0x1000000) goto done;
        c->t = GAUGE > 128;
    far_lane_gauge:
        if (c->t) {
            ROLL(15u, img(m, 0x0609AF06u));
            if (c->r[0] == 0) MARK(FLAG(8), 0x1000, done);
        }
        goto done;
    }
    if (OWN_X < OPP_X) {
        wr32(c->r[15], 0x80);
    } else {
    aim_away:
        wr32(c->r[15], 0x40);
    }
    c->r[9] = 0x800000;
    c->r[10] = img(m, eng::F_0606FFF6);
    if (OWN_Y != OWN_FL) goto ground_step_own;
    c->r[0] = act::HEIGHT;
    c->r[3] = rd32(c->r[12] + act::FLOOR);
opp_floor_test:
    if (rd32(c->r[12] + c->r[0]) != c->r[3]) goto ground_step_own;
    if (DX > R9S && DX < 0xA00000) {
        ROLL(15u, img(m, 0x0609AF6Eu));
        if (c->r[0] == 0) {
            c->r[2] = rd32(c->r[14] + act::X);
            c->r[3] = rd32(c->r[12] + act::X);
        mid_jump:
            c->r[3] = (int32_t)c->r[2] < (int32_t)c->r[3] ? 0x90u : 0x50u;
            c->r[0] = act::HELD;
        word_end:
            wr16(c->r[14] + c->r[0], c->r[3]);
            goto done;
        }
    }
    GRANDOM(c, img(m, 0x0609AFC4u));
parity:
    if ((c->r[0] & 1u) == 0) goto even;
    if (DX < 0x380000) {
        wr16(c->r[14] + act::HELD, AIM);
        c->r[0] = act::HELD;
        c->r[2] = 4;
    pressed_turn:
        wr16(c->r[14] + c->r[0] + 2u, c->r[2]);
        goto turn;
    }
odd_64:
    if (DX < 0x400000) {
        c->r[1] = 0;
        c->r[2] = 1;
        goto press_r1_r2;
    }
    if (DX < 0x500000) {
        c->r[1] = 0;
        c->r[2] = 4;
    press_r1_r2:
        c->r[0] = act::HELD;
        wr16(c->r[14] + c->r[0], c->r[1]);
        wr16(c->r[14] + act::PRESSED, c->r[2]);
        goto turn;
    }
    c->r[3] = 0x600000;
odd_96:
    if (DX < (int32_t)c->r[3]) {
    odd_aim_1:
        PRESS(AIM, 1);
    }
    c->r[3] = 0xC00000;
odd_192:
    if (DX >= (int32_t)c->r[3]) goto far_band;
    GRANDOM(c, img(m, 0x0609B02Eu));
    c->r[4] = 15;
odd_roll_and:
    c->r[4] &= c->r[0];
    GABS(c, c->r[4], img(m, 0x0609B03Au));
odd_roll_test:
    if (c->r[0] == 0) {
        c->r[1] = rd8(c->r[14] + act::FACING);
    odd_mark:
        wr8(c->r[14] + (c->r[1] == 0 ? FLAG(14) : FLAG(15)), c->r[13]);
        wr16(c->r[14] + act::CHANGED, 1);
        goto done;
    }
    if (DX < R9S) PRESS(AIM, 4);
far_band:
    if (DX < 0x1000000) {
        ROLL(15u, img(m, 0x0609B0B0u));
        if (c->r[0] == 0) MARK(BY_FACING(14, 15), 4, done);
    }
    if (DX >= 0x2000000) goto ground_step_own;
    c->r[3] = 64;
    c->r[1] = (uint32_t)GAUGE;
far_gauge:
    if ((int32_t)c->r[1] <= (int32_t)c->r[3]) goto ground_step_own;
    c->r[1] = k0::F_06012336;
far_draw:
    GCALL(c, c->r[1], img(m, 0x0609B0E2u));
    c->r[3] = k0::F_0601BBBC;
    c->r[4] = 15;
far_abs:
    c->r[4] &= c->r[0];
    GCALL(c, c->r[3], img(m, 0x0609B0EEu));
    if (c->r[0] != 0) goto ground_step_own;
    c->r[0] = act::FACING;
far_pair:
    c->r[1] = rd8(c->r[14] + c->r[0]);
    c->r[0] = c->r[1] != 0 ? FLAG(17) : FLAG(16);
far_flag:
    wr8(c->r[14] + c->r[0], c->r[13]);
far_word:
    wr16(c->r[14] + act::CHANGED, 0x1000);
    goto done;
even:
    if (DX < 0x400000) {
        ROLL(7u, img(m, 0x0609B116u));
        c->t = c->r[0] == 0;
    even_test:
        if (c->t) {
            c->r[0] = BY_FACING(20, 21);
        even_flag:
            wr8(c->r[14] + c->r[0], c->r[13]);
        even_word:
            wr16(c->r[14] + act::CHANGED, 4);
            goto done;
        }
        if (DX < 0x380000) {
            c->r[1] = 0x20;
        low_1:
            wr16(c->r[14] + act::HELD, c->r[1]);
            wr16(c->r[14] + act::PRESSED, c->r[13]);
            goto turn;
        }
        PRESS(0x20, 4);
    }
    c->r[3] = 0x500000;
even_80:
    if (DX < (int32_t)c->r[3]) {
        wr16(c->r[14] + act::HELD, 0x20);
        c->r[2] = 4;
        wr16(c->r[14] + act::PRESSED, c->r[2]);
        goto turn;
    }
    // The far step: slots 10/11 by the side, 8 and 9 by distance and gauge.
    if (DX < R9S) {
        ROLL(15u, img(m, 0x0609B170u));
        if (c->r[0] == 0) {
            wr8(c->r[14] + (OWN_X < OPP_X ? FLAG(10) : FLAG(11)), c->r[13]);
            c->r[3] = 0;
            wr16(c->r[14] + act::CHANGED, c->r[3]);
            goto done;
        }
    }
    if (DX < 0x1800000 && GAUGE > 64) {
        ROLL(15u, img(m, 0x0609B1D6u));
        if (c->r[0] == 0) MARK(FLAG(8), 0x1000, turn);
    }
    if (DX < 0x2000000 && GAUGE > 64) {
        ROLL(15u, img(m, 0x0609B20Cu));
        if (c->r[0] == 0) MARK(FLAG(9), 0x1000, turn);
    }
ground_step_own:
    c->r[0] = act::FLOOR;
    c->r[3] = rd32(c->r[14] + c->r[0]);
    // The ground step: own on its floor, the opponent in the air.
    c->r[0] = act::HEIGHT;
    if (rd32(c->r[14] + c->r[0]) == c->r[3] && OPP_Y < OPP_FL) {
        if (DX < 0x200000 && GAUGE > 64) {
            ROLL(15u, img(m, 0x0609B254u));
            if (c->r[0] == 0) MARK(FLAG(9), 0x1000, turn);
        }
        if (DX < 0x400000 && DY < 0x600000) MARK(FLAG(8), 1, turn);
        if (DX < R9S && DY < R9S) MARK(FLAG(8), 4, turn);
    }
    // The height step: own above the opponent, else both in the air with own lower.
    if (OWN_Y < OPP_Y) {
        if (DX < 0x300000 && DY < 0x500000) PRESS(0x20, 1);
        if (DX < 0x600000 && DY < 0x600000) PRESS(0x20, 4);
        if (DX < R9S && DY < R9S) {
            ROLL(15u, img(m, 0x0609B30Cu));
            if (c->r[0] == 0) MARK(BY_FACING(14, 15), c->r[13], done);
        }
        if (DX > R9S && DY > R9S) {
            ROLL(15u, img(m, 0x0609B342u));
            if (c->r[0] == 0) MARK(BY_FACING(14, 15), 4, done);
        }
    }
    if (!(OWN_Y < OWN_FL && OPP_Y < OPP_FL && OWN_Y > OPP_Y)) goto done;
    if (DX < 0x300000 && DY < 0x500000) PRESS(0, 1);
    if (DX < 0x600000 && DY < 0x600000) PRESS(0, 4);
    if (DX < R9S && DY < R9S) {
        ROLL(15u, img(m, 0x0609B3F2u));
        if (c->r[0] == 0) MARK(BY_FACING(14, 15), c->r[13], done);
    } else if (DX > R9S && DY > R9S) {
        ROLL(15u, img(m, 0x0609B424u));
        if (c->r[0] == 0) MARK(BY_FACING(14, 15), 4, done);
    }
    goto done;
turn:
    c->r[5] = c->r[12];
    c->r[4] = c->r[14];
    GCALL(c, c->r[10], img(m, 0x0609B3E2u));
done:
    c->r[15] += 4;
    pop_saves(c, D);
    RTS(c);
}
