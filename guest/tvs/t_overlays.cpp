// The match overlays, drawn from a display record built in the routine's own stack frame every frame:
// the pause display (a pulsing emblem in the middle of the screen and a blinking marker per paused
// player), the demonstration's emblem near the top and the match clock in seconds. X, Y and Z held on
// any pad hide the pause display; A, B and C the demonstration's emblem.
#include "guest/common/eng.h"
#include "guest/common/eng_match_draw.h"
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/tvs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t RECORD = 60;  // the display record in the frame
// Its fields written here.
constexpr uint32_t D_PATTERN = 8, D_X = 12, D_Y = 14, D_SCALE_X = 16, D_SCALE_Y = 18, D_CLIP = 28,
                   D_FLAGS = 32, D_COLOUR = 34;
constexpr uint32_t HIDE_PAUSE = 0x7000u, HIDE_EMBLEM = 0x0007u;
constexpr uint32_t COUNTER_LOW = k0::FRAME_COUNT + 2;  // s16: the low half of the frame counter

// The record at R15 initialised and its fixed fields set.
#define TVS_OVERLAY_RECORD(c, ret)                                                                           \
    do {                                                                                                     \
        (c)->r[4] = (c)->r[15];                                                                              \
        GCALL((c), k0::F_06005C82, (ret));                                                                   \
        eng_display_fixed((c)->r[15], rd32(tvs::PATTERNS));                                                  \
    } while (0)
// The pulse: R0 = sine(32 x the frame counter) / 448.
#define TVS_PULSE(c, ret_sine, ret_divide)                                                                   \
    do {                                                                                                     \
        GCALL_ARGS((c), k0::F_06009764, (ret_sine), (rd16(COUNTER_LOW) << 5) & 0x3FFu);                      \
        GDIVIDE((c), sx16((c)->r[0]), 448, (ret_divide));                                                    \
    } while (0)

enum marker_entry { HEAD, EMBLEM, MARKERS };

// The pause display from `from`; the marker loop's registers: R10 = markers handled, R14 = the
// marker's bit, R13 = 0x80, R12 = the pause bits' address, R11 = the draw routine, R9 = 6.
void pause_markers(sh2_ctx *c, marker_entry from) {
    switch (from) {
    case EMBLEM: goto emblem;
    case MARKERS: goto markers;
    default: break;
    }
    push_saves(c, tvs::SAVES_060636E0);
    c->r[15] -= RECORD;
    if (rd8(k0::OPT_PAUSE_SHEETS) == 0) goto out;
    GCALL_ARGS(c, k0::F_06008058, 0x060636FCu, HIDE_PAUSE);
    if (c->r[0] != 0) goto out;
    if (rd8(k0::STORY_PAUSE) == 0) goto out;
    TVS_OVERLAY_RECORD(c, 0x06063716u);
    TVS_PULSE(c, 0x06063750u, 0x0606375Cu);
    c->r[2] = 248;
    c->r[4] = c->r[15];
emblem:
    wr16(c->r[4] + D_SCALE_Y, c->r[2] + c->r[0]);
    wr16(c->r[4] + D_SCALE_X, c->r[2] + c->r[0]);
    wr16(c->r[4] + D_X, 160);
    wr16(c->r[4] + D_Y, 112);
    wr16(c->r[4] + D_PATTERN, 176);
    GCALL(c, k0::F_0600FC9C, 0x06063788u);
    if ((rd32(k0::FRAME_COUNT) & 0x18u) == 0) goto out;
markers:
    wr16(c->r[15] + D_SCALE_Y, 256);
    wr16(c->r[15] + D_SCALE_X, 256);
    wr16(c->r[15] + D_X, 144);
    wr16(c->r[15] + D_Y, 96);
    wr16(c->r[15] + D_PATTERN, 170);
    c->r[10] = 0;
    c->r[14] = 1;
    c->r[13] = 0x80;
    c->r[12] = k0::STORY_PAUSE;
    c->r[11] = k0::F_0600FC9C;
    c->r[9] = 6;
    for (;;) {
        if ((rd8(c->r[12]) & c->r[14]) != 0) {
            c->r[4] = c->r[15];
            GCALL(c, c->r[11], 0x060637C4u);
        }
        c->r[0] = rds16(c->r[15] + D_Y) ^ 0xE0u;
        wr16(c->r[15] + D_Y, c->r[0]);
        if ((c->r[0] & c->r[13]) == 0) wr16(c->r[15] + D_X, rd16(c->r[15] + D_X) + 16);
        wr16(c->r[15] + D_PATTERN, rd16(c->r[15] + D_PATTERN) + 1);
        c->r[10] += 1;
        c->r[14] <<= 1;
        if (static_cast<int32_t>(c->r[10]) >= static_cast<int32_t>(c->r[9])) break;
    }
out:
    c->r[15] += RECORD;
    pop_saves(c, tvs::SAVES_060636E0);
    RTS(c);
}

}  // namespace

// 060636E0: the pause display, while the option is set and some player has paused. 06063760: the
// emblem after its pulse (R0 = the sine quotient, R2 = 248, R4 = the record); 06063796: the markers
// after the blink test.
SH2_ENTRY void tvs_060636E0(sh2_ctx *c) {
    pause_markers(c, HEAD);
}
SH2_ENTRY void tvs_06063760(sh2_ctx *c) {
    pause_markers(c, EMBLEM);
}
SH2_ENTRY void tvs_06063796(sh2_ctx *c) {
    pause_markers(c, MARKERS);
}

// 060638C4: the demonstration's emblem near the top of the screen.
SH2_ENTRY void tvs_060638C4(sh2_ctx *c) {
    push_saves(c, tvs::SAVES_060638C4);
    c->r[15] -= RECORD;
    GCALL_ARGS(c, k0::F_06008058, 0x060638D2u, HIDE_EMBLEM);
    if (c->r[0] == 0) {
        TVS_OVERLAY_RECORD(c, 0x060638DEu);
        TVS_PULSE(c, 0x06063912u, 0x0606391Eu);
        wr16(c->r[15] + D_SCALE_Y, 392 + c->r[0]);
        wr16(c->r[15] + D_SCALE_X, 392 + c->r[0]);
        wr16(c->r[15] + D_X, 160);
        wr16(c->r[15] + D_Y, 64);
        wr16(c->r[15] + D_PATTERN, 180);
        GCALL_ARGS(c, k0::F_0600FC9C, 0x06063934u, c->r[15]);
    }
    c->r[15] += RECORD;
    pop_saves(c, tvs::SAVES_060638C4);
    RTS(c);
}

// 0606393A: the match clock, four digits of the whole seconds left from the right, each drawn twice
// (the second pass with bit 8 of the flags word); the digits left of the number in colour 16.
// R14 = the seconds still to show, R13 = the digits drawn.
SH2_ENTRY void tvs_0606393A(sh2_ctx *c) {
    push_saves(c, tvs::SAVES_0606393A);
    c->r[15] -= RECORD;
    GDIVIDE(c, rd32(tvs::TIME_LEFT), 60, 0x0606394Cu);
    c->r[14] = c->r[0];
    TVS_OVERLAY_RECORD(c, 0x06063956u);
    wr16(c->r[15] + D_SCALE_Y, 256);
    wr16(c->r[15] + D_SCALE_X, 256);
    wr16(c->r[15] + D_X, 300);
    wr16(c->r[15] + D_Y, 204);
    for (c->r[13] = 0; c->r[13] < 4; ++c->r[13]) {
        GREMAINDER(c, c->r[14], 10, 0x060639A0u);
        wr16(c->r[15] + D_PATTERN, 160 + c->r[0]);
        wr16(c->r[15] + D_CLIP, 0);
        GCALL_ARGS(c, k0::F_0600FC9C, 0x060639AEu, c->r[15]);
        wr16(c->r[15] + D_FLAGS, rd16(c->r[15] + D_FLAGS) | 0x100u);
        wr16(c->r[15] + D_CLIP, 511);
        GCALL_ARGS(c, k0::F_0600FC9C, 0x060639C0u, c->r[15]);
        wr16(c->r[15] + D_FLAGS, rd16(c->r[15] + D_FLAGS) & 0xFEFFu);
        GDIVIDE(c, c->r[14], 10, 0x060639D0u);
        c->r[14] = c->r[0];
        wr16(c->r[15] + D_X, rd16(c->r[15] + D_X) - 17);
        if (c->r[14] == 0) wr16(c->r[15] + D_COLOUR, 16);
    }
    c->r[15] += RECORD;
    pop_saves(c, tvs::SAVES_0606393A);
    RTS(c);
}

#undef TVS_OVERLAY_RECORD
#undef TVS_PULSE
