// The archive section: its driver (archive menu, catalogue screen and text page in turn) and the
// archive menu's per-frame state machine, frame task and row tasks (the menu screen's main routine is
// the options screens' shared frame, o_screen_frame.cpp).
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/option/option.h"
#include "runtime/sh2_unit.h"

namespace {

using namespace opt;

// Gives the guest address of the field at byte offset off in the record R14 points to, so R14 must
// already hold the task's address. The result is no host pointer and has to go through rd16, wr32
// and the like.
uint32_t at(sh2_ctx *c, uint32_t off) {
    return c->r[14] + off;
}

// The rectangle {x0, y0, x1, y1} in the frame at R15 and its call's arguments.
void rect(sh2_ctx *c, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1, uint32_t priority,
          uint32_t colour) {
    // The caller must have lowered R15 by 8 first, or these four words overwrite the registers it
    // has just pushed. Only the low 16 bits of each coordinate are stored.
    wr16(c->r[15], x0);
    wr16(c->r[15] + 2, y0);
    wr16(c->r[15] + 4, x1);
    wr16(c->r[15] + 6, y1);
    c->r[4] = c->r[15];
    c->r[5] = priority;
    c->r[6] = colour;
}

// The per-frame state machine; R14 = the state word, R13 = the local result.
void menu_step(sh2_ctx *c) {
    // A continue runs the next state within the same frame, while goto done ends the frame and
    // leaves the state word for the next call.
    for (;;) {
        switch (rd16(c->r[14])) {
        case 0:
            GNEW_TASK_ANY(c, 44, F_06064888, 0x060645E6u, 0x060645F4u);
            for (c->r[12] = 0; c->r[12] < 3; c->r[12] += 1) {
                GNEW_TASK_ANY(c, 40, F_0606498E, 0x0606460Au, 0x06064618u);
                // R0 holds the new task's address here. The row task reads its number, centre x, y
                // and the longword at 16 from these fields when it sets itself up, so they must be
                // filled before it first runs.
                wr16(c->r[0] + 8, c->r[12]);
                wr16(c->r[0] + 10, 160);
                wr16(c->r[0] + 12, c->r[12] == 0 ? 64 : c->r[12] == 1 ? 82 : 112);
                // Rows 0, 1 and 2 get 0x10800, 0x11000 and 0x11800; the title uses 0x10000.
                wr32(c->r[0] + 16, 0x10800 + 0x800 * c->r[12]);
            }
            wr16(c->r[14], 1);
            goto done;
        case 1:
            c->r[4] = 16;
            c->r[5] = 99;
            c->r[6] = 0;
            GCALL(c, k0::F_06009AE2, 0x06064662u);
            // The returned address is kept in memory because state 2 polls its byte 8 over later
            // frames, when the registers no longer hold it.
            wr32(ARCHIVE_FADE_IN, c->r[0]);
            GCALL(c, k0::F_0600626A, 0x0606466Cu);
            wr16(c->r[14], 2);
            continue;
        case 2:
            // While the byte is zero the state stays 2, so no pad input is taken during the fade.
            if (rd8(rd32(ARCHIVE_FADE_IN) + 8) == 0) goto done;
            wr16(c->r[14], 3);
            continue;
        case 3:
            c->r[4] = ARCHIVE_REPEAT;
            c->r[5] = 32;
            c->r[6] = 4;
            // 0x30 covers just the two bits, 0x10 and 0x20, that move the cursor in state 4.
            c->r[7] = 0x30;
            GCALL(c, k0::F_060080C4, 0x06064698u);
            wr16(c->r[14], 4);
            continue;
        case 4: {
            GPAD_READ(c, 12, ARCHIVE_PAD, 0x060646AAu);
            c->r[4] = ARCHIVE_REPEAT;
            c->r[5] = ARCHIVE_PAD;
            GCALL(c, k0::F_060080D8, 0x060646B6u);
            // Tested before 0x06, so it wins when both are pressed. It gives result 0 whatever row
            // the cursor was on, and leaves the cursor on the last row.
            if (rd16(ARCHIVE_PAD + 4) & 0x08u) {
                c->r[4] = 1;
                GCALL(c, k0::F_060084E4, 0x060646C6u);
                wr16(ARCHIVE_CURSOR, 2);
                wr16(ARCHIVE_RESULT, 0);
                wr16(c->r[14], 5);
            } else if (rd16(ARCHIVE_PAD + 4) & 0x06u) {
                c->r[4] = 1;
                GCALL(c, k0::F_060084E4, 0x060646E6u);
                // Rows 0 and 1 give 1 and 2, the values the section's driver branches on; row 2
                // gives 0, the same as the 0x08 button.
                wr16(ARCHIVE_RESULT, rds16(ARCHIVE_CURSOR) < 2 ? rds16(ARCHIVE_CURSOR) + 1 : 0);
                wr16(c->r[14], 5);
            } else {
                if (rd16(ARCHIVE_PAD + 4) & 0x10u) {
                    c->r[4] = 0;
                    GCALL(c, k0::F_060084E4, 0x0606471Au);
                    wr16(ARCHIVE_CURSOR, rds16(ARCHIVE_CURSOR) - 1);
                    // From row 0 the word becomes 0xFFFF, which only the signed read sees as -1,
                    // and the cursor wraps to 2. If 0x20 is set in the same frame, the next test
                    // takes it from 2 to 3 and back to 0.
                    if ((int32_t)rds16(ARCHIVE_CURSOR) < 0) wr16(ARCHIVE_CURSOR, 2);
                }
                if (rd16(ARCHIVE_PAD + 4) & 0x20u) {
                    c->r[4] = 0;
                    GCALL(c, k0::F_060084E4, 0x06064742u);
                    wr16(ARCHIVE_CURSOR, rds16(ARCHIVE_CURSOR) + 1);
                    if ((int32_t)rds16(ARCHIVE_CURSOR) > 2) wr16(ARCHIVE_CURSOR, 0);
                }
            }
            goto done;
        }
        case 5:
            c->r[4] = 16;
            c->r[5] = 99;
            c->r[6] = 0;
            GCALL(c, k0::F_06009B70, 0x06064786u);
            wr32(ARCHIVE_FADE_OUT, c->r[0]);
            wr16(c->r[14], 6);
            continue;
        case 6:
            if (rd8(rd32(ARCHIVE_FADE_OUT) + 8) == 0) goto done;
            GCALL(c, k0::F_06006276, 0x060647A6u);
            // The sole place that sets the result to 1. State 7 has no case of its own, so later
            // calls return 0 and the end is reported once.
            c->r[13] = 1;
            wr16(c->r[14], 7);
            goto done;
        default: goto done;
        }
    }
done:
    // The result has to reach R0 before the pop, which restores the registers pushed by
    // option_060645D2.
    c->r[0] = c->r[13];
    pop_saves(c, SAVES_060645D2);
    RTS(c);
}

}  // namespace

// The section: R0 = 0 back to the options menu, -1 after the button combination. R14 = the menu's
// result, R13 = the catalogue's.
SH2_ENTRY void option_060644B8(sh2_ctx *c) {
    push_saves(c, SAVES_060644B8);
    // Cleared once, outside the loop, so the menu reopens on the row last used after a text or the
    // catalogue.
    wr16(ARCHIVE_CURSOR, 0);
    for (;;) {
        GCALL(c, F_0606453A, 0x060644C6u);
        // Sign extension turns a 16-bit 0xFFFF into 0xFFFFFFFF, so the test below leaves the loop
        // for both 0 and -1.
        c->r[14] = sx16(c->r[0]);
        if ((int32_t)c->r[14] < 1) break;
        if (c->r[14] == 1) {
            c->r[4] = ARCHIVE_TEXT;
            GCALL(c, F_06065338, 0x060644DCu);
            // Only -1 ends the section; after another result the loop shows the menu again.
            if (sx16(c->r[0]) == 0xFFFFFFFFu) {
                c->r[14] = 0xFFFFFFFFu;
                break;
            }
        } else if (c->r[14] == 2) {
            // Reset on each entry from the menu but not after a text page, so the catalogue keeps
            // its place while texts are being read.
            wr16(CATALOGUE_CURSOR, 0);
            for (;;) {
                GCALL(c, F_06064A7C, 0x060644F6u);
                c->r[13] = sx16(c->r[0]);
                if ((int32_t)c->r[13] < 1) break;
                // The table holds 4-byte guest pointers: cursor 3 reads CATALOGUE_TEXTS + 12. The
                // index is not range-checked here.
                c->r[4] = rd32(CATALOGUE_TEXTS + 4 * rd16(CATALOGUE_CURSOR));
                GCALL(c, F_06065338, 0x0606450Eu);
                if (sx16(c->r[0]) == 0xFFFFFFFFu) {
                    c->r[13] = 0xFFFFFFFFu;
                    break;
                }
            }
            // A catalogue result of 0 falls through to the archive menu; -1 is passed on as the
            // section's own result.
            if (c->r[13] == 0xFFFFFFFFu) {
                c->r[14] = 0xFFFFFFFFu;
                break;
            }
        }
    }
    c->r[0] = c->r[14];
    pop_saves(c, SAVES_060644B8);
    RTS(c);
}

// One frame of the archive menu: R0 = 1 on the frame it has faded out.
SH2_ENTRY void option_060645D2(sh2_ctx *c) {
    push_saves(c, SAVES_060645D2);
    c->r[14] = ARCHIVE_STATE;
    c->r[13] = 0;
    // menu_step also pops the registers and returns to the guest caller, so nothing may be added
    // after it.
    menu_step(c);
}

// The archive menu's frame: the title bar, the panel behind the rows, the footer bar, the title and
// the footer. R14 = the task; the rectangle in 8 bytes of stack.
SH2_ENTRY void option_06064888(sh2_ctx *c) {
    push_saves(c, SAVES_06064888);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    // Word 2 is the task's state: 0 fills the text blocks and goes on to draw in the same frame, 1
    // only draws, and other values skip both.
    if (rd16(at(c, 2)) == 0) {
        c->r[4] = ARCHIVE_TITLE;
        GCALL(c, k0::F_0600A19A, 0x0606489Eu);
        // Centres on x = 160 at 8 pixels per unit of R0: a result of 10 gives 160 - 40 = 120.
        wr16(at(c, 8), 160 - 4 * c->r[0]);
        wr16(at(c, 10), 16);
        wr16(at(c, 12), 256);
        wr16(at(c, 14), 0);
        wr32(at(c, 16), 0x10000);
        wr32(at(c, 20), ARCHIVE_TITLE);
        wr16(at(c, 24), 1);
        c->r[4] = ARCHIVE_FOOTER;
        GCALL(c, k0::F_0600A49C, 0x060648D0u);
        wr16(at(c, 28), 160 - 4 * c->r[0]);
        wr16(at(c, 30), 208);
        wr16(at(c, 32), 256);
        wr16(at(c, 34), 0);
        // The footer block starts at 28 and has its text pointer at offset 8, where the title
        // block has a longword first and the pointer at 12. The two go to different draw routines
        // and are not interchangeable.
        wr32(at(c, 36), ARCHIVE_FOOTER);
        wr16(at(c, 2), 1);
    } else if (rd16(at(c, 2)) != 1) {
        goto out;
    }
    rect(c, 64, 12, 256, 36, 0, 20);
    GCALL(c, k0::F_06005E26, 0x06064920u);
    rect(c, 64, 12, 256, 36, 256, 2);
    GCALL(c, k0::F_06005DC6, 0x06064932u);
    rect(c, 16, 60, 304, 132, 0, 2);
    GCALL(c, k0::F_06005D4C, 0x0606494Cu);
    rect(c, 80, 206, 240, 218, 0, 0);
    GCALL(c, k0::F_06005E98, 0x06064966u);
    c->r[4] = at(c, 8);
    GCALL(c, k0::F_0600A076, 0x06064970u);
    c->r[4] = at(c, 28);
    GCALL(c, k0::F_0600A422, 0x06064978u);
out:
    c->r[15] += 8;
    pop_saves(c, SAVES_06064888);
    RTS(c);
}

// An archive menu row: its text centred, the highlight bar while the cursor is on it.
SH2_ENTRY void option_0606498E(sh2_ctx *c) {
    push_saves(c, SAVES_06064888);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    if (rd16(at(c, 2)) == 0) {
        c->r[4] = rd32(ARCHIVE_ROW_TEXTS + 4 * rd16(at(c, 8)));
        // Stored before the call, since R4 need not survive it.
        wr32(at(c, 32), c->r[4]);
        GCALL(c, k0::F_0600A19A, 0x060649A8u);
        wr16(at(c, 20), rds16(at(c, 10)) - 4 * c->r[0]);
        wr16(at(c, 22), rd16(at(c, 12)));
        wr16(at(c, 24), 256);
        wr16(at(c, 26), 0);
        // The block at 20 has the title block's layout, as both go to F_0600A076; this longword
        // sits at its offset 8.
        wr32(at(c, 28), rd32(at(c, 16)));
        wr16(at(c, 36), 1);
        wr16(at(c, 2), 1);
    } else if (rd16(at(c, 2)) != 1) {
        goto out;
    }
    // Compared on every frame, so the bar follows the cursor without any message from the menu.
    if (rds16(ARCHIVE_CURSOR) == rds16(at(c, 8))) {
        const uint32_t x = rds16(at(c, 10)), y = rds16(at(c, 12));
        // With x = 160 the bar runs from 16 to 304, the full width of the panel; row 0 covers y 64
        // to 80.
        rect(c, x - 144, y, x + 144, y + 16, 64, 19);
        GCALL(c, k0::F_06005E26, 0x06064A10u);
    }
    c->r[4] = at(c, 20);
    GCALL(c, k0::F_0600A076, 0x06064A1Au);
out:
    // Both the drawing and the skipping path must pass here, as the pop expects R15 where the push
    // left it.
    c->r[15] += 8;
    pop_saves(c, SAVES_06064888);
    RTS(c);
}
