// Fighter kind 9B480 played by the computer: the move chooser its controller runs each frame against
// the nearest opponent. By the action, a chance test, the distances along x, y and z, the floors and
// fresh random draws it raises the done flag of one of the kind's recogniser slots (4, 8, 10 to 13, 16)
// with a value in the changed pad word (+422), or writes the held (+418) and pressed (+420) words, and
// turns the fighter toward the opponent after most of them.
#include "guest/common/actor_fields.h"
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_pad.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// Gives one answer per run for a computer-played fighter by falling through a ladder of tests:
// special actions first, then floor steps, then air steps. The first step that answers ends the
// run. The top measures the gaps to the opponent once and keeps them in registers and two stack
// longs, which later steps read without measuring again. Answers go into the fighter's own record,
// and a run that matches nothing leaves that record untouched by this routine. There are two
// endings, one calling the turn routine before the frame is dropped and one not. Inner entries
// need the registers, T bit and stack that the earlier steps would have left.
const sh2_saves &D = vs::SAVES_06091BC8;  // R14 .. R8, PR; then two stack longs

}  // namespace

// R14 = own, R13 = the opponent, R12 = |dx|, R8 = |dy|, R9 = 4, R11 = 1, R10 = the turn routine; the
// stack longs: the direction toward the opponent (0x80 or 0x40), then |dz|.
#define OWN_Z       rd32(c->r[14] + act::DEPTH)
// Both store macros address the fighter in R14, so R14 must hold it before any step runs. The
// opponent's record is only read here.
#define W16(off, v) wr16(c->r[14] + (off), (v))
#define W8(off, v)  wr8(c->r[14] + (off), (v))

// 0609F3D8 (the push chain 0609F3DA, 0609F3E2, 0609F3E6) and its inner entries: the decisions of controller
// R4. Actions 57 (far), 218 and 168 answer before the chance test; then, in order: far on the floor with a
// low gauge, the slot 8 roll, the depth-line band (slots 10/11), the far and aimed rolls, another depth
// line, the floor ladder (both on their floors), the air step (the opponent in the air), the height
// step (own above) and both in the air with own lower (slots 12/13). Points TVS.BIN lists at instructions
// not known run their step again from its start (reads, compares and stores of the same values, no call
// before them): 0609F414 the depth difference from 0609F410 (R0 = 132), 0609F41E, 0609F420 and 0609F424
// R9 and the direction from past the depth's store, 0609F610 the raised press from 0609F604.
SH2_BODY(eng_0609F3D8, vs::F_0609F3D8, vs::F_0609F3DA, vs::F_0609F3E2, vs::F_0609F3E6, vs::F_0609F410,
         vs::F_0609F412, vs::F_0609F460, vs::F_0609F462, vs::F_0609F468, vs::F_0609F47C, vs::F_0609F486,
         vs::F_0609F488, vs::F_0609F496, vs::F_0609F498, vs::F_0609F4A0, vs::F_0609F4B0, vs::F_0609F4B4,
         vs::F_0609F4B6, vs::F_0609F4C0, vs::F_0609F4D4, vs::F_0609F4D6, vs::F_0609F4DE, vs::F_0609F4E0,
         vs::F_0609F4E6, vs::F_0609F4EA, vs::F_0609F4F4, vs::F_0609F4F8, vs::F_0609F4FC, vs::F_0609F502,
         vs::F_0609F508, vs::F_0609F50C, vs::F_0609F512, vs::F_0609F520, vs::F_0609F524, vs::F_0609F560,
         vs::F_0609F564, vs::F_0609F56C, vs::F_0609F574, vs::F_0609F590, vs::F_0609F592, vs::F_0609F596,
         vs::F_0609F598, vs::F_0609F5AC, vs::F_0609F5B2, vs::F_0609F5B6, vs::F_0609F5B8, vs::F_0609F5CA,
         vs::F_0609F5DE, vs::F_0609F5E2, vs::F_0609F5F0, vs::F_0609F5F6, vs::F_0609F600, vs::F_0609F604,
         vs::F_0609F65C, vs::F_0609F65E, vs::F_0609F668, vs::F_0609F66C, vs::F_0609F670, vs::F_0609F678,
         vs::F_0609F67A, vs::F_0609F6A4, vs::F_0609F6C2, vs::F_0609F6CA, vs::F_0609F6CC, vs::F_0609F6E4,
         vs::F_0609F6EC, vs::F_0609F6FA, vs::F_0609F6FC, vs::F_0609F702, vs::F_0609F708, vs::F_0609F738,
         vs::F_0609F73C, vs::F_0609F744, vs::F_0609F746, vs::F_0609F748, vs::F_0609F75E, vs::F_0609F760,
         vs::F_0609F764, vs::F_0609F766, vs::F_0609F770, vs::F_0609F77E, vs::F_0609F796, vs::F_0609F79C,
         vs::F_0609F7AA, vs::F_0609F7B2, vs::F_0609F7CA, vs::F_0609F7CC, vs::F_0609F7CE, vs::F_0609F7D8,
         vs::F_0609F7E2, vs::F_0609F820, vs::F_0609F82C, vs::F_0609F836, vs::F_0609F83C, vs::F_0609F84C,
         vs::F_0609F85C, vs::F_0609F86C, vs::F_0609F87C, vs::F_0609F882, vs::F_0609F894, vs::F_0609F896,
         vs::F_0609F8A4, vs::F_0609F414, vs::F_0609F41E, vs::F_0609F420, vs::F_0609F424, vs::F_0609F610)
void eng_0609F3D8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // Counts the registers an inner entry has already pushed, so that push_saves adds only the
    // rest and the frame has the same shape whichever way it was entered.
    int pushed = 0;
    if (entry == vs::F_0609F414) goto e410;
    // These entries skip the measuring, so |dx| and |dy| must already be in R12 and R8, and |dz|
    // in the second stack long.
    if (entry == vs::F_0609F41E || entry == vs::F_0609F420 || entry == vs::F_0609F424) goto dz_kept;
    if (entry == vs::F_0609F610) goto e604;
    if (entry == vs::F_0609F3DA)
        pushed = 1;
    else if (entry == vs::F_0609F3E2)
        pushed = 4;
    else if (entry == vs::F_0609F3E6)
        pushed = 6;
    else if (entry == vs::F_0609F410)
        goto e410;
    else if (entry == vs::F_0609F412)
        goto e412;
    else if (entry == vs::F_0609F460)
        goto e460;
    else if (entry == vs::F_0609F462)
        goto e462;
    else if (entry == vs::F_0609F468)
        goto e468;
    else if (entry == vs::F_0609F47C)
        goto e47c;
    else if (entry == vs::F_0609F486)
        goto e486;
    else if (entry == vs::F_0609F488)
        goto e488;
    else if (entry == vs::F_0609F496)
        goto e496;
    else if (entry == vs::F_0609F498)
        goto e498;
    else if (entry == vs::F_0609F4A0)
        goto e4a0;
    else if (entry == vs::F_0609F4B0)
        goto e4b0;
    else if (entry == vs::F_0609F4B4)
        goto e4b4;
    else if (entry == vs::F_0609F4B6)
        goto e4b6;
    else if (entry == vs::F_0609F4C0)
        goto e4c0;
    else if (entry == vs::F_0609F4D4)
        goto e4d4;
    else if (entry == vs::F_0609F4D6)
        goto e4d6;
    else if (entry == vs::F_0609F4DE)
        goto e4de;
    else if (entry == vs::F_0609F4E0)
        goto e4e0;
    else if (entry == vs::F_0609F4E6)
        goto e4e6;
    else if (entry == vs::F_0609F4EA)
        goto e4ea;
    else if (entry == vs::F_0609F4F4)
        goto e4f4;
    else if (entry == vs::F_0609F4F8)
        goto e4f8;
    else if (entry == vs::F_0609F4FC)
        goto e4fc;
    else if (entry == vs::F_0609F502)
        goto e502;
    else if (entry == vs::F_0609F508)
        goto e508;
    else if (entry == vs::F_0609F50C)
        goto e50c;
    else if (entry == vs::F_0609F512)
        goto e512;
    else if (entry == vs::F_0609F520)
        goto e520;
    else if (entry == vs::F_0609F524)
        goto e524;
    else if (entry == vs::F_0609F560)
        goto e560;
    else if (entry == vs::F_0609F564)
        goto e564;
    else if (entry == vs::F_0609F56C)
        goto e56c;
    else if (entry == vs::F_0609F574)
        goto e574;
    else if (entry == vs::F_0609F590)
        goto e590;
    else if (entry == vs::F_0609F592)
        goto e592;
    else if (entry == vs::F_0609F596)
        goto e596;
    else if (entry == vs::F_0609F598)
        goto e598;
    else if (entry == vs::F_0609F5AC)
        goto e5ac;
    else if (entry == vs::F_0609F5B2)
        goto e5b2;
    else if (entry == vs::F_0609F5B6)
        goto e5b6;
    else if (entry == vs::F_0609F5B8)
        goto e5b8;
    else if (entry == vs::F_0609F5CA)
        goto e5ca;
    else if (entry == vs::F_0609F5DE)
        goto e5de;
    else if (entry == vs::F_0609F5E2)
        goto e5e2;
    else if (entry == vs::F_0609F5F0)
        goto e5f0;
    else if (entry == vs::F_0609F5F6)
        goto e5f6;
    else if (entry == vs::F_0609F600)
        goto e600;
    else if (entry == vs::F_0609F604)
        goto e604;
    else if (entry == vs::F_0609F65C)
        goto e65c;
    else if (entry == vs::F_0609F65E)
        goto e65e;
    else if (entry == vs::F_0609F668)
        goto e668;
    else if (entry == vs::F_0609F66C)
        goto e66c;
    else if (entry == vs::F_0609F670)
        goto e670;
    else if (entry == vs::F_0609F678)
        goto e678;
    else if (entry == vs::F_0609F67A)
        goto e67a;
    else if (entry == vs::F_0609F6A4)
        goto e6a4;
    else if (entry == vs::F_0609F6C2)
        goto e6c2;
    else if (entry == vs::F_0609F6CA)
        goto e6ca;
    else if (entry == vs::F_0609F6CC)
        goto e6cc;
    else if (entry == vs::F_0609F6E4)
        goto e6e4;
    else if (entry == vs::F_0609F6EC)
        goto e6ec;
    else if (entry == vs::F_0609F6FA)
        goto e6fa;
    else if (entry == vs::F_0609F6FC)
        goto e6fc;
    else if (entry == vs::F_0609F702)
        goto e702;
    else if (entry == vs::F_0609F708)
        goto e708;
    else if (entry == vs::F_0609F738)
        goto e738;
    else if (entry == vs::F_0609F73C)
        goto e73c;
    else if (entry == vs::F_0609F744)
        goto e744;
    else if (entry == vs::F_0609F746)
        goto e746;
    else if (entry == vs::F_0609F748)
        goto e748;
    else if (entry == vs::F_0609F75E)
        goto e75e;
    else if (entry == vs::F_0609F760)
        goto e760;
    else if (entry == vs::F_0609F764)
        goto e764;
    else if (entry == vs::F_0609F766)
        goto e766;
    else if (entry == vs::F_0609F770)
        goto e770;
    else if (entry == vs::F_0609F77E)
        goto e77e;
    else if (entry == vs::F_0609F796)
        goto e796;
    else if (entry == vs::F_0609F79C)
        goto e79c;
    else if (entry == vs::F_0609F7AA)
        goto e7aa;
    else if (entry == vs::F_0609F7B2)
        goto e7b2;
    else if (entry == vs::F_0609F7CA)
        goto e7ca;
    else if (entry == vs::F_0609F7CC)
        goto e7cc;
    else if (entry == vs::F_0609F7CE)
        goto e7ce;
    else if (entry == vs::F_0609F7D8)
        goto e7d8;
    else if (entry == vs::F_0609F7E2)
        goto e7e2;
    else if (entry == vs::F_0609F820)
        goto e820;
    else if (entry == vs::F_0609F82C)
        goto e82c;
    else if (entry == vs::F_0609F836)
        goto e836;
    else if (entry == vs::F_0609F83C)
        goto e83c;
    else if (entry == vs::F_0609F84C)
        goto e84c;
    else if (entry == vs::F_0609F85C)
        goto e85c;
    else if (entry == vs::F_0609F86C)
        goto e86c;
    else if (entry == vs::F_0609F87C)
        goto e87c;
    else if (entry == vs::F_0609F882)
        goto e882;
    else if (entry == vs::F_0609F894)
        goto e894;
    else if (entry == vs::F_0609F896)
        goto e896;
    else if (entry == vs::F_0609F8A4)
        goto e8a4;
    // An entry with four or six pushes done must bring the x offset in R0 itself, because the
    // reads below use R0 as it stands.
    if (pushed < 4) c->r[0] = act::X;
    push_saves(c, D, pushed);
    c->r[15] -= 8;
    // Both pointers are taken from the controller before anything else, because R4 is reused later
    // for the action and for call arguments.
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    // R0 is the field offset going in and the absolute difference coming out, so the offset has to
    // be loaded again before each further measurement.
    GABS(c, rd32(c->r[14] + c->r[0]) - rd32(c->r[13] + c->r[0]), img(m, 0x0609F3F6u));
    c->r[12] = c->r[0];
    c->r[0] = act::HEIGHT;
    c->r[3] = rd32(c->r[13] + c->r[0]);
    GABS(c, rd32(c->r[14] + c->r[0]) - c->r[3], img(m, 0x0609F406u));
    c->r[8] = c->r[0];
    c->r[0] = act::DEPTH;
e410:
    c->r[3] = rd32(c->r[13] + c->r[0]);
e412:
    GABS(c, rd32(c->r[14] + c->r[0]) - c->r[3], img(m, 0x0609F41Cu));
    wr32(c->r[15] + 4u, c->r[0]);
dz_kept:
    c->r[9] = 4;
    // With equal x the compare fails and the direction is 0x40. The steps below that hold toward
    // the opponent mostly reuse this long instead of comparing x again.
    wr32(c->r[15], actf::x(c->r[14]) < actf::x(c->r[13]) ? 0x80u : 0x40u);
    c->r[0] = act::ACTION;
    c->r[4] = (uint32_t)rds8(c->r[14] + c->r[0]);
e460:
    // The action was read as a signed byte, so 218 arrives as -38. The mask brings it back to 218,
    // without which the compares with 218 and 168 could not match.
    c->r[0] = c->r[4] & 0xFFu;
e462:
    c->r[4] = c->r[0];
    if (c->r[4] == 57) goto e468;
actions:
    // R5 is loaded before the branches because both the 218 and the 168 answers may store it as
    // the held value.
    c->r[5] = 16;
    if (c->r[4] == 218) goto e47c;
    if (c->r[4] == 168) goto e496;
    c->r[3] = img(m, vs::F_06070050);
    goto e4b4;
e468:
    c->r[2] = 0xC00000;
    // Distances are 16.16 fixed point, so 0xC00000 is 192.0. At 192.0 or nearer, action 57 goes
    // back to the common path and takes the chance test like other actions.
    if (PAD_DX_R12 > (int32_t)c->r[2]) {
        W16(act::HELD, c->r[9]);
        goto leave;
    }
    goto actions;
e47c:
    c->r[0] = act::HEIGHT;
    // A larger height value means lower down, since a fighter in the air has a height below its
    // floor value. Own lower than the opponent therefore holds 16, and level or higher holds 32.
    if (actf::height(c->r[14]) > actf::height(c->r[13])) {
        W16(act::HELD, c->r[5]);
        goto leave;
    }
e486:
    c->r[1] = 32;
e488:
    W16(act::HELD, c->r[1]);
    goto leave;
e496:
    c->r[0] = act::DEPTH;
e498:
    c->r[1] = rd32(c->r[13] + c->r[0]);
    // The own value compared here comes from the field 12 bytes past the depth, while the
    // opponent's value is its depth itself.
    c->r[0] += 12;
    c->r[2] = rd32(c->r[14] + c->r[0]);
    c->t = (int32_t)c->r[2] >= (int32_t)c->r[1];
e4a0:
    W16(act::HELD, c->t ? 32u : c->r[5]);
    goto leave;
e4b0:
    c->r[3] = img(m, vs::F_06070050);
e4b4:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x0609F4B8u));
    goto chance_done;
e4b6:
    c->r[4] = c->r[14];
chance_done:
    // Only the low byte of the result counts: 0x100 would be taken as zero and end the run without
    // a pad write or a turn.
    c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
    if (c->r[0] == 0) goto leave;
e4c0:
    c->r[3] = 0xC00000;
    if (PAD_DX_R12 > (int32_t)c->r[3] && actf::height(c->r[14]) == actf::floor(c->r[14])) goto e4d4;
    // The turn routine must be in R10 before the rolls, since the shared ending calls through R10.
    // The gauge path loads it separately for the same reason.
    c->r[10] = img(m, vs::F_0606FFF6);
    goto e4e6;
e4d4:
    c->r[0] = act::GAUGE;
e4d6:
    c->r[1] = 64;
    c->r[2] = (uint32_t)rds16(c->r[14] + c->r[0]);
    // A gauge of 63 ends the run with 4 held and no turn, while 64 goes on to the rolls.
    if ((int32_t)c->r[2] < (int32_t)c->r[1]) goto e4de;
    c->r[10] = img(m, vs::F_0606FFF6);
    goto e4e6;
e4de:
    c->r[0] = act::HELD;
e4e0:
    wr16(c->r[14] + c->r[0], c->r[9]);
    goto leave;
e4e6:
    GRANDOM(c, img(m, 0x0609F4EAu));
e4ea:
    // R11 becomes 1 before the branch on the draw, because the flag stores further down all write
    // R11. An entry below this point must bring it already set.
    c->r[11] = 1;
    // Keeping five bits leaves 0 to 31, and only 0 takes the slot 8 step: one value in 32.
    GABS(c, c->r[0] & 31u, img(m, 0x0609F4F4u));
e4f4:
    if (c->r[0] == 0) goto e4f8;
    c->r[3] = 0xA00000;
    c->t = PAD_DX_R12 > (int32_t)c->r[3];
    goto e508;
e4f8:
    // The slot flags lie four bytes apart counting from 290, so slot 8 is 290 + 4 * 8 = 322 and
    // slot 16 is 354. Adding 100 to 322 below reaches the changed pad word at 422.
    c->r[0] = 322;
    wr8(c->r[14] + c->r[0], c->r[11]);
e4fc:
    c->r[0] += 100;
    wr16(c->r[14] + c->r[0], c->r[9]);
    goto turn;
e502:
    c->r[3] = 0xA00000;
    c->t = PAD_DX_R12 > (int32_t)c->r[3];
e508:
    // The band is open at both ends: |dx| must be above 160.0 and below 224.0. Exactly 160.0 or
    // 224.0 goes on to the far roll.
    if (!c->t) goto e592;
    c->r[1] = 0xE00000;
e50c:
    if (PAD_DX_R12 >= (int32_t)c->r[1]) goto e592;
    c->r[2] = act::HEIGHT;
e512:
    c->r[0] = rd32(c->r[14] + act::FLOOR);
    c->r[2] = rd32(c->r[14] + c->r[2]);
    // Own height must equal the floor exactly; a fighter off its floor skips the band.
    if (c->r[0] != c->r[2]) goto e592;
    c->r[0] = act::FACING;
e520:
    c->r[1] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = c->r[1] == 0;
e524:
    // Facing picks the slot: zero raises slot 10 at 330, any other value slot 11 at 334.
    W8(c->t ? 330u : 334u, c->r[11]);
e560:
    c->r[0] = act::DEPTH;
    c->r[1] = OWN_Z;
e564:
    // The changed word depends on an exact depth: 0 gives 2, 96.0 gives 1 and 192.0 gives 4. At
    // any other depth the flag is still raised but this step does not write the word.
    if (c->r[1] == 0) {
        c->r[0] = act::CHANGED;
        c->r[3] = 2;
        goto e56c;
    }
    c->r[2] = 0x600000;
    c->r[1] = OWN_Z;
    goto e574;
e56c:
    wr16(c->r[14] + c->r[0], c->r[3]);
    c->r[2] = 0x600000;
    c->r[1] = OWN_Z;
e574:
    if (c->r[1] == c->r[2]) W16(act::CHANGED, c->r[11]);
    if (OWN_Z == 0xC00000u) W16(act::CHANGED, c->r[9]);
    goto turn;
e590:
e592:
    c->r[3] = 0x1000000;
    c->t = PAD_DX_R12 > (int32_t)c->r[3];
e596:
    // The draw is made only beyond 256.0, so a nearer run uses one random number fewer.
    if (!c->t) goto e5b8;
e598:
    GRANDOM_MASK_ABS(c, 31u, img(m, 0x0609F59Eu), img(m, 0x0609F5A4u));
    if (c->r[0] != 0) goto e5b8;
    c->r[3] = 0;
e5ac:
    // The held word is cleared so that the press of 4 goes out with no direction.
    W16(act::HELD, c->r[3]);
    c->r[0] = act::PRESSED;
e5b2:
    wr16(c->r[14] + c->r[0], c->r[9]);
    goto turn;
e5b6:
e5b8:
    // This is a fresh draw, not the far one again, and it is made at every distance that gets
    // here. A zero presses 1 while holding toward the opponent.
    GRANDOM_MASK_ABS(c, 31u, img(m, 0x0609F5BEu), img(m, 0x0609F5C4u));
    if (c->r[0] == 0) goto e5ca;
    c->r[3] = 0x100000;
    c->r[2] = (uint32_t)PAD_DZ_SP4;
    c->t = (int32_t)c->r[2] > (int32_t)c->r[3];
    goto e5de;
e5ca:
    W16(act::HELD, PAD_DIR_SP0);
    W16(act::PRESSED, c->r[11]);
    goto turn;
e5de:
    c->r[0] = act::FLOOR;
    // A depth gap above 16.0 counts as another depth line. That branch either answers or leaves,
    // so the floor and air steps below run only when the fighters are nearly in line.
    if (c->t) goto e5e2;
    if (actf::height(c->r[14]) == actf::floor(c->r[14]) && actf::height(c->r[13]) == actf::floor(c->r[13])) {
        c->r[3] = 0x800000;
        c->t = PAD_DX_R12 > (int32_t)c->r[3];
        goto e65c;
    }
    c->r[3] = (uint32_t)actf::floor(c->r[14]);
    c->r[2] = (uint32_t)actf::height(c->r[14]);
    goto e738;
e5e2:
    c->r[2] = rd32(c->r[14] + c->r[0]);
    c->r[0] = act::HEIGHT;
    c->r[1] = rd32(c->r[14] + c->r[0]);
    if (c->r[2] != c->r[1]) goto leave;
e5f0:
    GRANDOM(c, img(m, 0x0609F5F6u));
e5f6:
    GABS(c, c->r[0] & 15u, img(m, 0x0609F5FEu));
    // One draw in 16 passes, and the press that follows also needs |dx| below 256.0.
    c->t = c->r[0] == 0;
e600:
    if (!c->t) goto leave;
e604:
    c->r[3] = 0x1000000;
    if (PAD_DX_R12 < (int32_t)c->r[3]) {
        W16(act::HELD, 0x20);
        W16(act::PRESSED, c->r[9]);
        goto turn;
    }
    goto leave;
e65c:
    if (!c->t) goto ladder_far;
e65e:
    c->r[1] = 0x2000000;
    // On the straight path |dx| is already at most 128.0 here, so this limit of 512.0 matters only
    // to a run that joins part way.
    if (PAD_DX_R12 >= (int32_t)c->r[1]) goto ladder_far;
    GRANDOM(c, img(m, 0x0609F668u));
e668:
    // Two bits are kept, so one draw in four passes. The sign does not matter, as only zero is
    // tested.
    c->t = (c->r[0] & 3u) == 0;
e66c:
    if (!c->t) goto ladder_far;
    c->r[0] = act::X;
e670:
    c->r[3] = rd32(c->r[13] + c->r[0]);
    c->r[2] = rd32(c->r[14] + c->r[0]);
    if ((int32_t)c->r[2] < (int32_t)c->r[3]) goto e678;
    // 0x50 is the direction 0x40 together with 0x10, and 0x90 below is 0x80 with 0x10. Both hold
    // toward the opponent, and both leave without the turn.
    W16(act::HELD, 0x50);
    goto leave;
e678:
    c->r[3] = 0x90;
e67a:
    W16(act::HELD, c->r[3]);
    goto leave;
ladder_far:
    // From here the ladder sorts by |dx|. Beyond 256.0 one draw in 16 raises slot 12 or 13; if it
    // fails, the run still goes through the distance steps below.
    if (PAD_DX_R12 > 0x1000000) {
        GRANDOM_MASK_ABS(c, 15u, img(m, 0x0609F690u), img(m, 0x0609F696u));
        if (c->r[0] == 0) {
            c->r[0] = act::FACING;
            goto e6a4;
        }
    }
    if (PAD_DX_R12 < 0x400000) goto e6c2;
    // The step covers 64.0 up to but not including 128.0: 100.0 holds 0x20 and presses 4, while
    // 128.0 falls to the next step.
    if ((uint32_t)PAD_DX_R12 < 0x800000u) {
        W16(act::HELD, 0x20);
        W16(act::PRESSED, c->r[9]);
        goto turn;
    }
e6e4:
    c->r[3] = 0x1000000;
    // From 128.0 up to 256.0 the answer is a press of 1 with nothing held.
    if (PAD_DX_R12 < (int32_t)c->r[3]) {
        c->r[1] = 0;
        goto e6ec;
    }
    c->r[3] = 0x2000000;
e6fa:
    c->t = PAD_DX_R12 >= (int32_t)c->r[3];
e6fc:
    // At 512.0 or more no floor answer is left. With both on their floors the air step passes the
    // run on too, so only the height step can still answer, when own floor is the higher one.
    if (c->t) {
        c->r[3] = (uint32_t)actf::floor(c->r[14]);
        c->r[2] = (uint32_t)actf::height(c->r[14]);
        goto e738;
    }
    c->r[1] = PAD_DIR_SP0;
    c->r[0] = act::HELD;
e702:
    wr16(c->r[14] + c->r[0], c->r[1]);
    // The pressed word sits two bytes after the held word, so this store relies on R0 being the
    // held offset.
    wr16(c->r[14] + c->r[0] + 2u, c->r[9]);
e708:
    goto turn;
e6a4:
    c->r[1] = (uint32_t)rds8(c->r[14] + c->r[0]);
    W8(c->r[1] != 0 ? 342u : 338u, c->r[11]);
    W16(act::CHANGED, c->r[9]);
    goto turn;
e6c2:
    c->r[1] = PAD_DIR_SP0;
    W16(act::HELD, c->r[1]);
    c->r[0] = act::PRESSED;
e6ca:
    wr16(c->r[14] + c->r[0], c->r[9]);
e6cc:
    goto turn;
e6ec:
    W16(act::HELD, c->r[1]);
    W16(act::PRESSED, c->r[11]);
    goto turn;
e738:
    // The air step needs own height equal to own floor; otherwise the run goes straight to the
    // height comparison.
    if (c->r[2] != c->r[3]) goto above;
e73c:
    c->r[3] = (uint32_t)actf::floor(c->r[13]);
    c->r[1] = (uint32_t)actf::height(c->r[13]);
e744:
    // The opponent counts as in the air only when its height is strictly less than its floor.
    c->t = (int32_t)c->r[1] >= (int32_t)c->r[3];
e746:
    if (c->t) goto above;
e748:
    c->r[3] = 0x600000;
    // Within 96.0 on both axes slot 4 is raised (290 + 4 * 4 = 306), and this step writes neither
    // the changed word nor the pad words.
    if (PAD_DX_R12 < (int32_t)c->r[3] && PAD_DY_R8 < (int32_t)c->r[3]) {
        W8(306u, c->r[11]);
        goto turn;
    }
    c->r[3] = 0x1000000;
    c->t = PAD_DX_R12 >= (int32_t)c->r[3];
e75e:
    if (c->t) goto above;
e760:
    c->r[1] = 0x800000;
    c->t = PAD_DY_R8 >= (int32_t)c->r[1];
e764:
    if (c->t) goto above;
e766:
    // Reached with |dx| below 256.0 and |dy| below 128.0 but not both under 96.0; for example |dx|
    // 50.0 with |dy| 100.0 presses 4 toward the opponent.
    W16(act::HELD, PAD_DIR_SP0);
    W16(act::PRESSED, c->r[9]);
e770:
    goto turn;
above:
    c->r[0] = act::HEIGHT;
    c->r[3] = (uint32_t)actf::height(c->r[13]);
    c->r[2] = (uint32_t)actf::height(c->r[14]);
    // Own height smaller than the opponent's means own is above. Level or lower skips all the
    // height steps and goes to the test for both in the air.
    if ((int32_t)c->r[2] < (int32_t)c->r[3]) goto e77e;
    c->r[4] = (uint32_t)actf::height(c->r[14]);
    c->r[0] = act::FLOOR;
    c->r[3] = (uint32_t)actf::floor(c->r[14]);
    goto e86c;
e77e:
    c->r[3] = 0x600000;
    c->r[1] = 0x800000;
    if (PAD_DX_R12 < (int32_t)c->r[3] && PAD_DY_R8 > (int32_t)c->r[1]) {
        // The mask is put in R4 before the draw and combined after it, so R4 must keep its value
        // across the call.
        c->r[4] = 15;
        GRANDOM(c, img(m, 0x0609F796u));
    e796:
        c->r[4] &= c->r[0];
        GABS(c, c->r[4], img(m, 0x0609F79Au));
        if (c->r[0] == 0) goto e79c;
    }
    c->r[3] = 0xA00000;
    c->t = PAD_DX_R12 >= (int32_t)c->r[3];
    goto e7aa;
e79c:
    c->r[0] = 354;
    wr8(c->r[14] + c->r[0], c->r[11]);
    W16(act::CHANGED, c->r[11]);
    goto leave;
e7aa:
    // A run that failed the draw under 96.0 gets a second one here, as |dx| is also under 160.0.
    // With even draws the two together pass 31 times in 256. The first stores 1 in the changed
    // word, this one 4.
    if (!c->t && PAD_DY_R8 > 0x800000) goto e7b2;
    goto e7ce;
e7b2:
    GRANDOM_MASK_ABS(c, 15u, img(m, 0x0609F7B8u), img(m, 0x0609F7BEu));
    if (c->r[0] != 0) goto e7ce;
    W8(354u, c->r[11]);
    c->r[0] = act::CHANGED;
e7ca:
    wr16(c->r[14] + c->r[0], c->r[9]);
    goto leave;
e7cc:
    // Only an inner entry reaches this store, with R0 and R9 already set. Unlike the step above,
    // it goes on down the ladder instead of leaving.
    wr16(c->r[14] + c->r[0], c->r[9]);
e7ce:
    c->r[3] = 0x800000;
    // Under 128.0 across, the next test is whether |dy| is above 192.0. At 128.0 or more, the far
    // step needs both |dx| above 256.0 and |dy| above 192.0.
    if (PAD_DX_R12 < (int32_t)c->r[3]) {
        c->r[1] = 0xC00000;
        c->t = PAD_DY_R8 > (int32_t)c->r[1];
        goto e7d8;
    }
    if (PAD_DX_R12 > 0x1000000 && PAD_DY_R8 > 0xC00000) {
        c->r[0] = act::HELD;
        c->r[3] = 0;
        W16(act::HELD, c->r[3]);
        c->r[0] = act::PRESSED;
        goto e820;
    }
    c->r[3] = 0x600000;
    goto e82c;
e7d8:
    if (c->t) {
        c->r[3] = 0x20;
        W16(act::HELD, c->r[3]);
        c->r[0] = act::PRESSED;
        goto e7e2;
    }
    // On the straight path |dx| is under 128.0 here, so this test can hold only for a run that
    // joins part way.
    if (PAD_DX_R12 > 0x1000000) {
        if (PAD_DY_R8 > 0xC00000) {
            W16(act::HELD, 0);
            c->r[0] = act::PRESSED;
            goto e820;
        }
        c->r[3] = 0x600000;
        goto e82c;
    }
    c->r[3] = 0x600000;
    // At 96.0 or nearer the middle step is skipped and only the close test at the end of the
    // height steps remains.
    if (PAD_DX_R12 > (int32_t)c->r[3]) goto e82c;
    c->r[3] = 0xC00000;
    goto e84c;
e7e2:
    wr16(c->r[14] + c->r[0], c->r[9]);
    goto turn;
e820:
    wr16(c->r[14] + c->r[0], c->r[11]);
    goto turn;
e82c:
    c->r[1] = 0x800000;
    // Together with the next test this takes |dx| under 128.0 and |dy| between 128.0 and 192.0,
    // both ends excluded. For example 100.0 across and 150.0 up holds 0x20 and presses 1.
    if (PAD_DX_R12 < (int32_t)c->r[1] && PAD_DY_R8 > (int32_t)c->r[1]) goto e836;
    c->r[3] = 0xC00000;
    goto e84c;
e836:
    c->r[2] = 0xC00000;
    if (PAD_DY_R8 < (int32_t)c->r[2]) goto e83c;
    c->r[3] = 0xC00000;
    goto e84c;
e83c:
    c->r[0] = act::HELD;
    W16(act::HELD, 0x20);
    W16(act::PRESSED, c->r[11]);
    goto turn;
e84c:
    // R3 is 192.0 on each path that jumps here. A gap of 150.0 across and 50.0 up clears the held
    // word and presses 4.
    if (PAD_DX_R12 < (int32_t)c->r[3] && PAD_DY_R8 < 0x600000) {
        c->r[3] = 0;
        c->r[0] = act::HELD;
        W16(act::HELD, c->r[3]);
        goto e85c;
    }
    c->r[4] = (uint32_t)actf::height(c->r[14]);
    c->r[3] = (uint32_t)actf::floor(c->r[14]);
e86c:
    // Both must be off their floors. A run arriving from the height steps has own above, so the
    // next compare fails and it leaves without an answer.
    if ((int32_t)c->r[4] < (int32_t)c->r[3] && actf::height(c->r[13]) < actf::floor(c->r[13])) goto e87c;
    goto leave;
e85c:
    wr16(c->r[14] + c->r[0] + 2u, c->r[9]);
    goto turn;
e87c:
    c->r[3] = (uint32_t)actf::height(c->r[13]);
    c->t = (int32_t)c->r[4] > (int32_t)c->r[3];
e882:
    // Own must be strictly lower, and both gaps under 128.0; equal heights give no answer.
    if (c->t && PAD_DX_R12 < 0x800000 && PAD_DY_R8 < 0x800000) {
        c->r[0] = (uint32_t)rds8(c->r[14] + act::FACING);
        c->t = c->r[0] == 0;
        goto e894;
    }
    goto leave;
e894:
    // Facing picks slot 12 for zero and slot 13 otherwise, as in the far floor roll, but the
    // changed word gets 1 here instead of 4.
    if (c->t) {
        W8(338u, c->r[11]);
        W16(act::CHANGED, c->r[11]);
        goto turn;
    }
e896:
    W8(342u, c->r[11]);
    W16(act::CHANGED, c->r[11]);
e8a4:
turn:
    // The turn comes after the answer has been stored, and the steps above that chose a slot by
    // facing did so with the facing from before this call.
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[10], img(m, 0x0609F8AAu));
leave:
    // The two stack longs lie below the saved registers, so they must be dropped first or the pops
    // would load the direction and |dz| into registers.
    c->r[15] += 8;
    pop_saves(c, D);
    RTS(c);
}

#undef OWN_Z
#undef W16
#undef W8
