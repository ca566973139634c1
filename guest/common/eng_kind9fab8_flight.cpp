// Fighter kind of 0609FAB8: the flight control (motion mode 28). The held pad steers the three speeds
// in steps of 0.25 up to 4.0, a released axis drags back to rest, the fighter moves by the speeds (x in
// world terms) inside the height ceiling and the depth bounds, lands at its ground line, takes the
// flight action by its speeds, and starts a swoop on a completed sequence of slot 2 or 3 with a changed
// button, else a shot on a newly pressed one.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_0606FE9C;  // R14, R13, R12, PR; then one local word
constexpr uint32_t STEP_UP = 0x00004000u, STEP_DOWN = 0xFFFFC000u;
constexpr uint32_t LIMIT = 0x00040000u, LIMIT_NEG = 0xFFFC0000u;

// The local word released and the saves popped.
void k9f_unframe(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, S);
}

}  // namespace

// 060A0440: R4 = the fighter. Inner entries, in the order of the steps: 060A0442 and 060A0446 in the
// pushes; 060A044E the event byte's load, 060A0450 its test on R0, 060A0454 the pad overwrite (R6, R0
// loaded), 060A0458 its store of R6 at +R0; 060A045C the x steering with its constants (R4 = 0.25, R5 =
// -0.25, R6 = 0x20, R12 = 1, R13 = 0, kept from here on), 060A0472 the step down and facing 1, 060A047E
// the up key's test, 060A0480 on R3 the held word, 060A048C and 060A048E the speed and its limit,
// 060A0498 the step up, 060A049C facing 0; 060A04A4, 060A04B8 the y step up; 060A04C0, 060A04C8,
// 060A04D6 the y step down; 060A04F6 the z step's store (R2); 060A04F8, 060A0506, 060A050A, 060A0512 the
// z step up; 060A0528 the x drag, 060A0558 its positive case, 060A0568 the rest and store (R2);
// 060A0574, 060A057C, 060A0592, 060A0596 the y drag; 060A05A0, 060A05BC, 060A05C8 the z drag; 060A05D8
// and 060A05E8 the move; 060A05F4, 060A05FC, 060A0606 the bounds (060A060C the depth floor's store of R4 at
// +R0, then the upper bound); 060A0620 the ground line's load,
// 060A0622 y's, 060A0624 the landing test on R2 and R3, 060A062C the landing; 060A0662 the action on R0
// = |x speed|, 060A0670 the depth tests, 060A067C action 54, 060A067E action 53, 060A0680 the test of
// R1 against -2.0, 060A068C the store of R2; 060A069C the swoop inputs, 060A06A4 the local; 060A06B8,
// 060A06C4, 060A06CC, 060A06D6, 060A06DE the first button; 060A06E0, 060A06E8, 060A06EE (the call's
// slot: R4 = R14 without the call), 060A06FC, 060A06FE, 060A0704 the second. The shots' part: 060A070C
// reads the pressed word at R0 (420 as found), 060A0710 tests it against R12 (1) and R7 (4), 060A0714
// pops the frame and pushes R14, PR for the single shot's body, 060A0724 starts the burst or returns
// on T as found. Four points TVS.BIN lists lie inside steps at instructions not known, and run their
// step again from its start, whose earlier part only reads and compares or stores what it stores again:
// 060A045A, 060A0462 and 060A0468 (past the pad overwrite, in the left key's tests; from the event byte's
// load, before the first speed store), 060A0486 (the right key's test; from its held word's read),
// 060A052C (the x drag's key test; from the mask's load) and 060A060A (the depth ceiling's clamp, which
// stores the bound again only where it stored it).
SH2_BODY(eng_060A0440, vs::F_060A0440, vs::F_060A0442, vs::F_060A0446, vs::F_060A044E, vs::F_060A0450,
         vs::F_060A0454, vs::F_060A0458, vs::F_060A045C, vs::F_060A0472, vs::F_060A047E, vs::F_060A0480,
         vs::F_060A048C, vs::F_060A048E, vs::F_060A0498, vs::F_060A049C, vs::F_060A04A4, vs::F_060A04B8,
         vs::F_060A04C0, vs::F_060A04C8, vs::F_060A04D6, vs::F_060A04F6, vs::F_060A04F8, vs::F_060A0506,
         vs::F_060A050A, vs::F_060A0512, vs::F_060A0528, vs::F_060A0558, vs::F_060A0568, vs::F_060A0574,
         vs::F_060A057C, vs::F_060A0592, vs::F_060A0596, vs::F_060A05A0, vs::F_060A05BC, vs::F_060A05C8,
         vs::F_060A05D8, vs::F_060A05E8, vs::F_060A05F4, vs::F_060A05FC, vs::F_060A0606, vs::F_060A060C,
         vs::F_060A0620, vs::F_060A0622, vs::F_060A0624, vs::F_060A062C, vs::F_060A0662, vs::F_060A0670,
         vs::F_060A067C, vs::F_060A067E, vs::F_060A0680, vs::F_060A068C, vs::F_060A069C, vs::F_060A06A4,
         vs::F_060A06B8, vs::F_060A06C4, vs::F_060A06CC, vs::F_060A06D6, vs::F_060A06DE, vs::F_060A06E0,
         vs::F_060A06E8, vs::F_060A06EE, vs::F_060A06FC, vs::F_060A06FE, vs::F_060A0704, vs::F_060A070C,
         vs::F_060A0710, vs::F_060A0714, vs::F_060A0724, vs::F_060A045A, vs::F_060A0462, vs::F_060A0468,
         vs::F_060A0486, vs::F_060A052C, vs::F_060A060A)
void eng_060A0440(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A045A || entry == vs::F_060A0462 || entry == vs::F_060A0468) goto e44E;
    if (entry == vs::F_060A0486) goto e47E;
    if (entry == vs::F_060A052C) goto e528;
    if (entry == vs::F_060A060A) goto e606;
    if (entry == vs::F_060A0442) {
        push_saves(c, S, 1);
        goto e448;
    }
    if (entry == vs::F_060A0446) {
        push_saves(c, S, 3);
        goto e448;
    }
    if (entry == vs::F_060A044E) goto e44E;
    if (entry == vs::F_060A0450) goto e450;
    if (entry == vs::F_060A0454) goto e454;
    if (entry == vs::F_060A0458) goto e458;
    if (entry == vs::F_060A045C) goto e45C;
    if (entry == vs::F_060A0472) goto e472;
    if (entry == vs::F_060A047E) goto e47E;
    if (entry == vs::F_060A0480) goto e480;
    if (entry == vs::F_060A048C) goto e48C;
    if (entry == vs::F_060A048E) goto e48E;
    if (entry == vs::F_060A0498) goto e498;
    if (entry == vs::F_060A049C) goto e49C;
    if (entry == vs::F_060A04A4) goto e4A4;
    if (entry == vs::F_060A04B8) goto e4B8;
    if (entry == vs::F_060A04C0) goto e4C0;
    if (entry == vs::F_060A04C8) goto e4C8;
    if (entry == vs::F_060A04D6) goto e4D6;
    if (entry == vs::F_060A04F6) goto e4F6;
    if (entry == vs::F_060A04F8) goto e4F8;
    if (entry == vs::F_060A0506) goto e506;
    if (entry == vs::F_060A050A) goto e50A;
    if (entry == vs::F_060A0512) goto e512;
    if (entry == vs::F_060A0528) goto e528;
    if (entry == vs::F_060A0558) goto e558;
    if (entry == vs::F_060A0568) goto e568;
    if (entry == vs::F_060A0574) goto e574;
    if (entry == vs::F_060A057C) goto e57C;
    if (entry == vs::F_060A0592) goto e592;
    if (entry == vs::F_060A0596) goto e596;
    if (entry == vs::F_060A05A0) goto e5A0;
    if (entry == vs::F_060A05BC) goto e5BC;
    if (entry == vs::F_060A05C8) goto e5C8;
    if (entry == vs::F_060A05D8) goto e5D8;
    if (entry == vs::F_060A05E8) goto e5E8;
    if (entry == vs::F_060A05F4) goto e5F4;
    if (entry == vs::F_060A05FC) goto e5FC;
    if (entry == vs::F_060A0606) goto e606;
    if (entry == vs::F_060A060C) {
        wr32(c->r[14] + c->r[0], c->r[4]);
        goto e606;
    }
    if (entry == vs::F_060A0620) goto e620;
    if (entry == vs::F_060A0622) goto e622;
    if (entry == vs::F_060A0624) goto e624;
    if (entry == vs::F_060A062C) goto e62C;
    if (entry == vs::F_060A0662) goto e662;
    if (entry == vs::F_060A0670) goto e670;
    if (entry == vs::F_060A067C) goto e67C;
    if (entry == vs::F_060A067E) goto e67E;
    if (entry == vs::F_060A0680) goto e680;
    if (entry == vs::F_060A068C) goto e68C;
    if (entry == vs::F_060A069C) goto e69C;
    if (entry == vs::F_060A06A4) goto e6A4;
    if (entry == vs::F_060A06B8) goto e6B8;
    if (entry == vs::F_060A06C4) goto e6C4;
    if (entry == vs::F_060A06CC) goto e6CC;
    if (entry == vs::F_060A06D6) goto e6D6;
    if (entry == vs::F_060A06DE) goto e6DE;
    if (entry == vs::F_060A06E0) goto e6E0;
    if (entry == vs::F_060A06E8) goto e6E8;
    if (entry == vs::F_060A06EE) goto e6EE;
    if (entry == vs::F_060A06FC) goto e6FC;
    if (entry == vs::F_060A06FE) goto e6FE;
    if (entry == vs::F_060A0704) goto e704;
    if (entry == vs::F_060A070C) goto e70C;
    if (entry == vs::F_060A0710) goto e710;
    if (entry == vs::F_060A0714) goto e714;
    if (entry == vs::F_060A0724) goto e724;
    push_saves(c, S);
e448:
    c->r[15] -= 4;
    c->r[14] = c->r[4];
e44E:  // the event byte: only the descent key counts while it is set
    c->r[0] = (uint32_t)rds8(k0::STORY_EVENT);
e450:
    if (c->r[0] == 0) goto e45C;
e454:
    c->r[6] = 0x20;
    c->r[0] = act::HELD;
e458:
    wr16(c->r[14] + c->r[0], c->r[6]);
e45C:  // x steering
    c->r[6] = 0x20;
    c->r[5] = STEP_DOWN;
    c->r[12] = 1;
    c->r[4] = STEP_UP;
    c->r[13] = 0;
    c->r[0] = act::HELD;
    c->r[3] = rd16(c->r[14] + c->r[0]);
    if (!(c->r[3] & 0x0040u)) goto e47E;
    c->r[0] = act::VX;
    c->r[2] = rd32(c->r[14] + c->r[0]);
    if ((int32_t)c->r[2] <= (int32_t)LIMIT_NEG) goto e47E;
e472:
    c->r[0] = act::VX;
    c->r[2] = rd32(c->r[14] + c->r[0]) + c->r[5];
    wr32(c->r[14] + c->r[0], c->r[2]);
    c->r[0] = act::FACING;
    wr8(c->r[14] + c->r[0], c->r[12]);
e47E:
    c->r[0] = act::HELD;
    c->r[3] = rd16(c->r[14] + c->r[0]);
e480:
    if (!(c->r[3] & 0x0080u)) goto e4A4;
e48C:
    c->r[0] = act::VX;
    c->r[2] = rd32(c->r[14] + c->r[0]);
e48E:
    if ((int32_t)c->r[2] >= (int32_t)LIMIT) goto e4A4;
e498:
    c->r[0] = act::VX;
    c->r[2] = rd32(c->r[14] + c->r[0]) + c->r[4];
    wr32(c->r[14] + c->r[0], c->r[2]);
e49C:
    c->r[0] = act::FACING;
    wr8(c->r[14] + c->r[0], c->r[13]);
e4A4:  // y steering
    c->r[0] = act::HELD;
    c->r[3] = rd16(c->r[14] + c->r[0]);
    if (!(c->r[3] & 0x0010u)) goto e4C0;
    c->r[0] = act::VHEIGHT;
    c->r[2] = rd32(c->r[14] + c->r[0]);
    if ((int32_t)c->r[2] <= (int32_t)LIMIT_NEG) goto e4C0;
e4B8:
    c->r[0] = act::VHEIGHT;
    c->r[2] = rd32(c->r[14] + c->r[0]) + c->r[5];
    wr32(c->r[14] + c->r[0], c->r[2]);
e4C0:
    c->r[0] = act::HELD;
    c->r[3] = rd16(c->r[14] + c->r[0]);
    if (!(c->r[3] & c->r[6])) goto e4D8;
e4C8:
    c->r[0] = act::VHEIGHT;
    c->r[2] = rd32(c->r[14] + c->r[0]);
    if ((int32_t)c->r[2] >= (int32_t)LIMIT) goto e4D8;
e4D6:
    c->r[0] = act::VHEIGHT;
    c->r[2] = rd32(c->r[14] + c->r[0]) + c->r[4];
    wr32(c->r[14] + c->r[0], c->r[2]);
e4D8:  // z steering
    c->r[0] = act::HELD;
    c->r[3] = rd16(c->r[14] + c->r[0]);
    if (!(c->r[3] & 0x8000u)) goto e4F8;
    c->r[0] = act::VDEPTH;
    c->r[2] = rd32(c->r[14] + c->r[0]);
    if ((int32_t)c->r[2] <= (int32_t)LIMIT_NEG) goto e4F8;
    c->r[2] += c->r[5];
e4F6:
    c->r[0] = act::VDEPTH;
    wr32(c->r[14] + c->r[0], c->r[2]);
e4F8:
    c->r[0] = act::HELD;
    c->r[3] = rd16(c->r[14] + c->r[0]);
    if (!(c->r[3] & 0x0800u)) goto e528;
e506:
    c->r[0] = act::VDEPTH;
    c->r[2] = rd32(c->r[14] + c->r[0]);
e50A:
    if ((int32_t)c->r[2] >= (int32_t)LIMIT) goto e528;
e512:
    c->r[0] = act::VDEPTH;
    c->r[2] = rd32(c->r[14] + c->r[0]) + c->r[4];
    wr32(c->r[14] + c->r[0], c->r[2]);
e528:  // x drag while neither x key is held
    c->r[6] = 0xFFFF0000u;
    c->r[0] = act::HELD;
    c->r[3] = rd16(c->r[14] + c->r[0]);
    if (c->r[3] & 0x00C0u) goto e574;
    c->r[0] = act::VX;
    c->r[2] = rd32(c->r[14] + c->r[0]);
    if ((int32_t)c->r[2] <= 0) {
        c->r[2] += c->r[4];
        goto e568;
    }
e558:
    c->r[2] += c->r[5];
e568:
    if ((c->r[2] & c->r[6]) == 0) c->r[2] = 0;
    c->r[0] = act::VX;
    wr32(c->r[14] + c->r[0], c->r[2]);
e574:  // y drag
    c->r[0] = act::HELD;
    c->r[3] = rd16(c->r[14] + c->r[0]);
    if (c->r[3] & 0x0030u) goto e5A0;
e57C:
    c->r[0] = act::VHEIGHT;
    c->r[2] = rd32(c->r[14] + c->r[0]);
    if ((int32_t)c->r[2] <= 0) {
        c->r[2] += c->r[4];
        goto e596;
    }
e592:
    c->r[2] += c->r[5];
e596:
    if ((c->r[2] & c->r[6]) == 0) c->r[2] = 0;
    c->r[0] = act::VHEIGHT;
    wr32(c->r[14] + c->r[0], c->r[2]);
e5A0:  // z drag
    c->r[0] = act::HELD;
    c->r[3] = rd16(c->r[14] + c->r[0]);
    if (c->r[3] & 0x8800u) goto e5D8;
    c->r[0] = act::VDEPTH;
    c->r[2] = rd32(c->r[14] + c->r[0]);
    if ((int32_t)c->r[2] <= 0) {
        c->r[2] += c->r[4];
        goto e5C8;
    }
e5BC:
    c->r[2] += c->r[5];
e5C8:
    if ((c->r[2] & c->r[6]) == 0) c->r[2] = 0;
    c->r[0] = act::VDEPTH;
    wr32(c->r[14] + c->r[0], c->r[2]);
e5D8:  // the move, x in world terms
    wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + rd32(c->r[14] + act::VX));
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
e5E8:
    c->r[0] = act::DEPTH;
    c->r[2] = rd32(c->r[14] + c->r[0]) + rd32(c->r[14] + act::VDEPTH);
    wr32(c->r[14] + c->r[0], c->r[2]);
e5F4:  // the height ceiling and the depth bounds
    c->r[4] = 0xFE800000u;
    c->r[0] = act::HEIGHT;
    if ((int32_t)rd32(c->r[14] + c->r[0]) < (int32_t)c->r[4]) wr32(c->r[14] + c->r[0], c->r[4]);
e5FC:
    c->r[4] = 0xFF000000u;
    c->r[0] = act::DEPTH;
    if ((int32_t)rd32(c->r[14] + c->r[0]) < (int32_t)c->r[4]) wr32(c->r[14] + c->r[0], c->r[4]);
e606:
    c->r[4] = 0x04000000u;
    c->r[0] = act::DEPTH;
    if ((int32_t)rd32(c->r[14] + c->r[0]) > (int32_t)c->r[4]) wr32(c->r[14] + c->r[0], c->r[4]);
e620:  // the landing
    c->r[0] = act::FLOOR;
    c->r[3] = rd32(c->r[14] + c->r[0]);
e622:
    c->r[0] = act::HEIGHT;
    c->r[2] = rd32(c->r[14] + c->r[0]);
e624:
    if ((int32_t)c->r[2] >= (int32_t)c->r[3]) goto e62C;
    c->r[0] = act::VX;
    GABS(c, rd32(c->r[14] + c->r[0]), img(m, 0x060A0662u));
    goto e662;
e62C:
    c->r[4] = c->r[14];
    k9f_unframe(c);
    GJUMP(c, img(m, vs::F_0606BDB8));
    return;
e662:  // the flight action by the speeds
    c->r[3] = 0x00020000u;
    if ((int32_t)c->r[0] >= (int32_t)c->r[3]) goto e67E;
e670:
    c->r[2] = 52;
    c->r[0] = act::VDEPTH;
    c->r[1] = rd32(c->r[14] + c->r[0]);
    if ((int32_t)c->r[1] <= 0x00020000) goto e680;
e67C:
    c->r[2] = 54;
    goto e68C;
e67E:
    c->r[2] = 53;
    goto e68C;
e680:
    c->r[3] = 0xFFFE0000u;
    if ((int32_t)c->r[1] < (int32_t)c->r[3]) c->r[2] = 55;
e68C:
    c->r[0] = act::ACTION;
    wr8(c->r[14] + c->r[0], c->r[2]);
e69C:  // the swoops: the changed word, the done flags of slots 2 and 3
    c->r[0] = act::CHANGED;
    c->r[4] = rd16(c->r[14] + c->r[0]);
    c->r[0] = act::COMMANDS + 4 * 2 + 2;
    c->r[5] = (uint32_t)rds8(c->r[14] + c->r[0]);
e6A4:
    c->r[0] = act::COMMANDS + 4 * 3 + 2;
    c->r[6] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->r[3] = c->r[14] + 300;
    wr32(c->r[15], c->r[3]);
e6B8:
    if ((c->r[4] & c->r[12]) == 0) goto e6E0;
e6C4:
    if (c->r[5] != 1) goto e6D6;
    wr8(c->r[14] + act::FACING, c->r[13]);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0609FCEC), img(m, 0x060A06CCu));
e6CC:
    wr8(c->r[14] + act::COMMANDS + 4 * 2 + 2, c->r[13]);
    k9f_unframe(c);
    RTS(c);
    return;
e6D6:
    if (c->r[6] != 1) goto e6E0;
    wr8(c->r[14] + act::FACING, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0609FCEC), img(m, 0x060A06DEu));
e6DE:
    wr8(c->r[14] + act::COMMANDS + 4 * 3 + 2, c->r[13]);
    k9f_unframe(c);
    RTS(c);
    return;
e6E0:
    c->r[7] = 4;
    if ((c->r[4] & c->r[7]) == 0) goto e708;
e6E8:
    if (c->r[5] != 1) goto e6FC;
    wr8(c->r[14] + act::FACING, c->r[13]);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0609FD34), img(m, 0x060A06F0u));
    goto e6F0;
e6EE:
    c->r[4] = c->r[14];
e6F0:
    wr8(c->r[14] + act::COMMANDS + 4 * 2 + 2, c->r[13]);
    k9f_unframe(c);
    RTS(c);
    return;
e6FC:
    if (c->r[6] != 1) goto e708;
e6FE:
    wr8(c->r[14] + act::FACING, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0609FD34), img(m, 0x060A0704u));
e704:
    wr8(c->r[14] + act::COMMANDS + 4 * 3 + 2, c->r[13]);
    k9f_unframe(c);
    RTS(c);
    return;
e708:
    c->r[7] = 4;
    c->r[0] = act::PRESSED;
e70C:  // the shots on a newly pressed button
    c->r[4] = rd16(c->r[14] + c->r[0]);
e710:
    c->t = (c->r[4] & c->r[12]) == 0;
    if (c->t) {
        c->t = (c->r[4] & c->r[7]) == 0;
        goto e724;
    }
e714:
    c->r[4] = c->r[14];
    k9f_unframe(c);
    push_saves(c, vs::SAVES_06085142);
    GJUMP(c, img(m, vs::F_0609FC24));
    return;
e724:
    if (!c->t) {
        c->r[4] = c->r[14];
        k9f_unframe(c);
        GJUMP(c, img(m, vs::F_0609FC50));
        return;
    }
    k9f_unframe(c);
    RTS(c);
}
