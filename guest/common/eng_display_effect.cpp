// The display-effect task and its ramps: the task dims the screen while the message window shows
// something, carries out the requested mode (fades, restores, dimming) and steps the two three-channel
// ramps of its display_effect_record: the colour-offset ramp (+12) and the colour-shift ramp (the
// block at +52, stepped by the module's own routine).
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// Ramp fields relative to its frame counter.
constexpr uint32_t CO_TARGETS = 8, CO_CURRENT = 16, CO_STEPS = 28;   // colour-offset ramp at +12
constexpr uint32_t CS_TARGETS = 10, CS_CURRENT = 20, CS_STEPS = 32;  // colour-shift ramp at +52

// Starts the ramp at R14 (its frame counter): R11 = frames, R13 = the start and R12 = the end table.
void start_ramp(sh2_ctx *c, const sh2_reloc *m, uint32_t targets, uint32_t current, uint32_t steps) {
    if (c->r[11] == 0) {
        for (uint32_t k = 0; k < 3; ++k) wr16(c->r[14] + targets + 2 * k, rd16(c->r[13] + 2 * k));
        wr16(c->r[14], 1);
        pop_saves(c, vs::SAVES_06063F04);
        RTS(c);
    }
    for (uint32_t k = 0; k < 3; ++k) wr32(c->r[14] + current + 4 * k, rd16(c->r[13] + 2 * k) << 16);
#define STEP(k, ret)                                                                                         \
    do {                                                                                                     \
        c->r[4] = rds16(c->r[12] + 2 * (k)) - rds16(c->r[13] + 2 * (k));                                     \
        c->r[5] = c->r[11];                                                                                  \
        GCALL(c, img(m, vs::F_060D213C), (ret));                                                             \
        wr32(c->r[14] + steps + 4 * (k), c->r[0]);                                                           \
    } while (0)
    STEP(0, img(m, 0x06063F46u));
    STEP(1, img(m, 0x06063F5Au));
    STEP(2, img(m, 0x06063F6Eu));
#undef STEP
    for (uint32_t k = 0; k < 3; ++k) wr16(c->r[14] + targets + 2 * k, rd16(c->r[12] + 2 * k));
    wr16(c->r[14], c->r[11]);
    pop_saves(c, vs::SAVES_06063F04);
    RTS(c);
}

enum publish_kind : uint8_t { NONE, BLACK, BASE, DIM };
struct display_mode {
    uint16_t control;
    publish_kind publish;
    uint8_t offset_frames;
    uint32_t offset_from, offset_to;
    bool shift;
    uint8_t shift_frames;
    uint32_t shift_from, shift_to;
};
constexpr uint32_t DE34 = k0::COLOUR_OFFSET_A, DE3A = k0::COLOUR_OFFSET_TARGET, DE40 = k0::COLOUR_OFFSET_BASE;
// Modes 2..8.
const display_mode MODES[7] = {
    {0x23, NONE, 60, DE34, DE3A, true, 60, DE34, DE3A}, {0x63, BLACK, 50, DE34, DE3A, true, 0, DE40, DE40},
    {0x63, BLACK, 50, DE34, DE3A, false, 0, 0, 0},      {0x63, BASE, 0, DE3A, DE3A, true, 0, DE40, DE40},
    {0x23, DIM, 0, DE3A, DE3A, true, 0, DE3A, DE3A},    {0x63, BASE, 30, DE34, DE3A, true, 0, DE40, DE40},
    {0x23, DIM, 30, DE34, DE3A, true, 30, DE34, DE3A},
};

// The three message probes, stopping at the first non-zero one: R0 non-zero when something is shown.
#define PROBES(c, m, r1, r2, r3)                                                                             \
    do {                                                                                                     \
        GCALL((c), img((m), vs::F_06065558), (r1));                                                          \
        if (((c)->r[0] & 0xFFFFu) != 0) break;                                                               \
        GCALL((c), img((m), vs::F_06065562), (r2));                                                          \
        if (((c)->r[0] & 0xFFFFu) != 0) break;                                                               \
        GCALL((c), img((m), vs::F_06065568), (r3));                                                          \
    } while (0)

const display_mode *mode_of(uint32_t record) {
    uint32_t n = rd16(record + 8);
    return n >= 2 && n <= 8 ? &MODES[n - 2] : nullptr;
}

}  // namespace

// 06063F04 (canonical): starts the colour-shift ramp: R4 = frames, R5 = three start values, R6 = three
// end values.
SH2_BODY(eng_06063F04, vs::F_06063F04)
void eng_06063F04(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06063F04);
    c->r[14] = rd32(bss(m, vs::DISPLAY_EFFECT)) + 52;
    c->r[11] = c->r[4] & 0xFFFFu;
    c->r[13] = c->r[5];
    c->r[12] = c->r[6];
    start_ramp(c, m, CS_TARGETS, CS_CURRENT, CS_STEPS);
}

// 06064084 (canonical): publishes the colour-offset ramp's current whole parts, and the targets = the
// base offsets + R4, R5, R6.
SH2_BODY(eng_06064084, vs::F_06064084)
void eng_06064084(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[1] = rd32(bss(m, vs::DISPLAY_EFFECT));
    for (uint32_t k = 0; k < 3; ++k) wr16(k0::COLOUR_OFFSET_A + 2 * k, rd32(c->r[1] + 28 + 4 * k) >> 16);
    wr16(k0::COLOUR_OFFSET_TARGET + 0, rd16(k0::COLOUR_OFFSET_BASE + 0) + c->r[4]);
    wr16(k0::COLOUR_OFFSET_TARGET + 2, rd16(k0::COLOUR_OFFSET_BASE + 2) + c->r[5]);
    wr16(k0::COLOUR_OFFSET_TARGET + 4, rd16(k0::COLOUR_OFFSET_BASE + 4) + c->r[6]);
    RTS(c);
}

// 060640BA (canonical): starts the colour-offset ramp (register shadow 0x112 cleared first): R5 =
// frames, R6 = three start values, R7 = three end values.
SH2_BODY(eng_060640BA, vs::F_060640BA)
void eng_060640BA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06063F04);
    wr16(k0::ZFX2_SHADOW + 0x112, 0);
    c->r[14] = rd32(bss(m, vs::DISPLAY_EFFECT)) + 12;
    c->r[11] = c->r[5] & 0xFFFFu;
    c->r[13] = c->r[6];
    c->r[12] = c->r[7];
    start_ramp(c, m, CO_TARGETS, CO_CURRENT, CO_STEPS);
}

// 060641CC (canonical): display-effect mode R4 requested.
SH2_BODY(eng_060641CC, vs::F_060641CC)
void eng_060641CC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    wr16(rd32(bss(m, vs::DISPLAY_EFFECT)) + 8, c->r[4]);
    RTS(c);
}

// 060641F8 (canonical): one frame of the display-effect task R4 (the display_effect_record). R14 = the
// record. Nothing runs while the freeze byte is set.
SH2_BODY(eng_060641F8, vs::F_060641F8)
void eng_060641F8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const display_mode *mode = nullptr;
    if (rd8(k0::STORY_PAUSE) != 0) RTS(c);
    push_saves(c, vs::SAVES_060641F8);
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + 2) == 0) {
        PROBES(c, m, img(m, 0x06064214u), img(m, 0x0606421Eu), img(m, 0x06064228u));
        if (c->r[0] != 0) {
            wr16(c->r[14] + 8, 8);
            wr16(c->r[14] + 2, 1);
        }
    } else if (rd16(c->r[14] + 2) == 1) {
        if (rd16(c->r[14] + 8) != 0) wr16(c->r[14] + 2, 0);
        PROBES(c, m, img(m, 0x06064246u), img(m, 0x06064250u), img(m, 0x0606425Au));
        if (c->r[0] != 0) {
            wr16(c->r[14] + 10, 7);
        } else {
            wr16(c->r[14] + 8, rd16(c->r[14] + 10));
            wr16(c->r[14] + 2, 0);
        }
    }
    if (rd8(k0::STORY_END) & 0x80u) wr16(c->r[14] + 2, 16);
    mode = mode_of(c->r[14]);
    if (mode) {
        wr16(k0::ZFX2_SHADOW + 0x110, mode->control);
        if (mode->publish != NONE) {
            if (mode->publish == BLACK) c->r[4] = c->r[5] = c->r[6] = 0xFFFFFF01u;
            if (mode->publish == DIM) c->r[4] = c->r[5] = c->r[6] = rds16(bss(m, vs::DIM_LEVEL));
            if (mode->publish == BASE) {
                c->r[4] = rds16(DE40);
                c->r[5] = rds16(DE40 + 2);
                c->r[6] = rds16(DE40 + 4);
            }
            GCALL(c, img(m, vs::F_06064084), img(m, 0x060642C6u));
        }
        mode = mode_of(c->r[14]);
        c->r[5] = mode->offset_frames;
        c->r[6] = mode->offset_from;
        c->r[7] = mode->offset_to;
        GCALL(c, img(m, vs::F_060640BA), img(m, 0x060642DAu));
        mode = mode_of(c->r[14]);
        if (mode->shift) {
            c->r[4] = mode->shift_frames;
            c->r[5] = mode->shift_from;
            c->r[6] = mode->shift_to;
            GCALL(c, img(m, vs::F_06063F04), img(m, 0x060642EEu));
        }
    }
    wr16(c->r[14] + 8, 0);
    c->r[4] = c->r[14] + 52;
    GCALL(c, img(m, vs::F_06063FDC), img(m, 0x060642FEu));
    // The colour-offset ramp, one frame.
    {
        const uint32_t r = c->r[14];
        if (rd16(r + 12) != 0) {
            wr16(r + 12, rd16(r + 12) - 1);
            for (uint32_t k = 0; k < 3; ++k)
                wr32(r + 28 + 4 * k, rd16(r + 12) != 0 ? rd32(r + 28 + 4 * k) + rd32(r + 40 + 4 * k)
                                                       : rd16(r + 20 + 2 * k) << 16);
            for (uint32_t k = 0; k < 3; ++k)
                wr16(k0::ZFX2_SHADOW + 0x114 + 2 * k, rd32(r + 28 + 4 * k) >> 16);
        }
    }
    pop_saves(c, vs::SAVES_060641F8);
    RTS(c);
}

#undef PROBES
