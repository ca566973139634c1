// The special kind's motion cases 20 and 21: the companion and the radial shots (on frame 2's first
// tick a companion child kept in +196, then every fourth tick a shot flying out flat from the floor in
// a direction that turns with the timer), and the rotating shots (every second tick of frame 2 a shot
// 8.0 in front of it and 144.0 up, thrown down and pulled back up, in a direction that turns with the
// timer).
#include "guest/st082/smodes.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_inner.h"

namespace {

constexpr uint32_t COMPANION_HANDLER = game::F_0607CBDA;  // GAME.BIN's handler of the companion
constexpr uint32_t RADIAL_HANDLER = game::F_0607DBEE;     // GAME.BIN's handler of the radial shots
constexpr uint32_t ROTATING_HANDLER = game::F_0607B5EA;   // GAME.BIN's handler of the rotating shots
constexpr uint32_t L_COS = 0, L_SIN = 4, L_BYTES = 8;     // locals of both (from R15)

inline uint32_t timer_angle(uint32_t a) {
    return ((uint32_t)rds16(a + act::FRAME_TIMER) << 5) & 0x3FFu;
}

// ---- Case 20 (R11 = power, R12 = 0xB0, R13 the actor, R14 the shot) ----

enum radial_from : uint32_t {
    // 060A0DFA: case 20 (R4 = the actor): standing at the end of the animation; in frame 2 the companion
    // on timer 0 and a radial shot on every fourth timer value, with its sound.
    R_START = 0x060A0DFAu,
    // 060A0FF0: the shot's depth speed and the rest of its fields (R1 = the cosine x 4, R4 = 0, R5 = 256,
    // R11 = power, R13 the actor, R14 the shot; the frame and the locals pushed).
    R_SPEED = 0x060A0FF0u,
    // 060A1056: an exit of case 20's frame: R14 = the word at R15, that word and the locals dropped, the
    // frame popped, return.
    R_EXIT = 0x060A1056u,
};

void radial_leave(sh2_ctx *c) {
    c->r[15] += L_BYTES;
    pop_saves(c, st082::SAVES_060A0DFA);
    RTS(c);
}

}  // namespace

SH2_INNER(st082_radial_body, 0x060A0DFAu, 0x060A0FF0u, 0x060A1056u)
void st082_radial_body(sh2_ctx *c, uint32_t from) {
    uint32_t a, o;
    switch (from) {
    case R_START: break;
    case R_SPEED: goto speed;
    case R_EXIT:
        // Entered with one more word on the stack, which goes to R14, and the locals above it.
        c->r[14] = rd32(c->r[15]);
        c->r[15] += 12;
        pop_saves(c, st082::SAVES_060A0DFA);
        RTS(c);
        return;
    }
    push_saves(c, st082::SAVES_060A0DFA);
    c->r[15] -= L_BYTES;
    c->r[13] = c->r[4];
    c->r[12] = SM_CHILD_LO;
    c->r[11] = ((uint32_t)rd8(c->r[13] + act::STATS + 2) << 3) + c->r[12];
    if (rds8(c->r[13] + act::ANIM_END) == 1) {  // R4 still the actor
        c->r[15] += L_BYTES;
        pop_saves(c, st082::SAVES_060A0DFA);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[13] + act::FRAME) != 2) return radial_leave(c);
    if (rd16(c->r[13] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, SM_CHILD_BYTES, c->r[12], SM_CHILD_HI, COMPANION_HANDLER, 0x060A0E2Eu, 0x060A0E3Au);
        if (c->r[0] != 0) {
            c->r[14] = c->r[0];
            SM_BLOCKS(c, 14, 0x060A0E4Au, 0x060A0E52u, 0x060A0E5Au, 0x060A0E62u, 0x060A0E6Au);
            a = c->r[13];
            o = c->r[14];
            wr32(o + obj::PARENT, a);
            wr16(o + obj::FRAME_TIMER, 64);
            sm_marks(a, o);
            wr16(o + obj::SCALE, rd16(a + act::SCALE));
            wr8(o + obj::FACING, rd8(a + act::FACING));
            wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
            wr32(a + act::STATUS_OBJ, o);
            GCALL_ARGS(c, game::F_0606F434, 0x060A0E9Cu, c->r[13], c->r[14]);
        }
    }
    GREMAINDER(c, (uint32_t)rds16(c->r[13] + act::FRAME_TIMER), 4, 0x060A0EA8u);
    if (c->r[0] != 0) return radial_leave(c);
    GCALL_ARGS(c, k0::F_06009764, 0x060A0EBEu, timer_angle(c->r[13]));
    wr16(c->r[15] + L_SIN, c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, 0x060A0ED0u, timer_angle(c->r[13]));
    wr16(c->r[15] + L_COS, c->r[0]);
    GNEW_TASK(c, SM_CHILD_BYTES, c->r[12], SM_CHILD_HI, RADIAL_HANDLER, 0x060A0EDAu, 0x060A0EE6u);
    if (c->r[0] == 0) return radial_leave(c);
    c->r[14] = c->r[0];
    SM_BLOCKS(c, 14, 0x060A0EF6u, 0x060A0EFEu, 0x060A0F06u, 0x060A0F0Eu, 0x060A0F16u);
    a = c->r[13];
    o = c->r[14];
    wr16(o + obj::COLOUR, 0x1850);
    wr32(o + obj::X, sm_front(a, 0x2400u));
    wr32(o + obj::HEIGHT, 0);
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    GDIVIDE(c, (uint32_t)rds16(c->r[15] + L_SIN) << 5, 0x100, 0x060A0FD8u);
    wr32(c->r[14] + obj::VX, (uint32_t)((int32_t)(int16_t)c->r[11] * (int16_t)c->r[0]));
    c->r[4] = 0;
    wr32(c->r[14] + obj::VHEIGHT, c->r[4]);
    c->r[1] = (uint32_t)rds16(c->r[15] + L_COS) << 2;
    c->r[5] = 0x100;
speed:
    // R1 = the cosine x 4, R4 = 0, R5 = 256.
    c->r[1] <<= 3;
    c->r[0] = c->r[5];
    GCALL(c, k0::F_0601B6A0, 0x060A0FF8u);
    a = c->r[13];
    o = c->r[14];
    wr32(o + obj::VDEPTH, (uint32_t)((int32_t)(int16_t)c->r[11] * (int16_t)c->r[0]));
    for (uint32_t off : {156u, 152u, 148u}) wr32(o + off, 0);
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
    wr16(o + obj::SCALE, c->r[11]);
    wr16(o + obj::COUNTER, 16);
    wr16(o + obj::HEADING, 0);
    sm_marks(a, o);
    wr32(o + obj::PARENT, a);
    GCALL_ARGS(c, game::F_0606F434, 0x060A1040u, c->r[13], c->r[14]);
    c->r[4] = 32;
    c->r[15] += L_BYTES;
    pop_saves(c, st082::SAVES_060A0DFA);
    GJUMP(c, k0::F_060082B4);
}

namespace {

// ---- Case 21 (R11 = 256, R12 = power, R13 the actor, R14 the shot) ----

enum rotating_from : uint32_t {
    // 060A1068: case 21 (R4 = the actor): standing at the end of the animation; in frame 2 a sound every
    // 64 timer values and a rotating shot on every even one.
    T_START = 0x060A1068u,
    // 060A10DE: from the even-timer test (R11 = 256, R12 = power, R13 the actor; the frame and the locals
    // pushed).
    T_EVEN = 0x060A10DEu,
    // 060A10EE: from the shot's angle (the registers as at 060A10DE).
    T_ANGLE = 0x060A10EEu,
};

void rotating_leave(sh2_ctx *c) {
    c->r[15] += L_BYTES;
    pop_saves(c, st082::SAVES_060A1068);
    RTS(c);
}

}  // namespace

SH2_INNER(st082_rotating_body, 0x060A1068u, 0x060A10DEu, 0x060A10EEu)
void st082_rotating_body(sh2_ctx *c, uint32_t from) {
    uint32_t a, o;
    switch (from) {
    case T_START: break;
    case T_EVEN: goto even;
    case T_ANGLE: goto angle;
    }
    push_saves(c, st082::SAVES_060A1068);
    c->r[15] -= L_BYTES;
    c->r[13] = c->r[4];
    c->r[11] = 256;
    c->r[12] = (uint32_t)rd8(c->r[13] + act::STATS + 2) * 16u + c->r[11];
    if (rds8(c->r[13] + act::ANIM_END) == 1) {  // R4 still the actor
        c->r[15] += L_BYTES;
        pop_saves(c, st082::SAVES_060A1068);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[13] + act::FRAME) != 2) return rotating_leave(c);
    GREMAINDER(c, (uint32_t)rds16(c->r[13] + act::FRAME_TIMER), 64, 0x060A10CCu);
    if (c->r[0] == 0) GCALL_ARGS(c, k0::F_060082B4, 0x060A10D6u, 35);
even:
    GREMAINDER(c, (uint32_t)rds16(c->r[13] + act::FRAME_TIMER), 2, 0x060A10E8u);
    if (c->r[0] != 0) return rotating_leave(c);
angle:
    GCALL_ARGS(c, k0::F_06009764, 0x060A10FCu, (rd8(c->r[13] + act::FRAME_TIMER + 1) & 0x1Fu) << 5);
    wr16(c->r[15] + L_SIN, c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, 0x060A110Cu, (rd8(c->r[13] + act::FRAME_TIMER + 1) & 0x1Fu) << 5);
    wr16(c->r[15] + L_COS, c->r[0]);
    GNEW_TASK(c, SM_CHILD_BYTES, SM_CHILD_LO, SM_CHILD_HI, ROTATING_HANDLER, 0x060A1116u, 0x060A1122u);
    if (c->r[0] == 0) return rotating_leave(c);
    c->r[14] = c->r[0];
    SM_BLOCKS(c, 14, 0x060A1132u, 0x060A113Au, 0x060A1142u, 0x060A114Au, 0x060A1152u);
    a = c->r[13];
    o = c->r[14];
    wr8(o + obj::KIND, 1);
    wr8(o + obj::ANIMATION, 17);
    wr8(o + obj::STEP, 22);
    wr16(o + obj::COLOUR, 0x1850);
    c->macl = (2u * (uint32_t)rds8(a + act::FACING) - 1u) * (uint32_t)rds16(a + act::SCALE_X);
    wr32(o + obj::X, rd32(a + act::X) - (c->macl << 11));
    wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x9000u);
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    GDIVIDE(c, (uint32_t)rds16(c->r[15] + L_SIN) << 3, c->r[11], 0x060A1196u);
    wr32(c->r[14] + obj::VX, (uint32_t)((int32_t)(int16_t)c->r[12] * (int16_t)c->r[0]));
    wr32(c->r[14] + obj::VHEIGHT, 0x00080000u);
    GDIVIDE(c, (uint32_t)rds16(c->r[15] + L_COS) << 3, c->r[11], 0x060A11AAu);
    a = c->r[13];
    o = c->r[14];
    wr32(o + obj::VDEPTH, (uint32_t)((int32_t)(int16_t)c->r[12] * (int16_t)c->r[0]));
    wr32(o + obj::AX, 0);
    wr32(o + obj::AHEIGHT, 0xFFFFC000u);
    wr32(o + obj::ADEPTH, 0);
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::HEADING, 0);
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
    wr16(o + obj::SCALE, c->r[12]);
    wr16(o + obj::LIFE, 64);
    wr8(o + obj::BIT, rd8(a + act::BIT) - 4);
    wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    c->r[4] = a;
    c->r[5] = o;
    c->r[15] += L_BYTES;
    pop_saves(c, st082::SAVES_060A1068);
    GJUMP(c, game::F_0606F434);
}
