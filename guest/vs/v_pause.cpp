// The pause display (a pulsing sign in the middle of the screen and a blinking marker per paused
// player) and the unattended-play sign near the top, both drawn from a display record built in the
// routine's own stack frame. X, Y and Z held on any pad hide the pause display; A, B and C the sign.
#include "guest/common/eng.h"
#include "guest/common/eng_match_draw.h"
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t RECORD = 60;  // the display record in the frame
// Its fields written here.
constexpr uint32_t D_PATTERN = 8, D_X = 12, D_Y = 14, D_SCALE_X = 16, D_SCALE_Y = 18;
constexpr uint32_t HIDE_PAUSE = 0x7000u, HIDE_SIGN = 0x0007u;  // X, Y, Z; A, C, B
constexpr uint32_t COUNTER_LOW = k0::FRAME_COUNT + 2;          // s16: the low half of the frame counter

// The record at R15 initialised and its fixed fields set.
#define VS_SIGN_RECORD(c, ret)                                                                               \
    do {                                                                                                     \
        (c)->r[4] = (c)->r[15];                                                                              \
        GCALL((c), k0::F_06005C82, (ret));                                                                   \
        eng_display_fixed((c)->r[15], rd32(vs::PATTERNS));                                                   \
    } while (0)
// The pulse: both scales := base + sine(32 x the frame counter) / 448.
#define VS_PULSE(c, base, ret_sine, ret_divide)                                                              \
    do {                                                                                                     \
        GCALL_ARGS((c), k0::F_06009764, (ret_sine), (rd16(COUNTER_LOW) << 5) & 0x3FFu);                      \
        GDIVIDE((c), sx16((c)->r[0]), 448, (ret_divide));                                                    \
        wr16((c)->r[15] + D_SCALE_Y, (base) + (c)->r[0]);                                                    \
        wr16((c)->r[15] + D_SCALE_X, (base) + (c)->r[0]);                                                    \
    } while (0)

enum marker_entry { HEAD, FLIPPED, UNFLIPPED, DRAW };

// The pause display from `from`: the sign, then the markers of the paused players; the marker loop's
// registers: R10 = markers handled, R14 = the marker's mask bit, R13 = 0x80, R12 = the pause mask, R11
// = the draw routine, R9 = the markers.
void pause_display(sh2_ctx *c, int from) {
    switch (from) {
    case FLIPPED: goto flipped;
    case UNFLIPPED: goto unflipped;
    case DRAW: goto draw;
    default: break;
    }
    push_saves(c, vs::SAVES_060633EC);
    c->r[15] -= RECORD;
    if (rd8(k0::OPT_PAUSE_SHEETS) == 0) goto out;
    GCALL_ARGS(c, k0::F_06008058, 0x06063404u, HIDE_PAUSE);
    if (c->r[0] != 0) goto out;
    if (rd8(k0::STORY_PAUSE) == 0) goto out;
    VS_SIGN_RECORD(c, 0x0606341Eu);
    VS_PULSE(c, 248, 0x0606345Au, 0x06063466u);
    wr16(c->r[15] + D_X, 160);
    wr16(c->r[15] + D_Y, 112);
    wr16(c->r[15] + D_PATTERN, 176);
    c->r[4] = c->r[15];
    GCALL(c, k0::F_0600FC9C, 0x0606349Cu);
    if ((rd32(k0::FRAME_COUNT) & 0x18u) == 0) goto out;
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
        draw:
            c->r[4] = c->r[15];
            GCALL(c, c->r[11], 0x06063576u);
        }
        c->r[0] = rds16(c->r[15] + D_Y);
    unflipped:
        c->r[0] ^= 0xE0u;
    flipped:
        wr16(c->r[15] + D_Y, c->r[0]);
        if ((c->r[0] & c->r[13]) == 0) wr16(c->r[15] + D_X, rd16(c->r[15] + D_X) + 16);
        wr16(c->r[15] + D_PATTERN, rd16(c->r[15] + D_PATTERN) + 1);
        c->r[10] += 1;
        c->r[14] <<= 1;
        if (static_cast<int32_t>(c->r[10]) >= static_cast<int32_t>(c->r[9])) break;
    }
out:
    c->r[15] += RECORD;
    pop_saves(c, vs::SAVES_060633EC);
    RTS(c);
}

// The unattended-play sign, from its body (PR pushed, the record reserved).
void unattended_sign(sh2_ctx *c) {
    GCALL_ARGS(c, k0::F_06008058, 0x060635E6u, HIDE_SIGN);
    if (c->r[0] != 0) goto out;
    VS_SIGN_RECORD(c, 0x060635F2u);
    VS_PULSE(c, 392, 0x06063626u, 0x06063632u);
    wr16(c->r[15] + D_X, 160);
    wr16(c->r[15] + D_Y, 64);
    wr16(c->r[15] + D_PATTERN, 180);
    c->r[4] = c->r[15];
    GCALL(c, k0::F_0600FC9C, 0x0606365Au);
out:
    c->r[15] += RECORD;
    pop_saves(c, vs::SAVES_060635DC);
    RTS(c);
}

}  // namespace

// 060633EC: the pause display, while the option is set and some player has paused.
SH2_ENTRY void vs_060633EC(sh2_ctx *c) {
    pause_display(c, HEAD);
}
// 06063504, 0606352A, 06063572: inside the marker loop: the flipped y in R0, the y before the flip in
// R0, the draw of a marker.
SH2_ENTRY void vs_06063504(sh2_ctx *c) {
    pause_display(c, FLIPPED);
}
SH2_ENTRY void vs_0606352A(sh2_ctx *c) {
    pause_display(c, UNFLIPPED);
}
SH2_ENTRY void vs_06063572(sh2_ctx *c) {
    pause_display(c, DRAW);
}

// 060635DC: the unattended-play sign; 060635E0 is its body after PR and the record.
SH2_ENTRY void vs_060635DC(sh2_ctx *c) {
    push_saves(c, vs::SAVES_060635DC);
    c->r[15] -= RECORD;
    unattended_sign(c);
}
SH2_ENTRY void vs_060635E0(sh2_ctx *c) {
    unattended_sign(c);
}

#undef VS_SIGN_RECORD
#undef VS_PULSE
