// Fighter kind 8C60 played by the computer: the attack decisions its controller runs against the
// nearest opponent (the controller itself is the front routine of eng_fighter_fronts.cpp). They write
// the fighter's pad words (+418 held, +420 newly pressed, +422 the third) and the done flags of its
// recogniser slots (+290 + 4 * slot) by distance bands, the gauge and rolls of the kernel's random
// numbers, and turn the fighter toward the opponent after most presses.
#include "guest/common/actor_fields.h"
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_pad.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The order here must mirror the pops at the end of eng_0609AE98: PR is pushed last and comes off
// first, right after the direction word. Changing one side alone would load registers from the
// wrong stack words.
const sh2_saves &D = vs::SAVES_06091BC8;  // R14 .. R8, PR; the direction below them

}  // namespace

// R14 = own, R12 = the opponent, R11 = |dx|, R8 = |dy|, R13 = 1, R9 = 128.0, R10 = the turn routine.
#define R9S                  ((int32_t)c->r[9])
// The offsets are relied on as numbers further down: FLAG(8) is 322 and FLAG(9) is 326, and later
// steps add 100 and 96 to them to land on +422. A change of base or stride has to be carried into
// those additions.
#define FLAG(slot)           (290u + 4u * (slot))
// Facing 0 takes the first slot and every other value the second, so the lower slot number goes
// first in the call.
#define BY_FACING_SLOT(a, b) (rd8(c->r[14] + act::FACING) == 0 ? FLAG(a) : FLAG(b))
// the done flag at `flag` and the third pad word v, then `then`.
#define MARK_THEN(flag, v, then)                                                                             \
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
// 0609B3DC is the shared turn and end (R5 = R12, the call through R10 with R4 = R14 returning at
// 0609B3E2, the epilogue). 0609B326, inside the slot 14/15 mark of the wide test (no call, the flag and
// the changed word stored from the facing), marks from 0609B320 again with R0 the facing's offset.
SH2_BODY(eng_0609AE98, vs::F_0609AE98, vs::F_0609AEA0, vs::F_0609AEA2, vs::F_0609AEAA, vs::F_0609AEC4,
         vs::F_0609AECA, vs::F_0609AED0, vs::F_0609AEF2, vs::F_0609AEFE, vs::F_0609AF00, vs::F_0609AF38,
         vs::F_0609AF56, vs::F_0609AF7A, vs::F_0609AF82, vs::F_0609AFC4, vs::F_0609AFDC, vs::F_0609AFF8,
         vs::F_0609B004, vs::F_0609B010, vs::F_0609B014, vs::F_0609B024, vs::F_0609B034, vs::F_0609B036,
         vs::F_0609B03E, vs::F_0609B0D4, vs::F_0609B0DE, vs::F_0609B0E6, vs::F_0609B0F4, vs::F_0609B102,
         vs::F_0609B104, vs::F_0609B122, vs::F_0609B134, vs::F_0609B136, vs::F_0609B148, vs::F_0609B154,
         vs::F_0609B160, vs::F_0609B168, vs::F_0609B17A, vs::F_0609B1C2, vs::F_0609B1E0, vs::F_0609B1E8,
         vs::F_0609B1F4, vs::F_0609B1FC, vs::F_0609B200, vs::F_0609B214, vs::F_0609B216, vs::F_0609B220,
         vs::F_0609B22C, vs::F_0609B24E, vs::F_0609B252, vs::F_0609B25C, vs::F_0609B280, vs::F_0609B2B6,
         vs::F_0609B2B8, vs::F_0609B2BC, vs::F_0609B2D0, vs::F_0609B2D2, vs::F_0609B2DE, vs::F_0609B2E4,
         vs::F_0609B2F2, vs::F_0609B2F6, vs::F_0609B30C, vs::F_0609B310, vs::F_0609B320, vs::F_0609B33C,
         vs::F_0609B342, vs::F_0609B34C, vs::F_0609B354, vs::F_0609B38E, vs::F_0609B394, vs::F_0609B398,
         vs::F_0609B39E, vs::F_0609B3A2, vs::F_0609B3A6, vs::F_0609B3B4, vs::F_0609B3C6, vs::F_0609B3CE,
         vs::F_0609B3E6, vs::F_0609B3F8, vs::F_0609B404, vs::F_0609B40E, vs::F_0609B410, vs::F_0609B412,
         vs::F_0609B41C, vs::F_0609B424, vs::F_0609B430, vs::F_0609B438, vs::F_0609B44A, vs::F_0609B450,
         vs::F_0609B454, vs::F_0609B456, vs::F_0609B326, vs::F_0609B3DC)
void eng_0609AE98(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // Counts the saves already on the stack when control enters inside the push chain. At two
    // bytes an instruction, 0609AEA0 lies four pushes past 0609AE98 and 0609AEA2 five, hence 4 and
    // 5; the plain entry leaves it 0.
    int pushed = 0;
    // The chain maps an inner address to the label where that code resumes. An inner entry skips
    // the set-up above its label, so the stack frame and the registers the label reads must
    // already hold what the full path would have left there. A new entry needs both a branch here
    // and a place in the SH2_BODY list, since an address without a branch runs as a full start.
    if (entry == vs::F_0609AEA0)
        pushed = 4;
    else if (entry == vs::F_0609AEA2)
        pushed = 5;
    else if (entry == vs::F_0609AEAA)
        goto frame_built;
    else if (entry == vs::F_0609AEC4)
        goto dx_call;
    else if (entry == vs::F_0609AECA)
        goto dx_kept;
    else if (entry == vs::F_0609AED0)
        goto dy_call;
    else if (entry == vs::F_0609AEF2 || entry == vs::F_0609AF00)
        goto done;
    else if (entry == vs::F_0609AEFE)
        goto far_lane_gauge;
    else if (entry == vs::F_0609AF38)
        goto aim_away;
    else if (entry == vs::F_0609AF56)
        goto opp_floor_test;
    else if (entry == vs::F_0609AF7A)
        goto mid_jump;
    else if (entry == vs::F_0609AF82)
        goto word_end;
    else if (entry == vs::F_0609AFC4)
        goto parity;
    else if (entry == vs::F_0609AFDC)
        goto pressed_turn;
    else if (entry == vs::F_0609AFF8)
        goto odd_64;
    else if (entry == vs::F_0609B004)
        goto press_r1_r2;
    else if (entry == vs::F_0609B010)
        goto odd_96;
    else if (entry == vs::F_0609B014)
        goto odd_aim_1;
    else if (entry == vs::F_0609B024)
        goto odd_192;
    else if (entry == vs::F_0609B034)
        goto odd_roll_and;
    else if (entry == vs::F_0609B036)
        goto odd_roll_test;
    else if (entry == vs::F_0609B03E)
        goto odd_mark;
    else if (entry == vs::F_0609B0D4)
        goto far_gauge;
    else if (entry == vs::F_0609B0DE)
        goto far_draw;
    else if (entry == vs::F_0609B0E6)
        goto far_abs;
    else if (entry == vs::F_0609B0F4)
        goto far_pair;
    else if (entry == vs::F_0609B102)
        goto far_flag;
    else if (entry == vs::F_0609B104)
        goto far_word;
    else if (entry == vs::F_0609B122)
        goto even_test;
    else if (entry == vs::F_0609B134)
        goto even_flag;
    else if (entry == vs::F_0609B136)
        goto even_word;
    else if (entry == vs::F_0609B148)
        goto low_1;
    else if (entry == vs::F_0609B154)
        goto even_80;
    else if (entry == vs::F_0609B160)
        goto b160;
    else if (entry == vs::F_0609B168)
        goto b168;
    else if (entry == vs::F_0609B17A)
        goto b17A;
    else if (entry == vs::F_0609B1C2)
        goto b1C2;
    else if (entry == vs::F_0609B1E0)
        goto b1E0;
    else if (entry == vs::F_0609B1E8)
        goto b1E8;
    else if (entry == vs::F_0609B1F4)
        goto turn;
    else if (entry == vs::F_0609B1FC)
        goto b1FC;
    else if (entry == vs::F_0609B200)
        goto b200;
    else if (entry == vs::F_0609B214)
        goto b214;
    else if (entry == vs::F_0609B216)
        goto b216;
    else if (entry == vs::F_0609B220)
        goto b220;
    else if (entry == vs::F_0609B22C)
        goto b22C;
    else if (entry == vs::F_0609B24E)
        goto b24E;
    else if (entry == vs::F_0609B252)
        goto b252;
    else if (entry == vs::F_0609B25C)
        goto b25C;
    else if (entry == vs::F_0609B280)
        goto b280;
    else if (entry == vs::F_0609B2B6)
        goto b2B6;
    else if (entry == vs::F_0609B2B8)
        goto b2B8;
    else if (entry == vs::F_0609B2BC)
        goto b2BC;
    else if (entry == vs::F_0609B2D0)
        goto b2D0;
    else if (entry == vs::F_0609B2D2)
        goto b2D2;
    else if (entry == vs::F_0609B2DE)
        goto b2DE;
    else if (entry == vs::F_0609B2E4)
        goto b2E4;
    else if (entry == vs::F_0609B2F2)
        goto b2F2;
    else if (entry == vs::F_0609B2F6)
        goto b2F6;
    else if (entry == vs::F_0609B30C)
        goto b30C;
    else if (entry == vs::F_0609B310)
        goto b310;
    else if (entry == vs::F_0609B320)
        goto b320;
    else if (entry == vs::F_0609B326) {
        c->r[0] = act::FACING;
        goto b320;
    } else if (entry == vs::F_0609B33C)
        goto b33C;
    else if (entry == vs::F_0609B342)
        goto b342;
    else if (entry == vs::F_0609B34C)
        goto b34C;
    else if (entry == vs::F_0609B354)
        goto b354;
    else if (entry == vs::F_0609B38E)
        goto b38E;
    else if (entry == vs::F_0609B394)
        goto b394;
    else if (entry == vs::F_0609B398)
        goto b398;
    else if (entry == vs::F_0609B39E)
        goto b39E;
    else if (entry == vs::F_0609B3A2)
        goto b3A2;
    else if (entry == vs::F_0609B3A6)
        goto b3A6;
    else if (entry == vs::F_0609B3B4)
        goto b3B4;
    else if (entry == vs::F_0609B3C6)
        goto b3C6;
    else if (entry == vs::F_0609B3CE)
        goto b3CE;
    else if (entry == vs::F_0609B3DC)
        goto turn;
    else if (entry == vs::F_0609B3E6)
        goto b3E6;
    else if (entry == vs::F_0609B3F8)
        goto b3F8;
    else if (entry == vs::F_0609B404)
        goto b404;
    else if (entry == vs::F_0609B40E)
        goto b40E;
    else if (entry == vs::F_0609B410)
        goto b410;
    else if (entry == vs::F_0609B412)
        goto b412;
    else if (entry == vs::F_0609B41C)
        goto b41C;
    else if (entry == vs::F_0609B424)
        goto b424;
    else if (entry == vs::F_0609B430)
        goto b430;
    else if (entry == vs::F_0609B438)
        goto b438;
    else if (entry == vs::F_0609B44A)
        goto done;
    else if (entry == vs::F_0609B450)
        goto b450;
    else if (entry == vs::F_0609B454)
        goto b454;
    else if (entry == vs::F_0609B456)
        goto b456;
    // Pushes what is left of the save list, so that the stack has the same shape at frame_built
    // whichever push entry was used.
    push_saves(c, D, pushed);
    // The chance test's address is loaded before the label, so an entry at frame_built must bring
    // it in R3.
    c->r[3] = img(m, vs::F_06070050);
frame_built:
    // Reserves one word under the saves for the horizontal direction bit. The epilogue drops it
    // again, so a jump to done from any point below this line leaves the stack balanced.
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[12] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    // The last argument is the guest return address of the call, shifted by the relocation m like
    // the callee's own address.
    GCALL(c, c->r[3], img(m, 0x0609AEB6u));
    // Only the low byte of the result counts. Zero ends the turn before any pad word or flag is
    // touched.
    if ((c->r[0] & 0xFFu) == 0) goto done;
    c->r[0] = act::X;
    // R13 holds the absolute value routine for the three distance calls and becomes the constant 1
    // only afterwards. Entries between here and that change need the routine's address in it.
    c->r[13] = k0::F_0601BBBC;
    c->r[3] = rd32(c->r[12] + c->r[0]);
dx_call:
    // The distance is the absolute value of own minus opponent, so the side is lost here and
    // compared again later where it matters. Own X 0x200000 against 0x500000 gives -0x300000 and
    // leaves 0x300000, which is 48.0 with 16 fraction bits.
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
    // From here on R13 is the value stored in done flags, and also the pad word 1 in several of
    // the presses.
    c->r[13] = 1;
    // A depth difference above 16.0 counts as another lane; exactly 16.0 is still the same lane.
    // In the other lane nothing happens from 256.0 sideways onward, and below that slot 8 needs a
    // gauge above 128 and a draw whose low four bits are zero, one masked value in sixteen.
    if ((int32_t)c->r[0] > 0x100000) {
        if (PAD_DX_R11 >= 0x1000000) goto done;
        c->t = actf::gauge(c->r[14]) > 128;
    far_lane_gauge:
        if (c->t) {
            GRANDOM_MASK_ABS(c, 15u, img(m, 0x0609AF06u), img(m, 0x0609AF0Cu));
            if (c->r[0] == 0) MARK_THEN(FLAG(8), 0x1000, done);
        }
        goto done;
    }
    // The stacked bit is 0x80 when own X is the smaller and 0x40 otherwise, equal X included. The
    // presses that use PAD_DIR_SP0 depend on this word, so it must be stored before the ladders.
    if (actf::x(c->r[14]) < actf::x(c->r[12])) {
        wr32(c->r[15], 0x80);
    } else {
    aim_away:
        wr32(c->r[15], 0x40);
    }
    // R9 and R10 stay fixed for the rest of the routine: the 128.0 comparisons read R9, and the
    // shared turn calls through R10.
    c->r[9] = 0x800000;
    c->r[10] = img(m, vs::F_0606FFF6);
    // Height equal to the floor means standing. When either fighter fails that test both ladders
    // are skipped, and the ground step sorts out who is in the air.
    if (actf::height(c->r[14]) != actf::floor(c->r[14])) goto ground_step_own;
    c->r[0] = act::HEIGHT;
    c->r[3] = rd32(c->r[12] + act::FLOOR);
opp_floor_test:
    if (rd32(c->r[12] + c->r[0]) != c->r[3]) goto ground_step_own;
    // Both ends are open: exactly 128.0 and exactly 160.0 skip the jump. A missed draw does not
    // end the turn but goes on to the parity draw.
    if (PAD_DX_R11 > R9S && PAD_DX_R11 < 0xA00000) {
        GRANDOM_MASK_ABS(c, 15u, img(m, 0x0609AF6Eu), img(m, 0x0609AF74u));
        if (c->r[0] == 0) {
            c->r[2] = rd32(c->r[14] + act::X);
            c->r[3] = rd32(c->r[12] + act::X);
        mid_jump:
            // The held word is the direction bit with 0x10 added: 0x80 becomes 0x90 and 0x40
            // becomes 0x50. Nothing is written to the newly pressed word, and the ending skips the
            // turn call.
            c->r[3] = (int32_t)c->r[2] < (int32_t)c->r[3] ? 0x90u : 0x50u;
            c->r[0] = act::HELD;
        word_end:
            wr16(c->r[14] + c->r[0], c->r[3]);
            goto done;
        }
    }
    GRANDOM(c, img(m, 0x0609AFC4u));
parity:
    // This is a fresh draw, and its lowest bit alone chooses the ladder.
    if ((c->r[0] & 1u) == 0) goto even;
    // The odd ladder runs from near to far, and each lower bound comes from the test before having
    // failed, so the order matters. At 0x3C0000 (60.0) the 56.0 test fails and the 64.0 test
    // passes, giving held 0 and pressed 1.
    if (PAD_DX_R11 < 0x380000) {
        wr16(c->r[14] + act::HELD, PAD_DIR_SP0);
        c->r[0] = act::HELD;
        c->r[2] = 4;
    pressed_turn:
        // R0 is still the held word's offset 418, so adding 2 reaches the newly pressed word at
        // 420.
        wr16(c->r[14] + c->r[0] + 2u, c->r[2]);
        goto turn;
    }
odd_64:
    if (PAD_DX_R11 < 0x400000) {
        c->r[1] = 0;
        c->r[2] = 1;
        goto press_r1_r2;
    }
    if (PAD_DX_R11 < 0x500000) {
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
    if (PAD_DX_R11 < (int32_t)c->r[3]) {
    odd_aim_1:
        GPAD_PRESS_THEN(c, PAD_DIR_SP0, 1, turn);
    }
    c->r[3] = 0xC00000;
odd_192:
    // Between 96.0 and 192.0 one roll in sixteen marks slot 14 or 15; from 192.0 on this roll is
    // skipped and the far band makes its own.
    if (PAD_DX_R11 >= (int32_t)c->r[3]) goto far_band;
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
    // After a missed roll, distances below 128.0 press with the direction held. From 128.0 up to
    // 192.0 control falls into the far band, which rolls again for the same two slots but with 4
    // in the third word instead of 1.
    if (PAD_DX_R11 < R9S) GPAD_PRESS_THEN(c, PAD_DIR_SP0, 4, turn);
far_band:
    if (PAD_DX_R11 < 0x1000000) {
        GRANDOM_MASK_ABS(c, 15u, img(m, 0x0609B0B0u), img(m, 0x0609B0B6u));
        if (c->r[0] == 0) MARK_THEN(BY_FACING_SLOT(14, 15), 4, done);
    }
    // Too far or too little gauge goes to the ground step. With both fighters standing at equal
    // heights, that route passes through the height test into the air step and ends without
    // writing anything.
    if (PAD_DX_R11 >= 0x2000000) goto ground_step_own;
    c->r[3] = 64;
    c->r[1] = (uint32_t)actf::gauge(c->r[14]);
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
    // Slots 16 and 17 need three things together: less than 512.0 sideways, a gauge above 64 and a
    // zero roll. The gauge is tested first, so a low gauge uses up no random number.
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
    // Below 64.0 the mask is 7, so the slot 20/21 mark comes up for one masked value in eight,
    // twice as often as the sixteenfold rolls elsewhere.
    if (PAD_DX_R11 < 0x400000) {
        GRANDOM_MASK_ABS(c, 7u, img(m, 0x0609B116u), img(m, 0x0609B11Cu));
        c->t = c->r[0] == 0;
    even_test:
        if (c->t) {
            c->r[0] = BY_FACING_SLOT(20, 21);
        even_flag:
            wr8(c->r[14] + c->r[0], c->r[13]);
        even_word:
            wr16(c->r[14] + act::CHANGED, 4);
            goto done;
        }
        // A missed roll still presses with 0x20 held: 1 below 56.0 and 4 from there up to 64.0.
        // Everything below 64.0 therefore ends inside this block.
        if (PAD_DX_R11 < 0x380000) {
            c->r[1] = 0x20;
        low_1:
            wr16(c->r[14] + act::HELD, c->r[1]);
            wr16(c->r[14] + act::PRESSED, c->r[13]);
            goto turn;
        }
        GPAD_PRESS_THEN(c, 0x20, 4, turn);
    }
    c->r[3] = 0x500000;
even_80:
    // Extends the same 0x20 and 4 press from 64.0 up to 80.0. Larger distances fall through into
    // the far step.
    if (PAD_DX_R11 < (int32_t)c->r[3]) {
        wr16(c->r[14] + act::HELD, 0x20);
        c->r[2] = 4;
    b160:
        wr16(c->r[14] + act::PRESSED, c->r[2]);
        goto turn;
    }
    // 0609B168, the far step: slots 10/11 by the side below 128.0, then 8 and 9 by distance and gauge.
b168:
    if (PAD_DX_R11 >= R9S) goto far_test;
    GRANDOM(c, img(m, 0x0609B170u));
    GABS(c, c->r[0] & 15u, img(m, 0x0609B17Au));
b17A:
    if (c->r[0] != 0) goto far_test;
    // The slot follows which side the opponent stands on, not the facing; equal X takes slot 11.
    // The third pad word is then set to 0, unlike the other marks, which store a nonzero value.
    wr8(c->r[14] + (actf::x(c->r[14]) < actf::x(c->r[12]) ? FLAG(10) : FLAG(11)), c->r[13]);
    c->r[3] = 0;
b1C2:
    wr16(c->r[14] + act::CHANGED, c->r[3]);
    goto done;
far_test:  // slot 8 below 384.0, else the 512.0 test
    // Distance and gauge are checked before the draw, so a failure of either goes to the slot 9
    // test without rolling.
    if (PAD_DX_R11 < 0x1800000 && actf::gauge(c->r[14]) > 64) {
        GRANDOM(c, img(m, 0x0609B1DEu));
        c->r[4] = 15;
        goto b1E0;
    }
    c->t = PAD_DX_R11 >= 0x2000000;
    goto b1FC;
b1E0:
    c->r[4] &= c->r[0];
    GCALL(c, k0::F_0601BBBC, img(m, 0x0609B1E6u));
    c->t = c->r[0] == 0;
b1E8:
    if (c->t) {
        wr8(c->r[14] + FLAG(8), c->r[13]);
        wr16(c->r[14] + act::CHANGED, 0x1000);
        // This slot 8 mark ends through the turn, whereas the same mark in the other depth lane
        // goes straight to the epilogue.
        goto turn;
    }
    // A missed slot 8 roll gives slot 9 a second, separate roll. Coming from far_test the distance
    // is already below 384.0, so the 512.0 limit cannot stop it here.
    c->t = PAD_DX_R11 >= 0x2000000;
b1FC:
    if (c->t) goto ground_step_own;
    c->r[2] = 64;
b200:
    if (actf::gauge(c->r[14]) <= (int32_t)c->r[2]) goto ground_step_own;
    GRANDOM(c, img(m, 0x0609B20Cu));
    c->r[4] = 15;
    c->r[3] = k0::F_0601BBBC;
    c->r[4] &= c->r[0];
    GCALL(c, c->r[3], img(m, 0x0609B216u));
    goto b216;
b214:  // the delay slot of the absolute value's call
    // Run only for the entry at 0609B214. The normal path has masked R4 before its call and jumps
    // over this line, so with this entry R0 is tested just as it arrives.
    c->r[4] &= c->r[0];
b216:
    if (c->r[0] != 0) goto ground_step_own;
    wr8(c->r[14] + FLAG(9), c->r[13]);
    c->r[0] = FLAG(9);
    c->r[3] = 0x1000;
b220:
    // Turns the flag's offset into that of the third pad word: 326 + 96 = 422.
    c->r[0] += 96;
    wr16(c->r[14] + c->r[0], c->r[3]);
    goto turn;
ground_step_own:
    c->r[0] = act::FLOOR;
    c->r[3] = rd32(c->r[14] + c->r[0]);
b22C:  // the ground step: own on the floor R3, the opponent in the air
    c->r[0] = act::HEIGHT;
    // A smaller height is higher up, so a fighter is in the air when its height is below its floor
    // value. The step goes on only with own exactly on the floor and the opponent above its floor.
    if (rd32(c->r[14] + c->r[0]) != c->r[3] || actf::height(c->r[12]) >= actf::floor(c->r[12]))
        goto height_test;
    // Slot 9 needs less than 32.0 sideways, a gauge above 64 and a zero roll. Failing any of these
    // still leaves the slot 8 test.
    if (PAD_DX_R11 >= 0x200000) goto close_test;
    c->r[2] = 64;
    c->t = actf::gauge(c->r[14]) > 64;
b24E:
    if (!c->t) goto close_test;
    c->r[1] = k0::F_06012336;
b252:
    GCALL(c, c->r[1], img(m, 0x0609B256u));
    c->r[4] = 15;
    c->r[3] = k0::F_0601BBBC;
    c->r[4] &= c->r[0];
    GCALL(c, c->r[3], img(m, 0x0609B25Eu));
    goto b25E;
b25C:  // the delay slot of the absolute value's call
    c->r[4] &= c->r[0];
b25E:
    if (c->r[0] != 0) goto close_test;
    wr8(c->r[14] + FLAG(9), c->r[13]);
    wr16(c->r[14] + act::CHANGED, 0x1000);
    goto turn;
close_test:  // slot 8 with 1 near, with 4 within 128.0
    // No gauge or draw is involved here: below 64.0 sideways and 96.0 in height, slot 8 is marked
    // outright. Outside that box, both distances below 128.0 mark the same slot with 4.
    if (PAD_DX_R11 < 0x400000 && PAD_DY_R8 < 0x600000) {
        wr8(c->r[14] + FLAG(8), c->r[13]);
        c->r[0] = FLAG(8);
        goto b280;
    }
    if (PAD_DX_R11 >= R9S) goto height_test;
    c->t = PAD_DY_R8 >= R9S;
    goto b2B6;
b280:
    // Here the step from flag to third pad word is 322 + 100 = 422, and the stored value is R13,
    // the constant 1.
    c->r[0] += 100;
    wr16(c->r[14] + c->r[0], c->r[13]);
    goto turn;
b2B6:
    if (c->t) goto height_test;
b2B8:
    c->r[0] = FLAG(8);
    c->r[3] = 4;
b2BC:
    wr8(c->r[14] + c->r[0], c->r[13]);
    c->r[0] += 100;
    wr16(c->r[14] + c->r[0], c->r[3]);
    goto turn;
height_test:  // own above the opponent: the upper step, else the air step
    c->r[0] = act::HEIGHT;
    // Own has to be strictly higher, meaning a smaller height value; equal heights go to the air
    // step.
    if (actf::height(c->r[14]) >= actf::height(c->r[12])) goto air_step;
b2D0:
    c->r[3] = 0x300000;
b2D2:  // the upper step
    // The boxes are tried from small to large. With 32.0 sideways and 88.0 in height the 80.0
    // limit fails, but both are below 96.0, so the second box answers with 4 in place of 1.
    if (PAD_DX_R11 < (int32_t)c->r[3] && PAD_DY_R8 < 0x500000) {
        c->r[0] = act::HELD;
        goto b2DE;
    }
    c->r[3] = 0x600000;
    if (PAD_DX_R11 >= 0x600000) goto wide_test;
    c->t = PAD_DY_R8 >= 0x600000;
    goto b2F2;
b2DE:
    c->r[3] = 0x20;
    wr16(c->r[14] + c->r[0], c->r[3]);
    // Moves R0 from the held word to the newly pressed one, which is what an entry at 0609B2E4
    // must supply.
    c->r[0] += 2;
b2E4:
    wr16(c->r[14] + c->r[0], c->r[13]);
    goto turn;
b2F2:
    if (c->t) goto wide_test;
    c->r[0] = act::HELD;
b2F6:
    c->r[2] = 4;
    c->r[3] = 0x20;
    wr16(c->r[14] + c->r[0], c->r[3]);
    wr16(c->r[14] + c->r[0] + 2u, c->r[2]);
    goto turn;
wide_test:  // slots 14/15 with 1 within 128.0, with 4 beyond it
    // Both distances must lie on the same side of 128.0: both below gives the mark with 1, both
    // above the mark with 4. A mixed pair, or either one exactly 128.0, goes to the air step.
    if (PAD_DX_R11 < R9S && PAD_DY_R8 < R9S) goto b30C;
    if (PAD_DX_R11 <= R9S) goto air_step;
    c->t = PAD_DY_R8 > R9S;
    goto b33C;
b30C:
    GRANDOM(c, img(m, 0x0609B310u));
b310:
    GABS(c, c->r[0] & 15u, img(m, 0x0609B31Au));
    if (c->r[0] == 0) {
        c->r[0] = act::FACING;
        goto b320;
    }
    // On the path from the wide test the distance is below 128.0, so a missed roll leaves for the
    // air step here.
    if (PAD_DX_R11 <= R9S) goto air_step;
    c->t = PAD_DY_R8 > R9S;
    goto b33C;
b320:
    c->r[1] = (uint32_t)rds8(c->r[14] + c->r[0]);
    wr8(c->r[14] + (c->r[1] == 0 ? FLAG(14) : FLAG(15)), c->r[13]);
    wr16(c->r[14] + act::CHANGED, c->r[13]);
    goto done;
b33C:
    if (!c->t) goto air_step;
    GRANDOM(c, img(m, 0x0609B342u));
b342:
    GABS(c, c->r[0] & 15u, img(m, 0x0609B34Cu));
b34C:
    if (c->r[0] != 0) goto air_step;
    c->r[0] = act::FACING;
    c->r[1] = (uint32_t)rds8(c->r[14] + c->r[0]);
b354:
    wr8(c->r[14] + (c->r[1] == 0 ? FLAG(14) : FLAG(15)), c->r[13]);
    c->r[3] = 4;
    wr16(c->r[14] + act::CHANGED, c->r[3]);
    goto done;
air_step:
    c->r[0] = act::HEIGHT;
b38E:  // the air step: both in the air, own lower
    // R4 keeps own height through the rest of the step and is compared with the opponent's below,
    // so the entries after this load need it set.
    c->r[4] = rd32(c->r[14] + c->r[0]);
    c->r[0] = act::FLOOR;
    c->r[3] = rd32(c->r[14] + c->r[0]);
b394:
    if ((int32_t)c->r[4] >= (int32_t)c->r[3]) goto done;
b398:
    c->r[0] = act::FLOOR;
    c->r[1] = rd32(c->r[12] + c->r[0]);
    c->r[0] = act::HEIGHT;
b39E:
    c->r[2] = rd32(c->r[12] + c->r[0]);
    c->t = (int32_t)c->r[2] >= (int32_t)c->r[1];
b3A2:
    if (c->t) goto done;
    c->r[0] = act::HEIGHT;
b3A6:
    c->r[3] = rd32(c->r[12] + c->r[0]);
    // Own must be strictly lower than the opponent. A fighter that came here from the wide test is
    // the higher one and ends at this point, if not at an earlier test, with nothing pressed.
    if ((int32_t)c->r[4] <= (int32_t)c->r[3]) goto done;
    if (PAD_DX_R11 >= 0x300000) goto b3C6;
    c->r[2] = 0x500000;
b3B4:
    // The limits match those of the upper step, 48.0 by 80.0 and then 96.0 by 96.0, but the held
    // word is 0 instead of 0x20. Missing the height limit goes on to the larger box.
    if (PAD_DY_R8 < (int32_t)c->r[2]) {
        wr16(c->r[14] + act::HELD, 0);
        wr16(c->r[14] + act::PRESSED, c->r[13]);
        goto turn;
    }
b3C6:
    c->r[3] = 0x600000;
    if (PAD_DX_R11 >= 0x600000) goto b3E6;
    c->t = PAD_DY_R8 >= 0x600000;
b3CE:
    if (c->t) goto b3E6;
    c->r[2] = 4;
    c->r[3] = 0;
    wr16(c->r[14] + act::HELD, c->r[3]);
    wr16(c->r[14] + act::PRESSED, c->r[2]);
    goto turn;
b3E6:
    // The 128.0 split of the wide test again: both below roll for a mark with 1, both above for
    // one with 4, and anything else ends without a mark.
    if (PAD_DX_R11 < R9S && PAD_DY_R8 < R9S) {
        GRANDOM(c, img(m, 0x0609B3F2u));
        c->r[2] = k0::F_0601BBBC;
        c->r[4] = 15;
        goto b3F8;
    }
    if (PAD_DX_R11 > R9S) goto b41C;
    goto done;
b3F8:
    c->r[4] &= c->r[0];
    GCALL(c, c->r[2], img(m, 0x0609B3FEu));
    // From the test above the distance is below 128.0, so a missed roll ends the turn; the branch
    // to b41C can matter only for an inner entry.
    if (c->r[0] != 0) {
        if (PAD_DX_R11 > R9S) goto b41C;
        goto done;
    }
    c->r[0] = act::FACING;
    c->r[1] = (uint32_t)rds8(c->r[14] + c->r[0]);
b404:
    if (c->r[1] == 0) goto b40E;
    c->r[0] = FLAG(15);
    goto b410;
b40E:
    c->r[0] = FLAG(14);
b410:
    wr8(c->r[14] + c->r[0], c->r[13]);
b412:
    c->r[0] = act::CHANGED;
    wr16(c->r[14] + c->r[0], c->r[13]);
    goto done;
b41C:
    if (PAD_DY_R8 <= R9S) goto done;
    GRANDOM(c, img(m, 0x0609B424u));
b424:
    GABS(c, c->r[0] & 15u, img(m, 0x0609B42Eu));
    c->t = c->r[0] == 0;
b430:
    if (!c->t) goto done;
    c->r[0] = act::FACING;
    c->r[1] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = c->r[1] == 0;
b438:
    // T carries the facing test from the lines above, so an entry at 0609B438 must arrive with T
    // set for slot 14 or clear for slot 15.
    wr8(c->r[14] + (c->t ? FLAG(14) : FLAG(15)), c->r[13]);
    c->r[3] = 4;
    wr16(c->r[14] + act::CHANGED, c->r[3]);
    goto done;
turn:
    // The presses share this ending. The pad words are already written when the turn routine is
    // called, and control then runs on into the epilogue.
    c->r[5] = c->r[12];
    c->r[4] = c->r[14];
    GCALL(c, c->r[10], img(m, 0x0609B3E2u));
done:  // 0609B44A, the epilogue: the direction, PR and R8, then R9 and R10, R11, R12..R14
    // Drops the direction word before the pops, which run in reverse order of the saves. The
    // labels among them serve entries that have already taken the earlier registers off, and PR
    // must be back before RTS uses it.
    c->r[15] += 4;
    c->pr = pop(c);
    c->r[8] = pop(c);
b450:
    c->r[9] = pop(c);
    c->r[10] = pop(c);
b454:
    c->r[11] = pop(c);
b456:
    c->r[12] = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}

#undef R9S
#undef FLAG
#undef BY_FACING_SLOT
#undef MARK_THEN
