// The epilogue after every variant: four text pages over CD-DA track 11, each faded in and out, the
// rising closing text, two more pages, a dark pause and the final page on a blue back screen. On the
// highest difficulty only the dark pause and the final page. R0 = 0, or -1 after the reset combination.
#include "guest/common/idioms.h"
#include "guest/ending/ending.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t COLOUR_ENABLE = 0x63;  // layers 0 and 1, the back screen and the sprites
constexpr uint32_t PAGE1 = 0x06066A58u, PAGE2 = 0x06066A98u, PAGE3 = 0x06066B20u, PAGE4 = 0x06066BAAu;
constexpr uint32_t PAGE5 = 0x06069E1Cu, PAGE6 = 0x06069E8Au, FINAL_PAGE = 0x06069F08u;
constexpr uint32_t LOCALS = 4;  // the step's result, a 16-bit word at +0

// Return points of the script's calls: the case of state s lies near 060611F8 + 16 s.
constexpr uint32_t at(uint32_t state, uint32_t k) {
    // Eight return points fit between two states, so k has to stay below 8 to keep them apart. For
    // example at(25, 1) = 06061280 + 190h + 2 = 06061412.
    return 0x06061280u + 16 * state + 2 * k;
}

}  // namespace

// 060610B4: the set-up, then the frame loop with the script.
SH2_ENTRY void ending_060610B4(sh2_ctx *c) {
    // There is no matching pop in this routine: ending_frame_loop pops the same save list and
    // returns to the caller, so both must name SAVES_060610B4.
    push_saves(c, ending::SAVES_060610B4);
    GCALL(c, k0::F_06004270, 0x060610C4u);
    c->r[4] = 3;
    GCALL(c, k0::F_060060E8, 0x060610CCu);
    GCALL(c, k0::F_0600938C, 0x060610D0u);
    c->r[4] = k0::TEXT_FONT;
    GCALL(c, k0::F_0600A048, 0x060610D8u);
    c->r[4] = rd32(k0::BACK_TABLE_PTR);
    // Colour word with all three colour fields at 0, so the back screen is black until state 45
    // replaces it.
    c->r[5] = 0x8000u;
    c->r[6] = 0;
    GCALL(c, k0::F_06006314, 0x060610E6u);
    GCALL(c, k0::F_060043DC, 0x060610EAu);
    static const ending::scene_loop loop = {ending::EPI_STATE, ending::EPI_RESULT, ending::F_060611BC,
                                            0x060610EEu};
    // LOOP_START clears the state and result words before the first call of the script, so a
    // second run of the epilogue begins at state 0 again.
    ending_frame_loop(c, loop, ending::LOOP_START);
}

// The script's building blocks. R8 = the fade-out start, R9 = the fade-in start, R10 = the page task's
// variable, R11 = the fade-out's, R12 = the fade-in's, R13 = the timer, R14 = the state word.
#define FADE_IN(step, s)   GFADE(c, c->r[9], step, COLOUR_ENABLE, c->r[12], at(s, 0))
#define FADE_OUT(step, s)  GFADE(c, c->r[8], step, COLOUR_ENABLE, c->r[11], at(s, 0))
// The task goes into the same variable as FADE_OUT's, so the state after it waits on R11 in either
// case.
#define MUSIC_OUT(step, s) GFADE(c, k0::F_06009B70, step, COLOUR_ENABLE, c->r[11], at(s, 0))
// Goes through the task pointer that state 0 stores, so no page can be set before that. +8 of this
// task is a 32-bit text address, not a done byte.
#define PAGE(p)            wr32(rd32(c->r[10]) + 8, (p))
// The count reaches 0 and then -1 before TIMER lets go. HOLD(384) stops the script on the reads
// 384 down to 0, which is 385 frames, and the read of -1 goes on.
#define HOLD(n)            wr16(c->r[13], (n))
// The timer: stored decremented; the state advances once the value read was negative.
#define TIMER()                                                                                              \
    do {                                                                                                     \
        const uint32_t t = rds16(c->r[13]);                                                                  \
        wr16(c->r[13], t - 1);                                                                               \
        if ((int32_t)t >= 0) goto out;                                                                       \
    } while (0)

// 060611BC: one frame of the script; R0 = 1 in the frame in which it finishes.
SH2_ENTRY void ending_060611BC(sh2_ctx *c) {
    push_saves(c, ending::SAVES_060610B4);
    c->r[15] -= LOCALS;
    // Each wait leaves through out with this 0, which tells the frame loop to go on. Only state 50
    // changes it.
    wr16(c->r[15], 0);
    // These fades are kernel routines; the module's own palette fade tasks are not used in the
    // epilogue.
    c->r[8] = k0::F_06009B1C;
    c->r[9] = k0::F_06009AE2;
    c->r[10] = ending::EPI_PAGE_TASK;
    c->r[11] = ending::EPI_FADE_OUT;
    c->r[12] = ending::EPI_FADE_IN;
    c->r[13] = ending::EPI_TIMER;
    c->r[14] = ending::EPI_STATE;
    // The state is read once per call and finished cases fall through, so one frame runs on until
    // a wait stops it. When the fade-in of state 2 is done, the same frame also sets the timer and
    // makes its first count.
    switch (rd16(c->r[14])) {
    case 0:
        c->r[4] = 32;
        GCALL(c, k0::F_060094F4, at(0, 0));
        c->r[6] = c->r[0];
        c->r[4] = 0;
        c->r[5] = 640;
        c->r[7] = ending::F_060617BA;
        GCALL(c, k0::F_06009478, at(0, 1));
        // Kept in guest memory because R10 holds only the variable's address and is loaded anew in
        // each frame.
        wr32(c->r[10], c->r[0]);
        wr32(c->r[0] + 8, 0);
        if (rd8(k0::DIFFICULTY) == 2) {
            PAGE(FINAL_PAGE);
            // The switch has already chosen its case, so state 43 first runs in the next frame.
            // The jump passes over the start of track 11 and all pages before the final one.
            wr16(c->r[14], 43);
            goto out;
        }
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 1:
        c->r[4] = 11;
        c->r[5] = 0;
        GCALL(c, k0::F_06008714, at(1, 1));
        PAGE(PAGE1);
        FADE_IN(4, 1);
        // The path that jumps from state 0 to 43 never comes here, which is why state 45 makes
        // this call too.
        GCALL(c, k0::F_0600626A, at(1, 2));
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 2:
        if (!gtask_done(c->r[12])) goto out;
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 3:
        HOLD(384);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 4:
        TIMER();
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 5:
        FADE_OUT(4, 5);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 6:
        if (!gtask_done(c->r[11])) goto out;
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 7:
        // The text is exchanged only after state 6 has seen the fade-out finish, so the old page
        // is gone before the new one fades in. Pages 1 to 4 each take six states in this order.
        PAGE(PAGE2);
        FADE_IN(4, 7);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 8:
        if (!gtask_done(c->r[12])) goto out;
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 9:
        HOLD(320);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 10:
        TIMER();
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 11:
        FADE_OUT(4, 11);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 12:
        if (!gtask_done(c->r[11])) goto out;
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 13:
        PAGE(PAGE3);
        FADE_IN(4, 13);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 14:
        if (!gtask_done(c->r[12])) goto out;
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 15:
        HOLD(320);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 16:
        TIMER();
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 17:
        FADE_OUT(4, 17);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 18:
        if (!gtask_done(c->r[11])) goto out;
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 19:
        PAGE(PAGE4);
        FADE_IN(4, 19);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 20:
        if (!gtask_done(c->r[12])) goto out;
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 21:
        HOLD(320);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 22:
        TIMER();
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 23:
        FADE_OUT(4, 23);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 24:
        if (!gtask_done(c->r[11])) goto out;
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 25:
        // Back to the value from before the first page, so that page 4 is not set while the
        // closing text rises.
        PAGE(0);
        c->r[4] = 1056;
        GCALL(c, k0::F_060094F4, at(25, 1));
        c->r[6] = c->r[0];
        c->r[4] = 0;
        c->r[5] = 640;
        c->r[7] = ending::F_060616BC;
        GCALL(c, k0::F_06009478, at(25, 2));
        wr32(ending::EPI_SCROLL_TASK, c->r[0]);
        // A byte here, unlike the page task's long at +8: it is the done byte that state 28 waits
        // for, so it has to start at 0.
        wr8(c->r[0] + 8, 0);
        FADE_IN(16, 25);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 26:
        if (!gtask_done(c->r[12])) goto out;
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    // Does nothing but advance in the same frame. The number must stay taken, as at() and the jump
    // to 43 count on the numbering of the later states.
    case 27: GSCRIPT_NEXT(c); [[fallthrough]];
    case 28:
        // The length of this part is set by the rising text's own task, not by the timer.
        if (!gtask_done(ending::EPI_SCROLL_TASK)) goto out;
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 29:
        FADE_OUT(16, 29);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 30:
        if (!gtask_done(c->r[11])) goto out;
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 31:
        PAGE(PAGE5);
        FADE_IN(4, 31);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 32:
        if (!gtask_done(c->r[12])) goto out;
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 33:
        HOLD(384);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 34:
        TIMER();
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 35:
        FADE_OUT(4, 35);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 36:
        if (!gtask_done(c->r[11])) goto out;
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 37:
        PAGE(PAGE6);
        FADE_IN(4, 37);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 38:
        if (!gtask_done(c->r[12])) goto out;
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 39:
        // Twice the count of the page before: 769 waiting frames against 385.
        HOLD(768);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 40:
        TIMER();
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 41:
        MUSIC_OUT(2, 41);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 42:
        if (!gtask_done(c->r[11])) goto out;
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 43:
        // Both paths meet here. The dark pause lasts 129 waiting frames.
        HOLD(128);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 44:
        TIMER();
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 45:
        // On the highest difficulty state 0 has stored this already; on the other path page 6 is
        // still set.
        PAGE(FINAL_PAGE);
        c->r[4] = rd32(k0::BACK_TABLE_PTR);
        // Only the blue field, bits 10 to 14, is full. The colour is changed after the dark pause
        // and before the fade-in starts.
        c->r[5] = 0x7C00u;
        c->r[6] = 0;
        GCALL(c, k0::F_06006314, at(45, 1));
        FADE_IN(4, 45);
        GCALL(c, k0::F_0600626A, at(45, 2));
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 46:
        if (!gtask_done(c->r[12])) goto out;
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 47:
        HOLD(384);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 48:
        TIMER();
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 49:
        MUSIC_OUT(4, 49);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 50:
        if (!gtask_done(c->r[11])) goto out;
        // Display off, as on the frame loop's reset and START exits.
        GCALL(c, k0::F_06006276, at(50, 1));
        // The frame loop takes a non-zero low half as the end, still completes this frame and
        // leaves at the start of the next one.
        wr16(c->r[15], 1);
        GSCRIPT_NEXT(c);
        break;
    // A state past 50 does nothing and returns 0.
    default: break;
    }
out:
    c->r[0] = rds16(c->r[15]);
    // The local word must be released before pop_saves, or the registers would be restored from
    // the wrong stack slots.
    c->r[15] += LOCALS;
    pop_saves(c, ending::SAVES_060610B4);
    RTS(c);
}

#undef FADE_IN
#undef FADE_OUT
#undef MUSIC_OUT
#undef PAGE
#undef HOLD
#undef TIMER
