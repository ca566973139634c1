// The archive's catalogue screen: a grid of 8 x 6 cells holding the 45 entries' pictures (available
// ones in their own colours), a cursor over the cells and the name of an available entry beside the
// grid; A or C on an available entry ends the screen so that its text is shown. Its main routine is
// the options screens' shared frame (o_screen_frame.cpp).
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/option/option.h"
#include "runtime/sh2_unit.h"

namespace {

using namespace opt;

// Gives the address of a field in the running task's record, so it may be used only once R14 has
// been loaded from R4.
uint32_t at(sh2_ctx *c, uint32_t off) {
    return c->r[14] + off;
}

// A nonzero FREE_SELECT opens every entry. Otherwise entry i is first turned into another index
// through SOUND_SET_INDEX, and that index picks the byte tested in AVAILABLE. Callers check that i
// is below 45 first, since cells 45 to 47 have no entry.
bool available(uint32_t i) {
    if (rd8(k0::FREE_SELECT) != 0) return true;
    return rd8(k0::AVAILABLE + rds16(k0::SOUND_SET_INDEX + 2 * i)) != 0;
}

void rect(sh2_ctx *c, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1, uint32_t priority,
          uint32_t colour) {
    // The four halfwords go to the bottom of the stack, so the caller must already have taken 8
    // bytes there; otherwise they would overwrite its saved registers.
    wr16(c->r[15], x0);
    wr16(c->r[15] + 2, y0);
    wr16(c->r[15] + 4, x1);
    wr16(c->r[15] + 6, y1);
    c->r[4] = c->r[15];
    c->r[5] = priority;
    c->r[6] = colour;
}

// Places where the step can be entered: its start, the creation of the third task, and the end of
// state 0.
enum { AT_START, AT_THIRD, AT_STATE0_END };

// The per-frame routine after its entry: R8 = the local result, R9 = 1, R11 = 0, R13 = the cursor's
// address, R14 = the state's.
void step_body(sh2_ctx *c, int at_) {
    if (at_ == AT_THIRD) goto third;
    if (at_ == AT_STATE0_END) goto state0_end;
    // R14 to R8 are on the stack already, hence the 7. The two entries inside state 0 skip this
    // line and the next, so they need the whole frame pushed and R9 already 1.
    push_saves(c, SAVES_06064BC0, 7);
    c->r[9] = 1;
    // A continue runs the next state within the same frame, while done ends the frame. The first
    // call thus passes through states 0 and 1 and stops in 2 if the fade is still running.
    for (;;) {
        switch (rd16(c->r[14])) {
        case 0:
            GNEW_TASK_ANY(c, 44, F_06064DF6, 0x06064BF0u, 0x06064BFEu);
            // The size is 8 bytes of task header plus 45 records of 60 bytes: 8 + 2700 = 2708. A
            // change in the number of entries must change this too.
            GNEW_TASK_ANY(c, 2708, F_06065042, 0x06064C18u, 0x06064C26u);
        third:
            GNEW_TASK_ANY(c, 28, F_06065208, 0x06064C3Au, 0x06064C48u);
        state0_end:
            // The cursor is not reset on entry, only brought into 0 to 47, so a valid position
            // from an earlier visit is kept.
            if ((int32_t)rds16(c->r[13]) < 0) wr16(c->r[13], 47);
            if ((int32_t)rds16(c->r[13]) >= 48) wr16(c->r[13], 0);
            wr16(c->r[14], c->r[9]);
            continue;
        case 1:
            c->r[4] = 16;
            c->r[5] = 99;
            c->r[6] = c->r[11];
            GCALL(c, k0::F_06009AE2, 0x06064C6Cu);
            // The returned address is kept because state 2 polls the byte at +8 of that object
            // until it is nonzero.
            wr32(CATALOGUE_FADE_IN, c->r[0]);
            GCALL(c, k0::F_0600626A, 0x06064C76u);
            wr16(c->r[14], 2);
            continue;
        case 2:
            if (rd8(rd32(CATALOGUE_FADE_IN) + 8) == 0) goto done;
            wr16(c->r[14], 3);
            continue;
        case 3:
            c->r[4] = CATALOGUE_REPEAT;
            c->r[5] = 32;
            c->r[6] = 4;
            // 0xF0 joins the four direction bits tested in state 4: 0x10, 0x20, 0x40 and 0x80.
            c->r[7] = 0xF0;
            GCALL(c, k0::F_060080C4, 0x06064CA2u);
            wr16(c->r[14], 4);
            continue;
        case 4: {
            GPAD_READ(c, 12, CATALOGUE_PAD, 0x06064CB4u);
            c->r[4] = CATALOGUE_REPEAT;
            c->r[5] = CATALOGUE_PAD;
            GCALL(c, k0::F_060080D8, 0x06064CC0u);
            const uint32_t i = rds16(c->r[13]);
            // This is tested before the confirm bits, so when both are pressed the screen ends
            // with result 0. The fade-out starts on the next frame, because state 5 is stored but
            // the frame ends here.
            if (rd16(CATALOGUE_PAD + 4) & 0x08u) {
                c->r[4] = 1;
                GCALL(c, k0::F_060084E4, 0x06064CD2u);
                wr16(CATALOGUE_RESULT, 0);
                wr16(c->r[14], 5);
                goto done;
            }
            // The range test must come before available(), which would otherwise index its table
            // with an empty cell. On an empty or locked cell the press is ignored and the
            // directions are still examined.
            if ((rd16(CATALOGUE_PAD + 4) & 0x06u) && (int32_t)i < 45 && available(i)) {
                c->r[4] = 1;
                GCALL(c, k0::F_060084E4, 0x06064D10u);
                wr16(CATALOGUE_RESULT, 1);
                wr16(c->r[14], 5);
                goto done;
            }
            // The step: the last direction pressed decides, each plays its sound. R12 = the step.
            c->r[12] = 0;
            if (rd16(CATALOGUE_PAD + 4) & 0x40u) {
                c->r[4] = 0;
                GCALL(c, k0::F_060084E4, 0x06064D30u);
                c->r[12] = 0xFFFFFFFFu;
            }
            if (rd16(CATALOGUE_PAD + 4) & 0x80u) {
                c->r[4] = 0;
                GCALL(c, k0::F_060084E4, 0x06064D46u);
                c->r[12] = 1;
            }
            if (rd16(CATALOGUE_PAD + 4) & 0x10u) {
                c->r[4] = 0;
                GCALL(c, k0::F_060084E4, 0x06064D5Cu);
                c->r[12] = 0xFFFFFFF8u;
            }
            if (rd16(CATALOGUE_PAD + 4) & 0x20u) {
                c->r[4] = 0;
                GCALL(c, k0::F_060084E4, 0x06064D72u);
                c->r[12] = 8;
            }
            {
                // The step is at most 8 either way and the cursor lies in 0 to 47, so one
                // correction is enough. Up from cell 3 gives -5, then 43, the bottom row of the
                // same column; left from cell 8 gives 7, the end of the row above.
                int32_t v = (int32_t)rds16(c->r[13]) + (int32_t)c->r[12];
                if (v < 0) v += 48;
                if (v >= 48) v -= 48;
                wr16(c->r[13], (uint32_t)v);
            }
            goto done;
        }
        case 5:
            c->r[4] = 16;
            c->r[5] = 99;
            c->r[6] = c->r[11];
            GCALL(c, k0::F_06009B70, 0x06064DAEu);
            wr32(CATALOGUE_FADE_OUT, c->r[0]);
            wr16(c->r[14], 6);
            continue;
        case 6:
            if (rd8(rd32(CATALOGUE_FADE_OUT) + 8) == 0) goto done;
            GCALL(c, k0::F_06006276, 0x06064DCEu);
            wr16(c->r[14], 7);
            // Only this frame returns 1. State 7 has no case, so a further call would do nothing
            // and return 0 until the state is reset.
            c->r[8] = 1;
            goto done;
        default: goto done;
        }
    }
done:
    c->r[0] = c->r[8];
    pop_saves(c, SAVES_06064BC0);
    RTS(c);
}

}  // namespace

// One frame of the catalogue: R0 = 1 on the frame it has faded out.
SH2_ENTRY void option_06064BC0(sh2_ctx *c) {
    // R14 to R8; the continuation pushes PR.
    for (int r = 14; r >= 8; --r) push(c, c->r[r]);
    // R8 is the value returned at the end of the step, so it must start at 0; R11 supplies the
    // zero argument of both fades.
    c->r[8] = 0;
    c->r[11] = 0;
    c->r[13] = CATALOGUE_CURSOR;
    c->r[14] = CATALOGUE_STATE;
    step_body(c, AT_START);
}
// Enters with R14 to R8 pushed and R8, R11, R13 and R14 loaded as above; the rest of the frame is
// pushed in the step.
SH2_ENTRY void option_06064BD6(sh2_ctx *c) {
    step_body(c, AT_START);
}
SH2_ENTRY void option_06064C34(sh2_ctx *c) {
    step_body(c, AT_THIRD);
}
SH2_ENTRY void option_06064C3E(sh2_ctx *c) {
    step_body(c, AT_STATE0_END);
}

// The catalogue's frame: title bar, panel, grid and its lines, footer bar, title and footer.
// R14 = the task, R13 = the line; the rectangle in 8 bytes of stack.
SH2_ENTRY void option_06064DF6(sh2_ctx *c) {
    push_saves(c, SAVES_06064DF6);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    // The word at +2 is the task's own state. Value 0 prepares the texts, stores 1 and goes on to
    // draw in the same frame; a value other than 0 or 1 draws nothing.
    if (rd16(at(c, 2)) == 0) {
        c->r[4] = CATALOGUE_TITLE;
        GCALL(c, k0::F_0600A19A, 0x06064E0Cu);
        // Centres the title on x 160 from the length just returned, at 4 pixels per half
        // character: a length of 10 gives 160 - 40 = 120.
        wr16(at(c, 8), 160 - 4 * c->r[0]);
        wr16(at(c, 10), 16);
        wr16(at(c, 12), 256);
        wr16(at(c, 14), 0);
        wr32(at(c, 16), 0x10000);
        wr32(at(c, 20), CATALOGUE_TITLE);
        wr16(at(c, 24), 1);
        c->r[4] = CATALOGUE_FOOTER;
        GCALL(c, k0::F_0600A49C, 0x06064E3Eu);
        wr16(at(c, 28), 160 - 4 * c->r[0]);
        wr16(at(c, 30), 208);
        wr16(at(c, 32), 256);
        wr16(at(c, 34), 0);
        wr32(at(c, 36), CATALOGUE_FOOTER);
        wr16(at(c, 2), 1);
    } else if (rd16(at(c, 2)) != 1) {
        goto out;
    }
    rect(c, 64, 12, 256, 36, 0, 20);
    GCALL(c, k0::F_06005E26, 0x06064E8Eu);
    rect(c, 64, 12, 256, 36, 256, 2);
    GCALL(c, k0::F_06005DC6, 0x06064EA0u);
    rect(c, 12, 44, 308, 196, 0, 2);
    GCALL(c, k0::F_06005D4C, 0x06064EBAu);
    rect(c, 16, 48, 209, 193, 256, 2);
    GCALL(c, k0::F_06005DC6, 0x06064ED4u);
    rect(c, 16, 48, 209, 193, 64, 19);
    GCALL(c, k0::F_06005E26, 0x06064EE6u);
    // Strips start every 48 pixels, two cells apart, and are 25 wide so that neighbouring cells
    // share a line. Columns 0, 2, 4 and 6 are enough, because their sides also bound the columns
    // between.
    for (c->r[13] = 16; c->r[13] <= 160; c->r[13] += 48) {
        rect(c, c->r[13], 48, c->r[13] + 25, 193, 256, 2);
        GCALL(c, k0::F_06005DC6, 0x06064F0Au);
    }
    for (c->r[13] = 48; c->r[13] <= 144; c->r[13] += 48) {
        rect(c, 16, c->r[13], 209, c->r[13] + 25, 256, 2);
        GCALL(c, k0::F_06005DC6, 0x06064F34u);
    }
    rect(c, 80, 206, 240, 218, 0, 0);
    GCALL(c, k0::F_06005E98, 0x06064F54u);
    c->r[4] = at(c, 8);
    GCALL(c, k0::F_0600A076, 0x06064F5Eu);
    c->r[4] = at(c, 28);
    GCALL(c, k0::F_0600A422, 0x06064F66u);
out:
    c->r[15] += 8;
    pop_saves(c, SAVES_06064DF6);
    RTS(c);
}

// The 45 pictures: set up once (object records, their colours by availability), drawn every frame.
// R14 = the task, R13 = the index.
SH2_ENTRY void option_06065042(sh2_ctx *c) {
    push_saves(c, SAVES_06064DF6);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    if (rd16(at(c, 2)) == 0) {
        for (c->r[13] = 0; c->r[13] < 45; c->r[13] += 1) {
            // Record i starts at 8 + 60 * i in the task.
            c->r[4] = at(c, 8 + 60 * c->r[13]);
            GCALL(c, k0::F_06005C82, 0x06065074u);
            {
                const uint32_t i = c->r[13], o = at(c, 8 + 60 * i);
                wr32(o + 40, rd32(CATALOGUE_PATTERN_TABLE));
                wr32(o + 36, rd32(CATALOGUE_PATTERN_VRAM));
                wr16(o + 8, i + 1);
                wr16(o + 34, 256 + 16 * i);
                wr16(o + 28, 128);
                // The position is the middle of the cell's width and its bottom edge. Entry 13 is
                // in column 5, row 1, which gives x 148 and y 96 for a cell from 136 to 160 and 72
                // to 96.
                wr16(o + 12, 28 + 24 * (i % 8));
                wr16(o + 14, 72 + 24 * (i / 8));
                c->r[4] = k0::COLOURS + 0xA00 + 32 * i;
                // Availability is looked up only during this set-up, so a later change does not
                // recolour the pictures while the task lives. The colour table holds offsets from
                // CATALOGUE_BASE, not addresses.
                c->r[5] = available(i) ? rd32(CATALOGUE_BASE) + rd32(rd32(CATALOGUE_COLOURS) + 4 * i)
                                       : LOCKED_COLOURS;
                c->r[6] = 16;
            }
            GCALL(c, k0::F_06009908, 0x06065122u);
        }
        wr16(at(c, 2), 1);
    } else if (rd16(at(c, 2)) != 1) {
        goto out;
    }
    for (c->r[13] = 0; c->r[13] < 45; c->r[13] += 1) {
        c->r[4] = at(c, 8 + 60 * c->r[13]);
        GCALL(c, k0::F_0600FC9C, 0x060651E4u);
    }
out:
    c->r[15] += 8;
    pop_saves(c, SAVES_06064DF6);
    RTS(c);
}

// The cursor on its cell and the name of an available entry, centred on x 258.
SH2_ENTRY void option_06065208(sh2_ctx *c) {
    push_saves(c, SAVES_06064DF6);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    if (rd16(at(c, 2)) == 0) {
        // The x at +8 and the string at +20 are left out here because they depend on the entry
        // under the cursor and are filled in below.
        wr16(at(c, 10), 112);
        wr16(at(c, 12), 256);
        wr16(at(c, 14), 0);
        wr32(at(c, 16), 0x10800);
        wr16(at(c, 24), 1);
        wr16(at(c, 2), 1);
    } else if (rd16(at(c, 2)) != 1) {
        goto out;
    }
    c->r[1] = rds16(CATALOGUE_CURSOR);
    c->r[0] = 8;
    GCALL(c, k0::F_0601B7A4, 0x06065236u);
    // R0 comes back as the cursor modulo 8, the column; the row is found by division. Cursor 29 is
    // column 5, row 3, so its square starts at 136, 120.
    c->r[13] = c->r[0];
    {
        const uint32_t x0 = 16 + 24 * c->r[13],
                       y0 = 48 + 24 * (uint32_t)((int32_t)rds16(CATALOGUE_CURSOR) / 8);
        rect(c, x0, y0, x0 + 25, y0 + 25, 272, 18);
    }
    GCALL(c, k0::F_06005DC6, 0x06065266u);
    {
        const uint32_t x0 = 16 + 24 * c->r[13],
                       y0 = 48 + 24 * (uint32_t)((int32_t)rds16(CATALOGUE_CURSOR) / 8);
        rect(c, x0, y0, x0 + 25, y0 + 25, 64, 2);
    }
    GCALL(c, k0::F_06005E26, 0x06065276u);
    {
        const uint32_t i = rds16(CATALOGUE_CURSOR);
        // Empty and locked cells leave here, after the cursor has been drawn but before any name
        // is looked up.
        if ((int32_t)i >= 45 || !available(i)) goto out;
        // Names are found through the same index table as availability, whereas the pictures'
        // colours use the entry number directly.
        c->r[4] = rd32(CATALOGUE_NAMES + 4 * rds16(k0::SOUND_SET_INDEX + 2 * i));
        wr32(at(c, 20), c->r[4]);
    }
    GCALL(c, k0::F_0600A19A, 0x060652C0u);
    wr16(at(c, 8), 258 - 4 * c->r[0]);
    wr16(at(c, 24), 1);
    c->r[4] = at(c, 8);
    GCALL(c, k0::F_0600A076, 0x060652D6u);
out:
    c->r[15] += 8;
    pop_saves(c, SAVES_06064DF6);
    RTS(c);
}
