// The title screen: the module's entry (set-up, frame loop, result) and its per-frame state machine.
// The screen plays its CD-DA track, fades the title picture in, blinks its prompt until START (or a
// time-out), slides the picture left and runs a four-item menu. R0 = 1, 2, 3 or 4 for a menu item,
// 0 for a time-out, -1 for the reset combination.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/title/title.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x06060000, vs_06060000)

// 06060004: entered with R14 and R13 pushed by the stub; R4 = the entry kind. R14 = the exit flag.
SH2_ENTRY void title_06060004(sh2_ctx *c) {
    push_saves(c, title::SAVES_06060000, 2);
    wr16(title::ENTRY_KIND, c->r[4]);
    GCALL(c, k0::F_06004270, 0x06060012u);
    c->r[4] = 0;
    GCALL(c, k0::F_060060E8, 0x0606001Au);
    GCALL(c, k0::F_0600938C, 0x0606001Eu);
    c->r[4] = 0x25C08000u;
    GCALL(c, k0::F_0600A3E0, 0x06060026u);
    // The text colours: normal, unavailable and under the cursor, 16 entries apart.
    static const uint16_t SETS[3][3] = {
        {0x0000, 0x2000, 0x7FBD}, {0x0000, 0x1800, 0x41CE}, {0x0000, 0x1800, 0x11BF}};
    for (uint32_t s = 0; s < 3; ++s)
        for (uint32_t n = 0; n < 3; ++n) wr16(k0::COLOURS + 2 * (1024 + 16 * s + n), SETS[s][n]);
    c->r[4] = rd32(k0::BACK_TABLE_PTR);
    c->r[5] = 0x9080u;
    c->r[6] = 0;
    GCALL(c, k0::F_06006314, 0x06060076u);
    GCALL(c, k0::F_060043DC, 0x0606007Au);
    wr16(title::STATE, 0);
    wr16(title::RESULT, 0);
    c->r[14] = 0;
    do {
        GCALL(c, k0::F_06007FF4, 0x06060088u);
        if (c->r[0] != 0) {
            GCALL(c, k0::F_06006276, 0x06060090u);
            c->r[14] = 1;
            wr16(title::RESULT, 0xFFFFu);
        }
        GCALL(c, title::F_06060144, 0x0606009Cu);
        if ((c->r[0] & 0xFFFFu) != 0) break;
        GCALL(c, k0::F_0600D730, 0x060600A4u);
        c->r[4] = k0::COLOURS;
        GCALL(c, k0::F_060071D4, 0x060600ACu);
        GCALL(c, k0::F_060043DC, 0x060600B0u);
    } while (c->r[14] == 0);
    GCALL(c, k0::F_0600413A, 0x060600BAu);
    c->r[0] = rds16(title::RESULT);
    pop_saves(c, title::SAVES_06060000);
    RTS(c);
}

namespace {

constexpr uint32_t LOCALS = 36;  // the return word at +0, the item count at +4
constexpr uint32_t RET_WORD = 0, ITEM = 4;
constexpr uint32_t PAD_ALL = 12;
constexpr uint32_t B_START = 0x0008u, B_UP = 0x0010u, B_DOWN = 0x0020u, B_CONFIRM = 0x000Eu;
constexpr uint32_t MENU_WAIT = 2560;

// State entries, by the guest address of their code.
enum from_t {
    AT_TOP,
    AT_01B4,
    AT_0258,
    AT_028A,
    AT_02B4,
    AT_0308,
    AT_0320,
    AT_0352,
    AT_0368,
    AT_03EC,
    AT_0404,
    AT_0406,
    AT_0566,
    AT_058A,
};

int32_t s16(uint32_t a) {
    return (int16_t)rd16(a);
}
bool fast() {
    return rd8(k0::FAST_TITLE) != 0;
}
bool no_continues() {
    return (int8_t)rd8(k0::CONTINUES_LEFT) <= 0;
}
void set_state(sh2_ctx *c, uint32_t s) {
    wr16(c->r[14], s);
}

// The state machine. The frame: the saves, 36 bytes of locals (the return word at +0); R8 = the pad
// record, R9 = the result, R10 = 1, R11 = 0, R12 = the cursor, R13 = the timer, R14 = the state.
// `from`: entered at a state's code with the frame built.
void states(sh2_ctx *c, from_t from) {
    switch (from) {
    case AT_01B4: goto s0;
    case AT_0258: goto s1;
    case AT_028A: goto s2;
    case AT_02B4: goto s4;
    case AT_0308: goto s5;
    case AT_0320: goto s6;
    case AT_0352: goto s7;
    case AT_0368: goto s8;
    case AT_03EC: goto s11;
    case AT_0404: goto s11_store;
    case AT_0406: goto s12;
    case AT_0566: goto s13;
    case AT_058A: goto s14;
    default: break;
    }
    push_saves(c, title::SAVES_06060144);
    c->r[15] -= LOCALS;
    c->r[8] = title::PAD;
    c->r[9] = title::RESULT;
    c->r[10] = 1;
    c->r[11] = 0;
    c->r[12] = k0::TITLE_CURSOR;
    c->r[13] = title::TIMER;
    c->r[14] = title::STATE;
    wr16(c->r[15] + RET_WORD, 0);
    switch (rd16(c->r[14]) & 15) {
    case 0: goto s0;
    case 1: goto s1;
    case 2: goto s2;
    case 3: goto s3;
    case 4: goto s4;
    case 5: goto s5;
    case 6: goto s6;
    case 7: goto s7;
    case 8: goto s8;
    case 9: goto s9;
    case 10: goto s10;
    case 11: goto s11;
    case 12: goto s12;
    case 13: goto s13;
    case 14: goto s14;
    default: goto out;
    }

s0:  // the tasks: picture, prompt, bottom line, four menu items
    GNEW_TASK_TO(c, 68, title::F_060605BA, title::PICTURE_TASK, 0x060601BCu, 0x060601CAu);
    GNEW_TASK_ANY(c, 28, title::F_06060670, 0x060601D6u, 0x060601E4u);
    GNEW_TASK_ANY(c, 24, title::F_06060730, 0x060601ECu, 0x060601FAu);
    for (wr32(c->r[15] + ITEM, 0); rd32(c->r[15] + ITEM) < 4;
         wr32(c->r[15] + ITEM, rd32(c->r[15] + ITEM) + 1)) {
        GNEW_TASK_ANY(c, 32, title::F_06060792, 0x06060206u, 0x06060214u);
        const uint32_t n = rd32(c->r[15] + ITEM);
        wr16(c->r[0] + 8, n);
        wr16(c->r[0] + 10, 192);
        wr16(c->r[0] + 12, 88 + 16 * n);
    }
    wr16(title::MENU_ON, c->r[11]);
    set_state(c, rd16(title::ENTRY_KIND) == 2 ? 9 : 1);
    goto out;

s1:  // the music and the fade-in
    c->r[4] = 20;
    c->r[5] = 15;
    GCALL(c, k0::F_06008714, 0x06060260u);
    wr16(c->r[13], rd16(title::ENTRY_KIND) != 0 ? 16 : 8);
    c->r[4] = rds16(c->r[13]);
    c->r[5] = 99;
    c->r[6] = 0;
    GCALL(c, k0::F_06009AE2, 0x0606027Au);
    wr32(title::FADE_IN_TASK, c->r[0]);
    GCALL(c, k0::F_0600626A, 0x06060282u);
    set_state(c, 2);
s2:
    if (rd8(rd32(title::FADE_IN_TASK) + 8) == 0) goto out;
    set_state(c, 3);
s3:
    wr16(c->r[13], fast() ? 0 : 128);
    set_state(c, 4);
s4:  // the wait before the prompt
    wr16(c->r[13], rd16(c->r[13]) - 1);
    if (s16(c->r[13]) <= 0) set_state(c, 5);
    goto out;

s5:
    wr16(c->r[13], fast() ? 256 : 2560);
    set_state(c, 6);
s6:  // the prompt: START, or the time-out
    GPAD_READ(c, PAD_ALL, c->r[8], 0x0606032Au);
    if (rd16(c->r[8] + 4) & B_START) {
        c->r[4] = 1;
        GCALL(c, k0::F_060084E4, 0x0606033Au);
        set_state(c, 7);
        goto out;
    }
    wr16(c->r[13], rd16(c->r[13]) - 1);
    if (s16(c->r[13]) < 1) set_state(c, 13);
    goto out;

s7:  // START accepted
    wr8(k0::TITLE_MENU_REACHED, c->r[10]);
    wr16(c->r[12], c->r[11]);
    wr16(title::ENTRY_KIND, 2);
    wr16(c->r[13], MENU_WAIT);
    set_state(c, 8);
s8:  // the picture slides left to 96
    c->r[1] = rd32(title::PICTURE_TASK) + 20;
    if (s16(c->r[1]) != 96) wr16(c->r[1], rd16(c->r[1]) - 8);
    if (s16(c->r[1]) <= 96) {
        wr16(c->r[1], 96);
        set_state(c, 11);
    }
    goto out;

s9:  // straight to the menu
    wr16(title::MENU_ON, c->r[10]);
    c->r[4] = 20;
    c->r[5] = 15;
    GCALL(c, k0::F_06008714, 0x060603BEu);
    c->r[4] = 16;
    c->r[5] = 99;
    c->r[6] = 0;
    GCALL(c, k0::F_06009AE2, 0x060603CAu);
    wr32(title::FADE_IN_TASK, c->r[0]);
    GCALL(c, k0::F_0600626A, 0x060603D2u);
    set_state(c, 10);
s10:
    if (rd8(rd32(title::FADE_IN_TASK) + 8) == 0) goto out;
    set_state(c, 11);
s11:  // the menu's set-up
    wr16(title::MENU_ON, c->r[10]);
    c->r[4] = title::KEY_REPEAT;
    c->r[5] = 32;
    c->r[6] = 4;
    c->r[7] = B_UP | B_DOWN;
    GCALL(c, k0::F_060080C4, 0x060603FCu);
    wr16(c->r[13], MENU_WAIT);
s11_store:
    set_state(c, 12);
s12:  // the menu
    GPAD_READ(c, PAD_ALL, c->r[8], 0x06060410u);
    c->r[4] = title::KEY_REPEAT;
    c->r[5] = c->r[8];
    GCALL(c, k0::F_060080D8, 0x0606041Au);
    if (s16(c->r[12]) == 3 && no_continues()) wr16(c->r[12], 0);
    if (s16(c->r[12]) == 0) {
        // The first item only from pad 0 or pad 1.
        c->r[4] = 0;
        GCALL(c, k0::F_06007F68, 0x06060436u);
        if (c->r[0] & B_CONFIRM) {
            GCALL(c, k0::F_06007DBA, 0x0606043Eu);
            c->r[4] = 1;
            GCALL(c, k0::F_060084E4, 0x06060446u);
            wr8(k0::CONFIRM_PAD, 0);
            goto first_item;
        }
        c->r[4] = 1;
        GCALL(c, k0::F_06007F68, 0x06060452u);
        if (c->r[0] & B_CONFIRM) {
            GCALL(c, k0::F_06007DBA, 0x0606045Au);
            c->r[4] = 1;
            GCALL(c, k0::F_060084E4, 0x06060462u);
            wr8(k0::CONFIRM_PAD, 1);
            goto first_item;
        }
    } else if (rd16(c->r[8] + 4) & B_CONFIRM) {
        c->r[4] = 1;
        GCALL(c, k0::F_060084E4, 0x06060482u);
        {
            const int32_t k = s16(c->r[12]);
            wr16(c->r[9], k == 1 ? 3 : k == 2 ? 4 : 2);
        }
        set_state(c, 13);
        goto out;
    }
    if (rd16(c->r[8] + 4) & B_UP) {
        wr16(c->r[13], MENU_WAIT);
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x060604C0u);
        wr16(c->r[12], rd16(c->r[12]) - 1);
        if (s16(c->r[12]) < 0) wr16(c->r[12], 3);
        if (s16(c->r[12]) == 3 && no_continues()) wr16(c->r[12], 2);
    }
    if (rd16(c->r[8] + 4) & B_DOWN) {
        wr16(c->r[13], MENU_WAIT);
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x06060508u);
        wr16(c->r[12], rd16(c->r[12]) + 1);
        if (s16(c->r[12]) >= 4) wr16(c->r[12], 0);
        if (s16(c->r[12]) == 3 && no_continues()) wr16(c->r[12], 0);
    }
    wr16(c->r[13], rd16(c->r[13]) - 1);
    if (s16(c->r[13]) <= 0) set_state(c, 13);
    goto out;
first_item:
    wr16(c->r[9], c->r[10]);
    set_state(c, 13);
    goto out;

s13:  // the closing fade, with the music
    wr16(c->r[13], s16(c->r[9]) != 0 ? 16 : 8);
    c->r[4] = rds16(c->r[13]);
    c->r[5] = 99;
    c->r[6] = 0;
    GCALL(c, k0::F_06009B70, 0x0606057Cu);
    wr32(title::FADE_OUT_TASK, c->r[0]);
    set_state(c, 14);
s14:
    if (rd8(rd32(title::FADE_OUT_TASK) + 8) == 0) goto out;
    GCALL(c, k0::F_06006276, 0x06060596u);
    wr16(c->r[15] + RET_WORD, c->r[10]);
    set_state(c, 15);
out:
    c->r[0] = rds16(c->r[15] + RET_WORD);
    c->r[15] += LOCALS;
    pop_saves(c, title::SAVES_06060144);
    RTS(c);
}

}  // namespace

// 06060144: one frame of the screen; the entries below go on at a state's code inside it.
SH2_ENTRY void title_06060144(sh2_ctx *c) {
    states(c, AT_TOP);
}
SH2_ENTRY void title_060601B4(sh2_ctx *c) {
    states(c, AT_01B4);
}  // state 0: the tasks
SH2_ENTRY void title_06060258(sh2_ctx *c) {
    states(c, AT_0258);
}  // state 1: music and fade-in
SH2_ENTRY void title_0606028A(sh2_ctx *c) {
    states(c, AT_028A);
}  // state 2: the fade-in's end
SH2_ENTRY void title_060602B4(sh2_ctx *c) {
    states(c, AT_02B4);
}  // state 4: the wait
SH2_ENTRY void title_06060308(sh2_ctx *c) {
    states(c, AT_0308);
}  // state 5: the prompt's time
SH2_ENTRY void title_06060320(sh2_ctx *c) {
    states(c, AT_0320);
}  // state 6: the prompt
SH2_ENTRY void title_06060352(sh2_ctx *c) {
    states(c, AT_0352);
}  // state 7: START accepted
SH2_ENTRY void title_06060368(sh2_ctx *c) {
    states(c, AT_0368);
}  // state 8: the slide
SH2_ENTRY void title_060603EC(sh2_ctx *c) {
    states(c, AT_03EC);
}  // state 11: the menu's set-up
SH2_ENTRY void title_06060404(sh2_ctx *c) {
    states(c, AT_0404);
}  // state 11's store of state 12
SH2_ENTRY void title_06060406(sh2_ctx *c) {
    states(c, AT_0406);
}  // state 12: the menu
SH2_ENTRY void title_06060566(sh2_ctx *c) {
    states(c, AT_0566);
}  // state 13: the closing fade
SH2_ENTRY void title_0606058A(sh2_ctx *c) {
    states(c, AT_058A);
}  // state 14: its end

// 06060E5C lies inside the title picture's pattern bytes, which the module never executes: its
// function runs those bytes as code from the loaded module, as a jump there would.
SH2_ENTRY void title_06060E5C(sh2_ctx *c) {
    sh2_interpret_code(c, 0x06060E5Cu);
}
