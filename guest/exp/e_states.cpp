// The experience screen's state machine (one page per occupied player slot: build, fade in, menu,
// confirmation, fade out) and the join test of an absent pad. While the states run: R8 = 1, R9 =
// exp_cursor, R10 = exp_slot, R13 = exp_choice, R14 = exp_state; the local word at the top of the
// frame is the routine's result. A state that advances by one runs into the next state's code.
#include "guest/common/idioms.h"
#include "guest/exp/exp.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// The variable holds the address of a task record, so the task must already have been created and
// stored there. Position goes to +8 and +10, the glyph address to +12.
void text_task_at(uint32_t var, uint32_t x, uint32_t y, uint32_t glyphs) {
    uint32_t t = rd32(var);
    wr16(t + 8, x);
    wr16(t + 10, y);
    wr32(t + 12, glyphs);
}

enum { AT_START, AT_MENU_END };

// The result word is read before the stack pointer moves past it, and the saved registers lie
// above it, so this order has to stay. The word is sign-extended into R0.
void leave_frame(sh2_ctx *c) {
    c->r[0] = rds16(c->r[15]);
    c->r[15] += 4;
    pop_saves(c, xp::SAVES_0606016C);
}

// AT_MENU_END resumes inside a frame that the AT_START path has already pushed. It must push
// nothing and relies on R8 to R14 and the local word being as they were left. Both variables are
// set up here because the gotos may not cross an initialisation.
void exp_states(sh2_ctx *c, int at) {
    uint32_t s = 0, p = 0;
    if (at == AT_MENU_END) goto menu_end;
    push_saves(c, xp::SAVES_0606016C);
    c->r[15] -= 4;
    wr16(c->r[15], 0);
    c->r[8] = 1;
    c->r[9] = xp::CURSOR;
    c->r[10] = xp::SLOT;
    c->r[13] = xp::CHOICE;
    c->r[14] = xp::STATE;
    s = rds16(xp::STATE);
    // The state was sign-extended into an unsigned value, so a negative one also fails this test
    // and leaves with result 0.
    if (s >= 12) goto leave;
    {
        // Offsets count from STATE_BASE, not from the table: state 0 has 0x0028, which gives
        // 0x060601CC, the first address behind the twelve table entries.
        uint32_t off = rds16(xp::STATE_TABLE + 2 * s);
        switch (off) {
        case 0x0028: goto s0;
        case 0x0030: goto s1;
        case 0x04D6: goto s2;
        case 0x04EE: goto s3;
        case 0x0502: goto s4;
        case 0x0518: goto s5;
        case 0x0610: goto s6;
        case 0x0620: goto s7;
        case 0x06B8: goto s8;
        case 0x06D2: goto s9;
        case 0x06E8: goto s10;
        case 0x0702: goto s11;
        default: GJUMP(c, xp::STATE_BASE + off);
        }
    }
s0:
    wr16(xp::SLOT, c->r[8]);
    wr16(xp::STATE, 1);
s1:
    c->r[12] = rds8(k0::STORY_PARTY + rds16(xp::SLOT));
    // The signed byte 0xFF marks an empty slot. Going to state 10 skips building and fading, and
    // the next call moves on to the following slot.
    if (c->r[12] == 0xFFFFFFFFu) {
        wr16(xp::STATE, 10);
        goto leave;
    }
    // Numbers outside 1 to 5 would index past the array; they get no background picture, but the
    // page is still built.
    if ((int32_t)c->r[12] >= 1 && (int32_t)c->r[12] <= 5) {
        static const uint32_t pictures[5] = {xp::PICTURE_1, xp::PICTURE_2, xp::PICTURE_3, xp::PICTURE_4,
                                             xp::PICTURE_5};
        c->r[4] = pictures[c->r[12] - 1];
        c->r[5] = 320;
        c->r[6] = 224;
        GCALL(c, k0::F_06007128, 0x06060226u);
    }
    wr16(xp::CURSOR, 0);
    // The record is chosen by slot, while pictures and portrait names are chosen by the character
    // number in R12.
    wr32(xp::RECORD, k0::CHARS + k0::CHAR_SIZE * rds16(xp::SLOT));
    c->r[4] = rd32(xp::RECORD);
    GCALL(c, xp::F_06061424, 0x0606024Au);
    GCALL(c, k0::F_0600938C, 0x06060250u);
    // The page's tasks, each kept in its variable. R12 keeps the slot's character number across them.
    GNEW_TASK_TO(c, 8, xp::F_06060918, xp::PANEL_TASK, 0x0606025Au, 0x06060266u);
    GNEW_TASK_TO(c, 72, xp::F_060609A8, xp::PORTRAIT_TASK, 0x06060270u, 0x0606027Cu);
    GNEW_TASK_TO(c, 36, xp::F_06060A06, xp::LABEL_TASK, 0x06060286u, 0x06060292u);
    GNEW_TASK_TO(c, 36, xp::F_06060A56, xp::NAME_TASK, 0x0606029Cu, 0x060602A8u);
    GNEW_TASK_TO(c, 72, xp::F_06060AD0, xp::LEVEL_TASK, 0x060602B2u, 0x060602BEu);
    GNEW_TASK_TO(c, 72, xp::F_06060B70, xp::EXP_TASK, 0x060602C8u, 0x060602D4u);
    GNEW_TASK_TO(c, 72, xp::F_06060C28, xp::VALUE6_TASK, 0x060602DEu, 0x060602EAu);
    GNEW_TASK_TO(c, 72, xp::F_06060CC8, xp::VALUE10_TASK, 0x060602F4u, 0x06060300u);
    GNEW_TASK_TO(c, 92, xp::F_06060DC6, xp::POINTS_TASK, 0x0606030Au, 0x06060316u);
    GNEW_TASK_TO(c, 76, xp::F_06060EAE, xp::CONFIRM_TASK, 0x06060320u, 0x0606032Cu);
    GNEW_TASK_TO(c, 100, xp::F_06060FD6, xp::ROW_TASKS + 0, 0x06060336u, 0x06060342u);
    GNEW_TASK_TO(c, 100, xp::F_06060FD6, xp::ROW_TASKS + 4, 0x0606034Cu, 0x06060358u);
    GNEW_TASK_TO(c, 100, xp::F_06060FD6, xp::ROW_TASKS + 8, 0x06060362u, 0x0606036Eu);
    GNEW_TASK_TO(c, 100, xp::F_06060FD6, xp::ROW_TASKS + 12, 0x06060378u, 0x06060384u);
    GNEW_TASK_TO(c, 100, xp::F_06060FD6, xp::ROW_TASKS + 16, 0x0606038Eu, 0x0606039Au);
    GNEW_TASK_TO(c, 100, xp::F_06060FD6, xp::ROW_TASKS + 20, 0x060603A4u, 0x060603B0u);
    // All six row tasks run the same routine, so each is told its row number at +14.
    for (uint32_t i = 0; i < 6; ++i) wr16(rd32(xp::ROW_TASKS + 4 * i) + 14, i);
    text_task_at(xp::LABEL_TASK, 88, 10, 0x10800u);
    text_task_at(xp::NAME_TASK, 120, 10, 0x11000u);
    text_task_at(xp::LEVEL_TASK, 192, 10, 0x11800u);
    text_task_at(xp::EXP_TASK, 88, 26, 0x12000u);
    text_task_at(xp::VALUE6_TASK, 88, 42, 0x12800u);
    text_task_at(xp::VALUE10_TASK, 88, 58, 0x13000u);
    text_task_at(xp::POINTS_TASK, 104, 86, 0x13800u);
    text_task_at(xp::CONFIRM_TASK, 48, 198, 0x14000u);
    // Row tasks keep their glyph address at +28 instead of +12. The 0x800 spacing of the texts
    // above continues, from 0x14800 for row 0 to 0x17000 for row 5.
    for (uint32_t i = 0; i < 6; ++i) wr32(rd32(xp::ROW_TASKS + 4 * i) + 28, 0x14800u + 0x800u * i);
    wr16(rd32(xp::PORTRAIT_TASK) + 8, 48);
    wr16(rd32(xp::PORTRAIT_TASK) + 10, 74);
    for (uint32_t i = 0; i < 6; ++i) {
        wr16(rd32(xp::ROW_TASKS + 4 * i) + 8, 16);
        wr16(rd32(xp::ROW_TASKS + 4 * i) + 10, 102 + 16 * i);
    }
    wr32(xp::PORTRAIT_FILE, xp::PORTRAIT_LOAD);
    c->r[4] = rd32(xp::PORTRAIT_NAMES + 4 * c->r[12]);
    c->r[5] = xp::PORTRAIT_LOAD;
    GCALL(c, k0::F_06009124, 0x0606062Cu);
    // The file's words at +0 and +12 are offsets from its start, so they become addresses only
    // once the file is in memory.
    wr32(xp::PORTRAIT_PATTERNS, xp::PORTRAIT_LOAD + rd32(xp::PORTRAIT_LOAD));
    wr32(xp::PORTRAIT_PALETTE, xp::PORTRAIT_LOAD + rd32(xp::PORTRAIT_LOAD + 12));
    c->r[4] = k0::COLOURS + 2 * 1056;
    c->r[5] = rd32(xp::PORTRAIT_PALETTE);
    c->r[6] = 16;
    GCALL(c, k0::F_06009908, 0x06060668u);
    wr16(xp::PAGE_PHASE, 0);
    wr16(xp::STATE, 2);
s2:
    c->r[4] = 16;
    c->r[5] = 99;
    c->r[6] = 0;
    GCALL(c, k0::F_06009AE2, 0x06060686u);
    wr32(xp::FADE_IN, c->r[0]);
    GCALL(c, k0::F_0600626A, 0x0606068Cu);
    // State 3 is stored before the wait, so later calls poll this fade instead of starting
    // another.
    wr16(xp::STATE, 3);
s3:
    if (rd8(rd32(xp::FADE_IN) + 8) == 0) goto leave;
    wr16(xp::STATE, 4);
s4:
    // The mask 0x0030 covers the two bits that move the cursor in state 5. Returning from the
    // confirmation passes through here again, which sets the repeat up afresh and leaves the
    // cursor row alone.
    c->r[4] = xp::REPEAT;
    c->r[5] = 32;
    c->r[6] = 4;
    c->r[7] = 0x0030;
    GCALL(c, k0::F_060080C4, 0x060606B2u);
    wr16(xp::PAGE_PHASE, 1);
    wr16(xp::STATE, 5);
s5:
    // SLOT + 1 is the low byte of the big-endian slot word; slot 1 reads pad 0 and slot 2 reads
    // pad 1.
    GPAD_READ(c, rds8(xp::SLOT + 1) - 1, xp::PAD, 0x060606CCu);
    c->r[4] = xp::REPEAT;
    c->r[5] = xp::PAD;
    GCALL(c, k0::F_060080D8, 0x060606D6u);
    if (rd16(xp::PAD_PRESSED) & 0x000Eu) {
        // Leaving here instead of running on makes state 7 read the pad anew on a later call, so
        // this same press cannot also answer the confirmation.
        wr16(xp::STATE, 6);
        c->r[4] = 1;
        GCALL(c, k0::F_060084E4, 0x060606E6u);
        goto leave;
    }
    GCALL(c, xp::F_060608BC, 0x060606EEu);
    // T carries the join test's answer across the jump; control comes back at menu_end through
    // exp_060606F4.
    c->t = c->r[0] == 0;
    GJUMP(c, xp::F_060606F4);
menu_end:
    if (!c->t) {
        c->r[4] = 1;
        GCALL(c, k0::F_060084E4, 0x060606FCu);
        wr16(xp::RESULT, 1);
        wr16(xp::STATE, 8);
        goto leave;
    }
    if (rd16(xp::PAD_PRESSED) & 0x0010u) {
        wr16(xp::CURSOR, rd16(xp::CURSOR) - 1);
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x06060722u);
    }
    if (rd16(xp::PAD_PRESSED) & 0x0020u) {
        wr16(xp::CURSOR, rd16(xp::CURSOR) + 1);
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x06060738u);
    }
    // The cursor wraps: 0 - 1 is stored as 0xFFFF, reads back as -1 and becomes 5, while 6 becomes
    // 0.
    if ((int32_t)rds16(xp::CURSOR) < 0)
        wr16(xp::CURSOR, 5);
    else if ((int32_t)rds16(xp::CURSOR) > 5)
        wr16(xp::CURSOR, 0);
    goto leave;
s6:
    wr16(xp::CHOICE, 0);
    wr16(xp::PAGE_PHASE, 2);
    wr16(xp::STATE, 7);
s7:
    GPAD_READ(c, rds8(xp::SLOT + 1) - 1, xp::PAD, 0x060607DAu);
    p = rd16(xp::PAD_PRESSED);
    // Bit 0 is tested first, so it returns to the menu even when a confirming bit is pressed with
    // it.
    if (p & 0x0001u) {
        wr16(xp::STATE, 4);
        goto leave;
    }
    if (p & 0x000Eu) {
        // A nonzero choice goes back to the menu; choice 0 goes on to the fade out, with RESULT
        // untouched, unlike the join path below.
        if (rd16(xp::CHOICE) != 0) {
            wr16(xp::STATE, 4);
            goto leave;
        }
        c->r[4] = 1;
        GCALL(c, k0::F_060084E4, 0x06060808u);
        wr16(xp::STATE, 8);
        goto leave;
    }
    GCALL(c, xp::F_060608BC, 0x06060814u);
    if (c->r[0] != 0) {
        c->r[4] = 1;
        GCALL(c, k0::F_060084E4, 0x0606081Eu);
        wr16(xp::RESULT, 1);
        wr16(xp::STATE, 8);
        goto leave;
    }
    if (rd16(xp::PAD_PRESSED) & 0x00C0u) {
        // The exclusive or flips between 0 and 1, once even if both bits are set.
        wr16(xp::CHOICE, rd16(xp::CHOICE) ^ 1u);
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x06060854u);
    }
    goto leave;
s8:
    wr16(xp::PAGE_PHASE, 3);
    c->r[4] = 16;
    c->r[5] = 99;
    c->r[6] = 0;
    GCALL(c, k0::F_06009B70, 0x0606086Cu);
    wr32(xp::FADE_OUT, c->r[0]);
    wr16(xp::STATE, 9);
s9:
    // State 9 repeats on each call until the fade task's byte at +8 is nonzero.
    if (rd8(rd32(xp::FADE_OUT) + 8) == 0) goto leave;
    GCALL(c, k0::F_06006276, 0x06060884u);
    wr16(xp::STATE, 10);
s10:
    wr16(xp::SLOT, rd16(xp::SLOT) + 1);
    // Pages exist for slots 1 and 2. Passing slot 2 sets the local word to 1 for this call alone:
    // a later call in state 11 starts with a zeroed word and returns 0, so the caller has to act
    // on the 1 when it comes.
    if ((int32_t)rds16(xp::SLOT) > 2) {
        wr16(c->r[15], 1);
        wr16(xp::STATE, 11);
    } else {
        wr16(xp::STATE, 1);
    }
    goto leave;
s11:
leave:
    leave_frame(c);
    RTS(c);
}

// The join test: R14 = the pad number, 0 then 1.
void join_test(sh2_ctx *c) {
    push_saves(c, xp::SAVES_060608BC);
    c->r[14] = 0;
next:
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06007F68, 0x060608C8u);
    // A pad counts only while its own slot, pad number plus 1, is empty, so an active player's
    // press is ignored. Pad 0 wins if both qualify, since the search stops at the first.
    if ((c->r[0] & 0x0008u) && rds8(k0::STORY_PARTY + 1 + c->r[14]) == 0xFFFFFFFFu) {
        wr8(xp::JOIN_PAD, c->r[14]);
        GCALL(c, k0::F_06007DBA, 0x060608E6u);
        c->r[0] = 1;
        pop_saves(c, xp::SAVES_060608BC);
        RTS(c);
    }
    c->r[14] += 1;
    if ((int32_t)c->r[14] < 2) goto next;
    c->r[0] = 0;
    pop_saves(c, xp::SAVES_060608BC);
    RTS(c);
}

}  // namespace

// One call runs states until one of them leaves, so the caller has to call repeatedly to get
// through the pages.
SH2_ENTRY void exp_0606016C(sh2_ctx *c) {
    exp_states(c, AT_START);
}
// 060606F4: the menu state after the join test, T = 1 when no pad joined; it pops the frame.
SH2_ENTRY void exp_060606F4(sh2_ctx *c) {
    exp_states(c, AT_MENU_END);
}
// States 5 and 7 reach the join test through this entry's address, taking the answer from R0.
SH2_ENTRY void exp_060608BC(sh2_ctx *c) {
    join_test(c);
}
