// The intro: the module entry with its set-up, the per-frame loop over the intro states (the movie
// started, served and shown, the START skip, the fade to black) and the exit. R0 = 0 played to its
// end, 1 skipped with START, -1 cut by the button combination. The state code is reached through the
// module's jump table; the entries of states 0, 2, 3, 4 and 5 continue the routine with its frame.
// R14 = the movie handle, R13 = the intro state's address.
#include "guest/demo/demo.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// Gives the address of a local at a byte offset from R15, so it holds only while R15 sits at the
// bottom of the frame: after MAIN_LOCALS is taken and before it is given back.
uint32_t fr(sh2_ctx *c, uint32_t off) {
    return c->r[15] + off;
}
uint32_t state() {
    return rd32(demo::STATE);
}
void set_state(uint32_t s) {
    wr32(demo::STATE, s);
}

// Loads the argument registers only; the GCALL must follow before anything else changes R4 to R6.
// The level is signed: 0xFFFFFF00 is -256, the end of the fade, and 0 is its start.
void colour_offset(sh2_ctx *c, uint32_t level) {
    c->r[4] = 0x63;
    c->r[5] = 0;
    c->r[6] = level;
}

enum { AT_ENTRY, AT_CHAIN, AT_S0, AT_S2, AT_S3, AT_S4, AT_S5 };

void intro_main(sh2_ctx *c, int at) {
    uint32_t target = 0;
    switch (at) {
    case AT_S0: goto s0;
    case AT_S2: goto s2;
    case AT_S3: goto s3;
    case AT_S4: goto s4;
    case AT_S5: goto s5;
    default: break;
    }
    push_saves(c, demo::SAVES_06060000, at == AT_ENTRY ? 0 : 2);
    c->r[15] -= demo::MAIN_LOCALS;
    c->r[13] = demo::STATE;
    GCALL(c, demo::F_0606041E, 0x06060016u);
    c->r[4] = 0;
    GCALL(c, k0::F_060060E8, 0x0606001Eu);
    GCALL(c, k0::F_0600938C, 0x06060024u);
    c->r[4] = rd32(k0::BACK_TABLE_PTR);
    c->r[5] = 0x8000;
    c->r[6] = 0;
    GCALL(c, k0::F_06006314, 0x06060032u);
    GCALL(c, k0::F_060043DC, 0x06060038u);
    c->r[4] = demo::MOVIE_NAME;
    GCALL(c, k0::F_0600920C, 0x06060040u);
    // R0 is overwritten by later calls, so the value is kept in the frame: the movie set-up takes
    // it from there and the exit passes it to F_06009362.
    wr32(fr(c, demo::MAIN_FILE), c->r[0]);
    // Six longwords in a row form three address and size pairs; F_0606054C gets them through one
    // pointer in R4.
    wr32(fr(c, demo::MAIN_PARAMS), demo::WORK);
    wr32(fr(c, demo::MAIN_PARAMS + 4), demo::WORK_SIZE);
    wr32(fr(c, demo::MAIN_PARAMS + 8), demo::RING);
    wr32(fr(c, demo::MAIN_PARAMS + 12), demo::RING_SIZE);
    wr32(fr(c, demo::MAIN_PARAMS + 16), demo::PCM_RING);
    wr32(fr(c, demo::MAIN_PARAMS + 20), demo::PCM_RING_SIZE);
    c->r[4] = fr(c, demo::MAIN_PARAMS);
    c->r[5] = rd32(fr(c, demo::MAIN_FILE));
    GCALL(c, demo::F_0606054C, 0x06060068u);
    c->r[14] = c->r[0];
    c->r[4] = c->r[14];
    c->r[5] = 15;
    GCALL(c, demo::F_06061186, 0x06060072u);
    c->r[4] = c->r[14];
    c->r[5] = demo::PICTURE;
    c->r[6] = 0x280;
    GCALL(c, demo::F_06060E3A, 0x06060080u);
    // States 2 and 4 read this count back for each copy to PICTURE_VRAM; 0x23000 is 224 times the
    // 0x280 passed above.
    wr32(demo::PICTURE_BYTES, 0x00023000u);
    c->r[4] = c->r[14];
    c->r[5] = 0xF000;
    GCALL(c, demo::F_06061234, 0x0606008Eu);
    c->r[4] = c->r[14];
    c->r[5] = 0;
    GCALL(c, demo::F_06060D04, 0x06060098u);
    c->r[4] = c->r[14];
    c->r[5] = 6;
    GCALL(c, demo::F_06060D54, 0x060600A2u);
    c->r[4] = c->r[14];
    c->r[5] = 0;
    GCALL(c, demo::F_06060D3C, 0x060600ACu);
    set_state(0);
    wr16(fr(c, demo::MAIN_RESULT), 0);

loop:
    // The exit is taken only at the top of a pass, so after state 8 sets 9 the tail still runs
    // once.
    if (state() == 9) goto leave;
    GCALL(c, k0::F_06007FF4, 0x06060140u);
    if (c->r[0] != 0) {
        GCALL(c, k0::F_06006276, 0x06060148u);
        set_state(9);
        // Kept as 16 bits and sign-extended at the exit: 0xFFFF comes back as -1.
        wr16(fr(c, demo::MAIN_RESULT), 0xFFFFu);
    }
    if (state() > 9) goto tail;
    // The table holds signed 16-bit offsets from STATE_BASE, so state 4 reads the entry at
    // STATE_TABLE + 8. The check above keeps the index at 9 or less.
    target = demo::STATE_BASE + rds16(demo::STATE_TABLE + 2 * state());
    switch (target) {
    case 0x06060194u: goto s0;
    case 0x060601ACu: goto s1;
    case 0x060601C0u: goto s2;
    case 0x060601EEu: goto s3;
    case 0x06060202u: goto s4;
    case 0x06060252u: goto s5;
    case 0x06060262u: goto s6;
    case 0x060602E6u: goto s7;
    case 0x060602ECu: goto s8;
    case 0x06060304u: goto tail;
    // An address not listed is entered as a routine of its own, with the frame still in place;
    // control does not come back to fall into state 0.
    default: GJUMP(c, target);
    }

s0:
    c->r[4] = 0x44;
    GCALL(c, k0::F_060094F4, 0x0606019Au);
    c->r[4] = 0;
    c->r[5] = 0x280;
    c->r[6] = c->r[0];
    c->r[7] = demo::F_06060354;
    GCALL(c, k0::F_06009478, 0x060601A6u);
    // States 0, 1 and 2 run on in one pass. Each new number is stored before falling through, so a
    // later pass resumes at state 2 without repeating the start.
    set_state(1);
s1:
    colour_offset(c, 0xFFFFFF00u);
    GCALL(c, k0::F_060071E4, 0x060601B2u);
    c->r[4] = c->r[14];
    GCALL(c, demo::F_06060C0C, 0x060601B8u);
    set_state(2);
s2:
    c->r[4] = c->r[14];
    GCALL(c, demo::F_06060B96, 0x060601C6u);
    c->r[4] = c->r[14];
    GCALL(c, demo::F_06060F50, 0x060601CCu);
    // Any result but 1 leaves the state at 2, and the next pass serves the movie and asks again.
    if (c->r[0] != 1) goto tail;
    c->r[4] = demo::PICTURE_VRAM;
    c->r[5] = demo::PICTURE;
    c->r[6] = rd32(demo::PICTURE_BYTES);
    GCALL(c, k0::F_06009570, 0x060601DCu);
    c->r[4] = c->r[14];
    GCALL(c, demo::F_06060FDE, 0x060601E2u);
    set_state(3);
    goto tail;
s3:
    // The offset of -256 set in state 1 is lifted only now, one pass after the first picture was
    // copied; state 4 follows in the same pass.
    colour_offset(c, 0);
    GCALL(c, k0::F_060071E4, 0x060601F4u);
    GCALL(c, k0::F_0600626A, 0x060601FAu);
    set_state(4);
s4:
    c->r[4] = 12;
    GCALL(c, k0::F_06007F2C, 0x06060208u);
    if (c->r[0] & 0x0008u) {
        // The skip does not serve the movie again in this pass, and the nonzero result also
        // doubles the step of the fade.
        wr16(fr(c, demo::MAIN_RESULT), 1);
        set_state(5);
        goto tail;
    }
    c->r[4] = c->r[14];
    GCALL(c, demo::F_06060EFA, 0x0606021Au);
    // No jump here: the rest of the pass still serves the movie and can copy a picture; state 5
    // begins with the next pass.
    if (c->r[0] == 5) set_state(5);
    c->r[4] = c->r[14];
    GCALL(c, demo::F_06060B96, 0x06060226u);
    c->r[4] = c->r[14];
    GCALL(c, demo::F_06060F50, 0x0606022Cu);
    if (c->r[0] != 1) goto tail;
    c->r[4] = c->r[14];
    GCALL(c, demo::F_06060FDE, 0x06060236u);
    c->r[4] = demo::PICTURE_VRAM;
    c->r[5] = demo::PICTURE;
    c->r[6] = rd32(demo::PICTURE_BYTES);
    GCALL(c, k0::F_06009570, 0x06060246u);
    goto tail;
s5:
    c->r[4] = c->r[14];
    GCALL(c, demo::F_06060C28, 0x06060258u);
    wr16(demo::FADE, 0);
    set_state(6);
s6:
    if ((int32_t)rds16(demo::FADE) <= -256) {
        set_state(7);
        goto s7;
    }
    colour_offset(c, rds16(demo::FADE));
    GCALL(c, k0::F_060071E4, 0x06060276u);
    // FADE is above -256 here, so this runs from 8 down to 0: 0 gives 8, -128 gives 4, -248 gives
    // 0.
    c->r[4] = (rds16(demo::FADE) + 256) >> 5;
    c->r[5] = c->r[4];
    GCALL(c, k0::F_060086D4, 0x0606028Cu);
    // A movie played to its end fades by 8 and reaches -256 after 32 passes; a skipped one fades
    // by 16 and takes 16.
    wr16(demo::FADE, rds16(demo::FADE) - (rd16(fr(c, demo::MAIN_RESULT)) != 0 ? 16 : 8));
    goto tail;
s7:
    set_state(8);
s8:
    // State 6 stops before applying -256, its last level being -248 or -240, so the final level
    // and the two zeros are set here.
    colour_offset(c, 0xFFFFFF00u);
    GCALL(c, k0::F_060071E4, 0x060602F2u);
    c->r[4] = 0;
    c->r[5] = 0;
    GCALL(c, k0::F_060086D4, 0x060602FAu);
    GCALL(c, k0::F_06006276, 0x06060300u);
    set_state(9);

tail:
    GCALL(c, k0::F_0600D730, 0x0606030Au);
    c->r[4] = k0::COLOURS;
    GCALL(c, k0::F_060071D4, 0x06060312u);
    GCALL(c, k0::F_060043DC, 0x06060318u);
    goto loop;

leave:
    c->r[4] = c->r[14];
    GCALL(c, demo::F_06060678, 0x06060112u);
    c->r[4] = rd32(fr(c, demo::MAIN_FILE));
    GCALL(c, k0::F_06009362, 0x0606011Au);
    GCALL(c, demo::F_06060A54, 0x06060120u);
    GCALL(c, k0::F_0600413A, 0x06060126u);
    // Read after the last call, which may change R0, and before R15 moves, since the result lies
    // in the frame.
    c->r[0] = rds16(fr(c, demo::MAIN_RESULT));
    c->r[15] += demo::MAIN_LOCALS;
    pop_saves(c, demo::SAVES_06060000);
    RTS(c);
}

}  // namespace

SH2_ENTRY void demo_06060000(sh2_ctx *c) {
    intro_main(c, AT_ENTRY);
}
SH2_ENTRY void demo_06060004(sh2_ctx *c) {
    intro_main(c, AT_CHAIN);
}
SH2_ENTRY void demo_06060194(sh2_ctx *c) {
    intro_main(c, AT_S0);
}
SH2_ENTRY void demo_060601C0(sh2_ctx *c) {
    intro_main(c, AT_S2);
}
SH2_ENTRY void demo_060601EE(sh2_ctx *c) {
    intro_main(c, AT_S3);
}
SH2_ENTRY void demo_06060202(sh2_ctx *c) {
    intro_main(c, AT_S4);
}
SH2_ENTRY void demo_06060252(sh2_ctx *c) {
    intro_main(c, AT_S5);
}
