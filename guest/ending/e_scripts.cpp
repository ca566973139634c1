// The variants' scene scripts: one step per frame over a state word, a state either waiting (return)
// or advancing the word and going on with the next state in the same frame. Countdowns are stored
// decremented and let the script go on once the value read was 0 or less, so a countdown of n set in
// frame F lets the next state run in frame F + n. At difficulty 2 the staff roll follows the scene;
// every scene ends with the fade to black of picture and CD-DA. R0 = 1 in the frame the scene is over.
//
// Registers in every script: R11 = the scene's motion flag, R12 = 0, R13 = the countdown, R14 = the
// state word; R8 to R10 as each script names them. The step's result is a 16-bit word at R15 + 0
// (variant 4 keeps it in R10).
#include "guest/common/idioms.h"
#include "guest/ending/ending.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t COLOUR_ENABLE = 0x63;
constexpr uint32_t LOCALS = 4;
constexpr uint32_t WINDOW_SIZE = 476, LAYER_SIZE = 20, PICTURE_SIZE = 80, PAIR_SIZE = 140, ROLL_SIZE = 1056;

// Return points: the case of state s near base + 24 s.
constexpr uint32_t at(uint32_t base, uint32_t state, uint32_t k) {
    return base + 0x50u + 24 * state + 2 * k;
}

}  // namespace

// A scene task: its block into var, its done byte cleared.
#define START_TASK(bytes, handler, var, s, k)                                                                \
    GNEW_TASK_ANY(c, bytes, handler, at(BASE, s, k), at(BASE, s, (k) + 1));                                  \
    wr32((var), c->r[0]);                                                                                    \
    wr8(c->r[0] + 8, 0)
#define COUNT_DOWN()                                                                                         \
    do {                                                                                                     \
        const uint32_t t = rds16(c->r[13]);                                                                  \
        wr16(c->r[13], t - 1);                                                                               \
        if ((int32_t)t > 0) goto out;                                                                        \
    } while (0)
// The message window with the scene's caption table.
#define WINDOW(captions, s)                                                                                  \
    GNEW_TASK_ANY(c, WINDOW_SIZE, ending::F_06060528, at(BASE, s, 0), at(BASE, s, 1));                       \
    c->r[4] = c->r[0];                                                                                       \
    GCALL(c, ending::F_060603B4, at(BASE, s, 2));                                                            \
    GCALL_ARGS(c, ending::F_060603AE, at(BASE, s, 3), rd32(k0::GLYPH_TABLE));                                \
    GCALL_ARGS(c, ending::F_060603A8, at(BASE, s, 4), (captions))
#define MUSIC_AT_6080(s)                                                                                     \
    c->r[4] = 14;                                                                                            \
    c->r[5] = 15;                                                                                            \
    c->r[6] = 6080;                                                                                          \
    GCALL(c, k0::F_060087F4, at(BASE, s, 5));                                                                \
    GCALL_ARGS(c, k0::F_06009BAA, at(BASE, s, 6), 2)
#define WAIT_CAPTION(s)                                                                                      \
    GCALL(c, ending::F_06060514, at(BASE, s, 0));                                                            \
    if (c->r[0] != 0) goto out

namespace {

void open_script(sh2_ctx *c, uint32_t r8, uint32_t r9, uint32_t r10, uint32_t flag, uint32_t timer,
                 uint32_t state) {
    push_saves(c, ending::SAVES_060610B4);
    c->r[15] -= LOCALS;
    wr16(c->r[15], 0);
    c->r[8] = r8;
    c->r[9] = r9;
    c->r[10] = r10;
    c->r[11] = flag;
    c->r[12] = 0;
    c->r[13] = timer;
    c->r[14] = state;
}

// The end that every script shares, from the state `first` (the staff roll's start) on: 1024 frames
// after the roll starts the palette fade-out, 256 frames after both the fade-out and the roll are done
// the fade of picture and CD-DA, the display off and the step's result 1. The state word selects the
// step as in the rest of the script; a state past the end does nothing.
struct scene_tail {
    uint32_t base, first, flag, roll, palette, fade_out;
    bool result_in_r10;  // variant 4 keeps the step's result in R10, the others in the stack word
};

void roll_tail(sh2_ctx *c, const scene_tail &k) {
    const uint32_t BASE = k.base;
    switch (rd16(c->r[14]) - k.first) {
    case 0:
        START_TASK(ROLL_SIZE, ending::F_06060FA4, k.roll, k.first, 0);
        wr16(c->r[13], 1024);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 1:
        COUNT_DOWN();
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 2:
        GCALL_ARGS(c, ending::F_06060152, at(BASE, k.first + 2, 0), 1);
        wr32(k.palette, c->r[0]);
        wr16(k.flag, 0);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 3:
        if (!gtask_done(k.palette)) goto out;
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 4:
        wr16(k.flag, 0);
        wr16(c->r[13], 256);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 5:
        if (!gtask_done(k.roll)) goto out;
        COUNT_DOWN();
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 6:
        GFADE(c, k0::F_06009B70, 2, COLOUR_ENABLE, k.fade_out, at(BASE, k.first + 6, 0));
        wr16(k.flag, 0);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 7:
        if (!gtask_done(k.fade_out)) goto out;
        GCALL(c, k0::F_06006276, at(BASE, k.first + 7, 1));
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 8:
        if (k.result_in_r10)
            c->r[10] = 1;
        else
            wr16(c->r[15], 1);
        break;
    default: break;
    }
out:
    if (k.result_in_r10) {
        c->r[0] = c->r[10];
    } else {
        c->r[0] = rds16(c->r[15]);
        c->r[15] += LOCALS;
    }
    pop_saves(c, ending::SAVES_060610B4);
    RTS(c);
}

const scene_tail V0_TAIL = {
    0x060619B0u,         9,    ending::V0_SCROLL_ON, ending::V0_ROLL_TASK, ending::V0_PALETTE_FADE,
    ending::V0_FADE_OUT, false};
const scene_tail V1_TAIL = {
    0x06061EF8u,         7,    ending::V1_SCROLL_ON, ending::V1_ROLL_TASK, ending::V1_PALETTE_FADE,
    ending::V1_FADE_OUT, false};
const scene_tail V23_TAIL = {
    0x06062680u,          11,   ending::V23_SLIDE_ON, ending::V23_ROLL_TASK, ending::V23_PALETTE_FADE,
    ending::V23_FADE_OUT, false};
const scene_tail V4_TAIL = {
    0x06062C14u,         9,   ending::V4_SLIDE_ON, ending::V4_ROLL_TASK, ending::V4_PALETTE_FADE,
    ending::V4_FADE_OUT, true};
const scene_tail V56_TAIL = {
    0x06063124u,          9,    ending::V56_MOVE_ON, ending::V56_ROLL_TASK, ending::V56_PALETTE_FADE,
    ending::V56_FADE_OUT, false};

// The step's result from its stack word into R0, the frame popped, back to the caller.
void close_script(sh2_ctx *c) {
    c->r[0] = rds16(c->r[15]);
    c->r[15] += LOCALS;
    pop_saves(c, ending::SAVES_060610B4);
    sh2_return(c);
}

// ---- Variant 0: the two layers rise (layer 1 twice as fast); R8 = the allocator, R9 = 640, R10 = the
// record count. 06061B94 is state 9 on.
enum v0_from { V0_TOP, V0_AT_9 };

void variant0(sh2_ctx *c, v0_from from) {
    constexpr uint32_t BASE = 0x060619B0u;
    if (from == V0_AT_9) {
        roll_tail(c, V0_TAIL);
        return;
    }
    open_script(c, k0::F_06009478, 640, k0::F_060094F4, ending::V0_SCROLL_ON, ending::V0_TIMER,
                ending::V0_STATE);
    switch (rd16(c->r[14])) {
    case 0:
        WINDOW(ending::V0_CAPTIONS, 0);
        wr16(c->r[11], 0);
        GSCRIPT_NEXT(c);
        goto out;
    case 1:
        MUSIC_AT_6080(1);
        GCALL_ARGS(c, ending::F_060604B4, at(BASE, 1, 7), 1);
        GCALL(c, k0::F_0600626A, at(BASE, 1, 8));
        wr16(c->r[13], 256);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 2:
        COUNT_DOWN();
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 3:
        GCALL_ARGS(c, ending::F_06060128, at(BASE, 3, 0), 1);
        wr16(k0::LAYER_ENABLE, 3);
        START_TASK(LAYER_SIZE, ending::F_06061C60, ending::V0_LAYER0_TASK, 3, 1);
        START_TASK(LAYER_SIZE, ending::F_06061CD8, ending::V0_LAYER1_TASK, 3, 3);
        wr16(c->r[13], 32);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 4:
        COUNT_DOWN();
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 5:
        wr16(c->r[11], 1);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 6:
        if (rd8(rd32(ending::V0_LAYER0_TASK) + 8) == 0 && rd8(rd32(ending::V0_LAYER1_TASK) + 8) == 0)
            goto out;
        if (rd8(k0::DIFFICULTY) == 2)
            GSCRIPT_NEXT(c);
        else
            wr16(c->r[14], 15);
        goto out;
    case 7:
        wr16(c->r[11], 0);
        wr16(c->r[13], 256);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 8:
        COUNT_DOWN();
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    default: roll_tail(c, V0_TAIL); return;
    }
out:
    close_script(c);
}

// ---- Variant 1: the layers rise, the pictures descend; R8 = the motion flag, R9 = 640, R10 = the
// record count, R11 = the allocator. 060620D0 and 060620F6 store the advanced state (R0) after
// states 7 and 9 and go on.
enum v1_from { V1_TOP, V1_AT_8, V1_AT_10 };

void variant1(sh2_ctx *c, v1_from from) {
    constexpr uint32_t BASE = 0x06061EF8u;
    if (from != V1_TOP) {
        wr16(c->r[14], c->r[0]);
        roll_tail(c, V1_TAIL);
        return;
    }
    open_script(c, ending::V1_SCROLL_ON, 640, k0::F_060094F4, k0::F_06009478, ending::V1_TIMER,
                ending::V1_STATE);
    switch (rd16(c->r[14])) {
    case 0:
        wr16(c->r[8], 0);
        GSCRIPT_NEXT(c);
        goto out;
    case 1:
        c->r[4] = 22;
        c->r[5] = 15;
        GCALL(c, k0::F_06008714, at(BASE, 1, 0));
        GCALL_ARGS(c, ending::F_06060128, at(BASE, 1, 1), 1);
        wr16(k0::LAYER_ENABLE, 3);
        GCALL(c, k0::F_0600626A, at(BASE, 1, 2));
        START_TASK(LAYER_SIZE, ending::F_060621FA, ending::V1_LAYER0_TASK, 1, 3);
        START_TASK(LAYER_SIZE, ending::F_0606217C, ending::V1_LAYER1_TASK, 1, 5);
        START_TASK(PICTURE_SIZE, ending::F_0606224A, ending::V1_PICTURE_TASK, 1, 7);
        START_TASK(PAIR_SIZE, ending::F_06062300, ending::V1_PAIR_A, 1, 9);
        START_TASK(PAIR_SIZE, ending::F_060623D0, ending::V1_PAIR_B, 1, 11);
        wr16(c->r[13], 32);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 2:
        COUNT_DOWN();
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 3:
        wr16(c->r[8], 1);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 4:
        if (rd8(rd32(ending::V1_LAYER1_TASK) + 8) == 0) goto out;
        if (rd8(k0::DIFFICULTY) == 2)
            GSCRIPT_NEXT(c);
        else
            wr16(c->r[14], 13);
        goto out;
    case 5:
        wr16(c->r[8], 0);
        wr16(c->r[13], 256);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 6:
        COUNT_DOWN();
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    default: roll_tail(c, V1_TAIL); return;
    }
out:
    close_script(c);
}

// ---- Variants 2 and 3: captions, the endless background scroll, the sliding picture; R8 = the
// allocator, R9 = 640, R10 = the caption post. 060627D0 stores the advanced state (R0) and runs state
// 7; 060627F0 is state 8 (R1 = the sliding task's variable); 06062810 its difficulty branch; 06062876
// stores the advanced state (R0) after state 9 and runs state 10 on.
enum v23_from { V23_TOP, V23_AT_7, V23_AT_8, V23_AT_8_BRANCH, V23_AT_10 };

void variant23(sh2_ctx *c, v23_from from) {
    constexpr uint32_t BASE = 0x06062680u;
    switch (from) {
    case V23_AT_7: wr16(c->r[14], c->r[0]); goto s7;
    case V23_AT_8: goto s8;
    case V23_AT_8_BRANCH: goto s8_branch;
    case V23_AT_10: wr16(c->r[14], c->r[0]); goto s10;
    default: break;
    }
    open_script(c, k0::F_06009478, 640, ending::F_060604B4, ending::V23_SLIDE_ON, ending::V23_TIMER,
                ending::V23_STATE);
    switch (rd16(c->r[14])) {
    case 0:
        WINDOW(ending::V23_CAPTIONS, 0);
        wr16(c->r[11], 0);
        GSCRIPT_NEXT(c);
        goto out;
    case 1:
        c->r[4] = 22;
        c->r[5] = 15;
        GCALL(c, k0::F_06008714, at(BASE, 1, 0));
        GCALL_ARGS(c, c->r[10], at(BASE, 1, 1), 1);
        GCALL(c, k0::F_0600626A, at(BASE, 1, 2));
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 2:
        WAIT_CAPTION(2);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 3:
        GCALL_ARGS(c, ending::F_06060128, at(BASE, 3, 0), 1);
        wr32(ending::V23_FADE_IN, c->r[0]);
        wr16(k0::LAYER_ENABLE, 1);
        START_TASK(LAYER_SIZE, ending::F_0606295C, ending::V23_SCROLL_TASK, 3, 1);
        START_TASK(PICTURE_SIZE, ending::F_060629D4, ending::V23_SLIDE_TASK, 3, 3);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 4:
        if (!gtask_done(ending::V23_FADE_IN)) goto out;
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 5:
        GCALL_ARGS(c, c->r[10], at(BASE, 5, 0), 2);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 6:
        WAIT_CAPTION(6);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 7:
    s7:
        GCALL_ARGS(c, c->r[10], at(BASE, 7, 0), rd8(ending::V23_ALTERNATE) != 0 ? 4 : 3);
        wr16(c->r[11], 1);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 8:
        c->r[1] = ending::V23_SLIDE_TASK;
    s8:
        if (rd8(rd32(c->r[1]) + 8) == 0) goto out;
        WAIT_CAPTION(8);
    s8_branch:
        wr16(c->r[14], rd8(k0::DIFFICULTY) == 2 ? 9 : 17);
        goto out;
    case 9:
        wr16(c->r[13], 256);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 10:
    s10:
        COUNT_DOWN();
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    default: roll_tail(c, V23_TAIL); return;
    }
out:
    close_script(c);
}

// ---- Variant 5 and 6: caption 1, then the two layers and the rising picture; R8 = the allocator,
// R9 = 640, R10 = the record count. 0606327A is state 5's caption 2 (R4 = 2) and state 6.
enum v56_from { V56_TOP, V56_AT_5 };

void variant56(sh2_ctx *c, v56_from from) {
    constexpr uint32_t BASE = 0x06063124u;
    if (from == V56_AT_5) goto s5_post;
    open_script(c, k0::F_06009478, 640, k0::F_060094F4, ending::V56_MOVE_ON, ending::V56_TIMER,
                ending::V56_STATE);
    switch (rd16(c->r[14])) {
    case 0:
        WINDOW(ending::V56_CAPTIONS, 0);
        wr16(c->r[11], 0);
        GSCRIPT_NEXT(c);
        goto out;
    case 1:
        MUSIC_AT_6080(1);
        GCALL_ARGS(c, ending::F_060604B4, at(BASE, 1, 7), 1);
        GCALL(c, k0::F_0600626A, at(BASE, 1, 8));
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 2:
        WAIT_CAPTION(2);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 3:
        GCALL_ARGS(c, ending::F_06060128, at(BASE, 3, 0), 1);
        wr32(ending::V56_FADE_IN, c->r[0]);
        wr16(k0::LAYER_ENABLE, 3);
        START_TASK(LAYER_SIZE, ending::F_06063472, ending::V56_LAYER0_TASK, 3, 1);
        START_TASK(LAYER_SIZE, ending::F_060633FC, ending::V56_LAYER1_TASK, 3, 3);
        START_TASK(PICTURE_SIZE, ending::F_060634C2, ending::V56_RISING_TASK, 3, 5);
        wr16(c->r[13], 32);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 4:
        COUNT_DOWN();
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 5:
        c->r[4] = rd8(ending::V56_ALTERNATE) != 0 ? 3 : 2;
    s5_post:
        GCALL(c, ending::F_060604B4, at(BASE, 5, 0));
        wr16(c->r[11], 1);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 6:
        if (rd8(rd32(ending::V56_LAYER1_TASK) + 8) == 0) goto out;
        wr16(c->r[14], rd8(k0::DIFFICULTY) == 2 ? 7 : 15);
        goto out;
    case 7:
        wr16(c->r[11], 0);
        wr16(c->r[13], 256);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 8:
        COUNT_DOWN();
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    default: roll_tail(c, V56_TAIL); return;
    }
out:
    close_script(c);
}

}  // namespace

SH2_ENTRY void ending_060619B0(sh2_ctx *c) {
    variant0(c, V0_TOP);
}
SH2_ENTRY void ending_06061B94(sh2_ctx *c) {
    variant0(c, V0_AT_9);
}
SH2_ENTRY void ending_06061EF8(sh2_ctx *c) {
    variant1(c, V1_TOP);
}
SH2_ENTRY void ending_060620D0(sh2_ctx *c) {
    variant1(c, V1_AT_8);
}
SH2_ENTRY void ending_060620F6(sh2_ctx *c) {
    variant1(c, V1_AT_10);
}
SH2_ENTRY void ending_06062680(sh2_ctx *c) {
    variant23(c, V23_TOP);
}
SH2_ENTRY void ending_060627D0(sh2_ctx *c) {
    variant23(c, V23_AT_7);
}
SH2_ENTRY void ending_060627F0(sh2_ctx *c) {
    variant23(c, V23_AT_8);
}
SH2_ENTRY void ending_06062810(sh2_ctx *c) {
    variant23(c, V23_AT_8_BRANCH);
}
SH2_ENTRY void ending_06062876(sh2_ctx *c) {
    variant23(c, V23_AT_10);
}
SH2_ENTRY void ending_06063124(sh2_ctx *c) {
    variant56(c, V56_TOP);
}
SH2_ENTRY void ending_0606327A(sh2_ctx *c) {
    variant56(c, V56_AT_5);
}

namespace {

// ---- Variant 4: no message window; the background scrolls, the picture slides in from the left.
// R8 = 256, R9 = 1, R10 = the step's result.
void variant4(sh2_ctx *c) {
    constexpr uint32_t BASE = 0x06062C14u;
    push_saves(c, ending::SAVES_060610B4);
    c->r[8] = 256;
    c->r[9] = 1;
    c->r[10] = 0;
    c->r[11] = ending::V4_SLIDE_ON;
    c->r[12] = 0;
    c->r[13] = ending::V4_TIMER;
    c->r[14] = ending::V4_STATE;
    switch (rd16(c->r[14])) {
    case 0:
        wr16(c->r[11], 0);
        GSCRIPT_NEXT(c);
        goto out;
    case 1:
        MUSIC_AT_6080(1);
        GCALL_ARGS(c, ending::F_06060128, at(BASE, 1, 7), 1);
        wr32(ending::V4_FADE_IN, c->r[0]);
        wr16(k0::LAYER_ENABLE, 1);
        GCALL(c, k0::F_0600626A, at(BASE, 1, 8));
        START_TASK(LAYER_SIZE, ending::F_06062E72, ending::V4_SCROLL_TASK, 1, 9);
        START_TASK(PICTURE_SIZE, ending::F_06062EEC, ending::V4_SLIDE_TASK, 1, 11);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 2:
        if (!gtask_done(ending::V4_FADE_IN)) goto out;
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 3:
        wr16(c->r[13], c->r[8]);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 4:
        COUNT_DOWN();
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 5:
        wr16(c->r[11], c->r[9]);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 6:
        if (rd8(rd32(ending::V4_SLIDE_TASK) + 8) == 0) goto out;
        WAIT_CAPTION(6);
        wr16(c->r[14], rd8(k0::DIFFICULTY) == 2 ? 7 : 15);
        goto out;
    case 7:
        wr16(c->r[13], c->r[8]);
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    case 8:
        COUNT_DOWN();
        GSCRIPT_NEXT(c);
        [[fallthrough]];
    default: roll_tail(c, V4_TAIL); return;
    }
out:
    c->r[0] = c->r[10];
    pop_saves(c, ending::SAVES_060610B4);
    RTS(c);
}

}  // namespace

SH2_ENTRY void ending_06062C14(sh2_ctx *c) {
    variant4(c);
}

#undef START_TASK
#undef COUNT_DOWN
#undef WINDOW
#undef MUSIC_AT_6080
#undef WAIT_CAPTION
