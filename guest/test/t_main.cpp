// The ending test screen: a list of the seven ending variants and a row that leaves. UP and DOWN move
// the highlight, A or C chooses, START leaves; the row under the cursor goes to the kernel's ending
// variant byte. R0 = 1 when a variant was chosen, 0 on leaving, -1 for the reset combination.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/test/test.h"
#include "runtime/sh2_unit.h"

// Runs a small list screen from loading its background to returning the outcome in R0. The main
// routine clears the state word, the cursor and the result, then calls the step routine once per
// pass until it returns nonzero or the reset combination sets the exit flag. The step is a state
// machine that creates the frame task and eight row tasks, fades in, reads the pad and fades out.
// The tasks get no messages: each row compares its own number with the shared cursor when it
// draws.
SH2_SAME(0x06060000, vs_06060000)

namespace {

constexpr uint32_t PAD_ALL = 12;
constexpr uint32_t B_START = 0x0008u, B_CHOOSE = 0x0006u, B_UP = 0x0010u, B_DOWN = 0x0020u;

// The loads run with interrupts masked when the reset combination is off and the fast title is on.
bool masked_loads() {
    // Tested once before the loads and again after them, so the mask is dropped only if it was
    // raised. This relies on both kernel variables keeping their values across the loads.
    return rd16(k0::RESET_COMBO) == 3 && (rd8(k0::FAST_TITLE) & 1) != 0;
}

}  // namespace

// 06060004: entered with R14 and R13 pushed. R14 = the exit flag.
SH2_ENTRY void test_06060004(sh2_ctx *c) {
    // The 2 skips the first two registers of the list, R14 and R13, which are already on the
    // stack. The pop at the end takes the whole list.
    push_saves(c, tst::SAVES_06060000, 2);
    GCALL(c, k0::F_06004270, 0x06060010u);
    c->r[4] = 3;
    GCALL(c, k0::F_060060E8, 0x06060018u);
    wr16(k0::ZFX2_MODE_COPY, 1);
    GCALL(c, k0::F_0600938C, 0x06060024u);
    if (masked_loads()) c->i = 15;
    c->r[4] = 0x25C08000u;
    GCALL(c, k0::F_0600A3E0, 0x06060040u);
    c->r[4] = 0x060E4000u;
    GCALL(c, k0::F_0600A048, 0x06060048u);
    c->r[4] = tst::BACKGROUND_NAME;
    c->r[5] = 320;
    c->r[6] = 224;
    GCALL(c, k0::F_06007128, 0x06060054u);
    if (masked_loads()) c->i = 0;
    c->r[4] = rd32(k0::BACK_TABLE_PTR);
    c->r[5] = 0;
    c->r[6] = 0;
    GCALL(c, k0::F_06006314, 0x06060076u);
    GCALL(c, k0::F_060043DC, 0x0606007Au);
    // State 0 makes the first step create the tasks, so these three words must be cleared before
    // the loop.
    wr16(tst::STATE, 0);
    wr16(tst::RESULT, 0);
    wr16(tst::CURSOR, 0);
    c->r[14] = 0;
    while (c->r[14] == 0) {
        GCALL(c, k0::F_06007FF4, 0x0606008Eu);
        if (c->r[0] != 0) {
            GCALL(c, k0::F_06006276, 0x06060096u);
            // The flag is tested at the top of the loop, so this pass still runs the step and the
            // frame calls below.
            c->r[14] = 1;
            wr16(tst::RESULT, 0xFFFFu);
        }
        GCALL(c, tst::F_0606015C, 0x060600A2u);
        if (c->r[0] != 0) {
            // Written for the leaving row too: START first moves the cursor to 7, so the byte then
            // becomes 7.
            wr8(k0::ENDING, rd16(tst::CURSOR));
            break;
        }
        GCALL(c, k0::F_0600D730, 0x060600B4u);
        c->r[4] = k0::COLOURS;
        GCALL(c, k0::F_060071D4, 0x060600BCu);
        GCALL(c, k0::F_060043DC, 0x060600C0u);
    }
    GCALL(c, k0::F_0600413A, 0x060600CAu);
    // The signed read turns the stored 0xFFFF into -1.
    c->r[0] = rds16(tst::RESULT);
    pop_saves(c, tst::SAVES_06060000);
    RTS(c);
}

// 0606015C: one frame of the screen; R0 = 1 on the frame the closing fade-out completes. R14 = the
// state word, R13 = the row count of state 0.
SH2_ENTRY void test_0606015C(sh2_ctx *c) {
    push_saves(c, tst::SAVES_0606015C);
    c->r[14] = tst::STATE;
    c->r[0] = 0;
    switch (rd16(c->r[14])) {
    case 0:
        c->r[4] = 44;
        GCALL(c, k0::F_060094F4, 0x06060176u);
        // The first call's result is handed on in R6 and the task's handler in R7; the second call
        // returns the new record in R0.
        c->r[6] = c->r[0];
        c->r[4] = 0;
        c->r[5] = 640;
        c->r[7] = tst::F_0606039C;
        GCALL(c, k0::F_06009478, 0x06060184u);
        for (c->r[13] = 0; c->r[13] < 8; ++c->r[13]) {
            c->r[4] = 32;
            GCALL(c, k0::F_060094F4, 0x06060190u);
            c->r[6] = c->r[0];
            c->r[4] = 0;
            c->r[5] = 640;
            c->r[7] = tst::F_0606048E;
            GCALL(c, k0::F_06009478, 0x0606019Eu);
            // The row task works out its text position from these fields on its first run, so they
            // are filled in right after creation.
            wr16(c->r[0] + 8, 160);
            wr16(c->r[0] + 12, c->r[13]);
            // Rows 0 to 6 lie 12 apart, from 64 to 136. Row 7 would follow at 148 but sits at 152,
            // which sets it off from the variants.
            wr16(c->r[0] + 10, c->r[13] < 7 ? 64 + 12 * c->r[13] : 152);
        }
        wr16(c->r[14], 1);
        c->r[0] = 0;
        break;
    case 1:
        c->r[4] = 16;
        c->r[5] = 99;
        c->r[6] = 0;
        GCALL(c, k0::F_06009AE2, 0x060601E2u);
        wr32(tst::FADE_IN_TASK, c->r[0]);
        GCALL(c, k0::F_0600626A, 0x060601EAu);
        wr16(c->r[14], 2);
        [[fallthrough]];
    case 2:
        c->r[0] = 0;
        // Until the fade's done byte is set, each frame ends here with R0 = 0 and the pad unread.
        if (rd8(rd32(tst::FADE_IN_TASK) + 8) == 0) break;
        wr16(c->r[14], 3);
        [[fallthrough]];
    case 3:
        c->r[4] = tst::KEY_REPEAT;
        c->r[5] = 32;
        c->r[6] = 4;
        c->r[7] = B_UP | B_DOWN;
        GCALL(c, k0::F_060080C4, 0x0606020Eu);
        wr16(c->r[14], 4);
        [[fallthrough]];
    case 4:
        GPAD_READ(c, PAD_ALL, tst::PAD, 0x0606021Cu);
        // The key-repeat call takes the fresh pad record, so it has to come after the read and
        // before the buttons are tested.
        c->r[4] = tst::KEY_REPEAT;
        c->r[5] = tst::PAD;
        GCALL(c, k0::F_060080D8, 0x06060228u);
        // START is tested first and wins over A or C pressed in the same frame.
        if (rd16(tst::PAD + 4) & B_START) {
            c->r[4] = 1;
            GCALL(c, k0::F_060084E4, 0x06060238u);
            wr16(tst::CURSOR, 7);
            wr16(tst::RESULT, 0);
            wr16(c->r[14], 5);
        } else if (rd16(tst::PAD + 4) & B_CHOOSE) {
            c->r[4] = 1;
            GCALL(c, k0::F_060084E4, 0x06060256u);
            // Choosing row 7 gives 0, the same result as START; rows 0 to 6 give 1.
            wr16(tst::RESULT, rds16(tst::CURSOR) == 7 ? 0 : 1);
            wr16(c->r[14], 5);
        } else {
            // Both directions are tested, so UP and DOWN together cancel out: from row 0 the
            // cursor goes to 7, then past the end and back to 0.
            if (rd16(tst::PAD + 4) & B_UP) {
                c->r[4] = 0;
                GCALL(c, k0::F_060084E4, 0x06060278u);
                wr16(tst::CURSOR, rd16(tst::CURSOR) - 1);
                // Going up from 0 stores 0xFFFF; without the signed cast it would read as 65535
                // and never wrap to 7.
                if ((int16_t)rd16(tst::CURSOR) < 0) wr16(tst::CURSOR, 7);
            }
            if (rd16(tst::PAD + 4) & B_DOWN) {
                c->r[4] = 0;
                GCALL(c, k0::F_060084E4, 0x0606029Eu);
                wr16(tst::CURSOR, rd16(tst::CURSOR) + 1);
                if ((int16_t)rd16(tst::CURSOR) > 7) wr16(tst::CURSOR, 0);
            }
        }
        // The kernel calls leave their own values in R0, and the main loop takes a nonzero R0 as
        // finished.
        c->r[0] = 0;
        break;
    case 5:
        c->r[4] = 16;
        c->r[5] = 99;
        c->r[6] = 0;
        GCALL(c, k0::F_06009B70, 0x060602D0u);
        wr32(tst::FADE_OUT_TASK, c->r[0]);
        wr16(c->r[14], 6);
        [[fallthrough]];
    case 6:
        // The pad is no longer read from state 5 on, so the cursor keeps the chosen row until the
        // main routine stores it.
        c->r[0] = 0;
        if (rd8(rd32(tst::FADE_OUT_TASK) + 8) == 0) break;
        GCALL(c, k0::F_06006276, 0x060602F0u);
        // State 7 falls to the default case, so 1 is returned for a single frame.
        wr16(c->r[14], 7);
        c->r[0] = 1;
        break;
    default: c->r[0] = 0; break;
    }
    pop_saves(c, tst::SAVES_0606015C);
    RTS(c);
}

namespace {

void rect(sh2_ctx *c, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1, uint32_t priority,
          uint32_t colour) {
    // The corners go into the 8 bytes at R15, which the caller must have reserved. Each drawing
    // call gets its own rect() just before it, as the registers are set here too.
    wr16(c->r[15] + 0, x0);
    wr16(c->r[15] + 2, y0);
    wr16(c->r[15] + 4, x1);
    wr16(c->r[15] + 6, y1);
    c->r[4] = c->r[15];
    c->r[5] = priority;
    c->r[6] = colour;
}

}  // namespace

// 0606039C: the frame task: the heading box, the list box, the bottom bar, the heading and the bottom
// line. R14 = the record.
SH2_ENTRY void test_0606039C(sh2_ctx *c) {
    push_saves(c, tst::SAVES_0606039C);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + 2) == 0) {
        c->r[4] = tst::HEADING;
        GCALL(c, k0::F_0600A19A, 0x060603B0u);
        c->r[1] = c->r[14] + 8;
        // Centres the text on x = 160, taking 8 dots per character: a count of 10 starts it at 120
        // and ends it at 200.
        wr16(c->r[1] + 0, 160 - 4 * c->r[0]);
        wr16(c->r[1] + 2, 16);
        wr16(c->r[1] + 4, 256);
        wr16(c->r[1] + 6, 0);
        wr32(c->r[1] + 8, 0x10000u);
        wr32(c->r[1] + 12, tst::HEADING);
        wr16(c->r[1] + 16, 1);
        c->r[4] = tst::BOTTOM_LINE;
        GCALL(c, k0::F_0600A49C, 0x060603DAu);
        // This record is laid out differently from the heading's: its string is at +8, not +12,
        // and it goes to another measuring and drawing pair.
        c->r[1] = c->r[14] + 28;
        wr16(c->r[1] + 0, 160 - 4 * c->r[0]);
        wr16(c->r[1] + 2, 208);
        wr16(c->r[1] + 4, 256);
        wr16(c->r[1] + 6, 0);
        wr32(c->r[1] + 8, tst::BOTTOM_LINE);
        wr16(c->r[14] + 2, 1);
    }
    // A separate test, not an else, so the frame that sets up the record also draws it.
    if (rd16(c->r[14] + 2) == 1) {
        rect(c, 64, 12, 256, 36, 0, 20);
        GCALL(c, k0::F_06005E26, 0x06060420u);
        rect(c, 64, 12, 256, 36, 256, 2);
        GCALL(c, k0::F_06005DC6, 0x0606042Eu);
        rect(c, 16, 60, 304, 164, 0, 2);
        GCALL(c, k0::F_06005D4C, 0x06060444u);
        rect(c, 80, 206, 240, 218, 0, 0);
        GCALL(c, k0::F_06005E98, 0x0606045Au);
        c->r[4] = c->r[14] + 8;
        GCALL(c, k0::F_0600A076, 0x06060462u);
        c->r[4] = c->r[14] + 28;
        GCALL(c, k0::F_0600A422, 0x0606046Au);
    }
    c->r[15] += 8;
    pop_saves(c, tst::SAVES_0606039C);
    RTS(c);
}

// 0606048E: a row task: +8 centre x, +10 y, +12 the row, its text at +16; the highlight bar under the
// cursor's row. R14 = the record.
SH2_ENTRY void test_0606048E(sh2_ctx *c) {
    // Shares the frame task's saves list; the push and the pop must name the same one.
    push_saves(c, tst::SAVES_0606039C);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + 2) == 0) {
        c->r[1] = rd32(tst::ROW_TEXTS + 4 * rds16(c->r[14] + 12));
        // This is +8 of the text record at +16, the string's place in the bottom line's record as
        // well.
        wr32(c->r[14] + 24, c->r[1]);
        c->r[4] = c->r[1];
        GCALL(c, k0::F_0600A49C, 0x060604A4u);
        wr16(c->r[14] + 16, rd16(c->r[14] + 8) - 4 * c->r[0]);
        wr16(c->r[14] + 18, rd16(c->r[14] + 10));
        wr16(c->r[14] + 20, 256);
        wr16(c->r[14] + 22, 0);
        wr16(c->r[14] + 2, 1);
    }
    if (rd16(c->r[14] + 2) == 1) {
        if (rd16(c->r[14] + 12) == rd16(tst::CURSOR)) {
            const uint32_t x = rd16(c->r[14] + 8), y = rd16(c->r[14] + 10);
            // For row 0 at (160, 64) the bar runs from 16 to 304, the width of the list box, and
            // from 62 to 74, where the next row's bar would begin.
            rect(c, x - 144, y - 2, x + 144, y + 10, 64, 19);
            GCALL(c, k0::F_06005E26, 0x060604F2u);
        }
        c->r[4] = c->r[14] + 16;
        GCALL(c, k0::F_0600A422, 0x060604FAu);
    }
    c->r[15] += 8;
    pop_saves(c, tst::SAVES_0606039C);
    RTS(c);
}
