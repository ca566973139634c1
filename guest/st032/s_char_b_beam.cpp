// Character B's motion mode 32: the charged beam of action 232. Frame 0 charges (particles round the
// chest, one point a tick, a button or negative points end it), frames 0 to 2 show the charge ball at
// the hand, frame 2 draws the jagged lines, creates the beam on its tick 16 and holds it at the hand,
// with a camera point at its front, until its count of ticks runs out.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Each list holds 4-byte entries, at CAMERA + 4, + 132 and + 260, so 32 entries fill it exactly (4
// + 32 * 4 = 132) and a 33rd would overwrite the first entry of the next list.
constexpr uint32_t CAMERA_POINTS = 32;           // the entries of each camera point list
constexpr uint32_t DESC = game::SPAWN_REQUEST;   // the shared spawn_description
constexpr uint32_t LINE = game::EFFECT_REQUEST;  // the jagged line's two points
constexpr uint32_t BEAM = 12;                    // u32 the actor's beam record (0 = none)

// Facing 0 gives -1, held as 0xFFFFFFFF, and facing 1 gives +1; the unsigned products built on it
// wrap to the right signed result.
uint32_t facing_sign(uint32_t a) {
    return 2 * rds8(a + act::FACING) - 1;
}
// The sign is subtracted, so at scale 256 the hand lies at X + 0x280000 for facing 0 and at X -
// 0x280000 for facing 1.
uint32_t hand_x(uint32_t a) {
    return rd32(a + act::X) - facing_sign(a) * rds16(a + act::SCALE_X) * 0x2800u;
}
uint32_t hand_height(uint32_t a) {
    return rd32(a + act::HEIGHT) - rds16(a + act::SCALE_Y) * 0x4400u;
}

// The 4-byte local must go before the pops, because pop_saves reads from R15. Both entries end
// here, so the inner entry needs the saves and the local already on the guest stack.
void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st032::SAVES_0609E44E);
    RTS(c);
}

}  // namespace

// `setup` enters in the beam's set-up after its third block clear (R13 = the beam).
// 0609E44E: motion mode 32, R4 = the actor.
// 0609E818: the beam's set-up after its third clear: R13 = R4 = the beam, R14 = the actor, R2 = the
// motion-block clear, R9 = 256, R10 = 8, R11 = 0x1850, R12 = 0.
SH2_INNER(st032_beam, 0x0609E44Eu, 0x0609E818u)
void st032_beam(sh2_ctx *c, uint32_t entry) {
    const bool setup = entry == 0x0609E818u;
    if (setup) goto rest_of_setup;
    push_saves(c, st032::SAVES_0609E44E);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    // The charge gained per tick, (stat + 1) * 0x2000: a stat of 3 gives 0x8000. It stays in the
    // stack slot because the calls below may change the registers.
    wr32(c->r[15], ((rd8(c->r[14] + act::STATS + 2) << 18) + 0x40000u) >> 5);
    // The gauge's sign is read before the pops, since they restore the caller's R14. The frame is
    // fully undone because the tail call does not come back here.
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        const bool spent = (int32_t)rds16(c->r[14] + act::GAUGE) < 0;
        c->r[4] = c->r[14];
        c->r[15] += 4;
        pop_saves(c, st032::SAVES_0609E44E);
        GJUMP(c, spent ? game::F_0606C4EC : game::F_0606AA00);
    }
    if (rd8(c->r[14] + act::FRAME) == 0) {
        if (rd16(c->r[14] + act::FRAME_TIMER) == 0) GCALL_ARGS(c, k0::F_060082B4, 0x0609E48Cu, 46u);
        // The remainder by 2 lets a particle start on even ticks only.
        GREMAINDER(c, rds16(c->r[14] + act::FRAME_TIMER), 2u, 0x0609E49Au);
        if (c->r[0] == 0) {
            // Each draw is reduced modulo 0xC00000, and the 0x600000 taken off below centres it on
            // the chest. R8 and R9 keep the first two, as R0 is overwritten by the next draw.
            GRANDOM_MOD_ABS(c, 0xC00000u, 0x0609E4A2u, 0x0609E4AAu, 0x0609E4B0u);
            c->r[8] = c->r[0];
            GRANDOM_MOD_ABS(c, 0xC00000u, 0x0609E4B8u, 0x0609E4C0u, 0x0609E4C6u);
            c->r[9] = c->r[0];
            GRANDOM_MOD_ABS(c, 0xC00000u, 0x0609E4CEu, 0x0609E4D6u, 0x0609E4DCu);
            {
                const uint32_t a = c->r[14];
                const uint32_t cx = rd32(a + act::X), cd = rd32(a + act::DEPTH);
                c->macl = rds16(a + act::SCALE) * 0x3800u;
                const uint32_t ch = rd32(a + act::HEIGHT) - c->macl;
                wr32(DESC + 0, a);
                wr32(DESC + 4, cx + c->r[8] - 0x600000u);
                wr32(DESC + 8, ch + c->r[9] - 0x600000u);
                wr32(DESC + 12, cd + c->r[0] - 0x600000u);
                for (uint32_t o : {16u, 20u, 24u}) wr32(DESC + o, 0);
                // The undisplaced centre goes in beside the scattered start point, so the request
                // carries both ends of the particle's path.
                wr32(DESC + 28, cx);
                wr32(DESC + 32, ch);
                wr32(DESC + 36, cd);
                wr16(DESC + 42, 64);
                wr16(DESC + 46, rd16(a + act::DEPTH_BIAS));
                wr16(DESC + 50, 0x1850);
                wr8(DESC + 52, 17);
                wr8(DESC + 54, 19);
                wr8(DESC + 55, rd8(a + act::FACING));
            }
            GCALL_ARGS(c, game::F_06077FFC, 0x0609E560u, DESC);
        }
        GCALL_ARGS(c, game::F_0606D428, 0x0609E56Au, c->r[14], 1u);
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + rd32(c->r[15]));
        // A button counts only from tick 2 on, while a negative gauge ends the charge on whichever
        // tick it is seen.
        if (((int32_t)rds16(c->r[14] + act::FRAME_TIMER) > 1 &&
             (rd16(c->r[14] + act::PRESSED) & 0x1005u) != 0) ||
            (rd16(c->r[14] + act::GAUGE) & 0x8000u) != 0) {
            wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1);
            // 0xFFFF reads as -1 through rds16, so one increment brings the new frame's timer to
            // 0.
            wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
        }
    }
    // FRAME is read again, so the tick that ends the charge still draws the ball.
    if (rd8(c->r[14] + act::FRAME) < 3) {
        // The ball's size is charge / scale / 256, left in R0 until it is stored at DESC + 42: a
        // charge of 0x1000000 at scale 256 gives 65536, then 256.
        GDIVIDE(c, rd32(c->r[14] + act::MOTION_WORD), rds16(c->r[14] + act::SCALE), 0x0609E5B2u);
        GDIVIDE(c, c->r[0], 256u, 0x0609E5BAu);
        {
            const uint32_t a = c->r[14];
            wr32(DESC + 4, rd32(a + act::X));
            c->macl = rds16(a + act::SCALE_Y) * 0x3800u;
            wr32(DESC + 8, rd32(a + act::HEIGHT) - c->macl);
            wr32(DESC + 12, rd32(a + act::DEPTH));
            wr16(DESC + 42, c->r[0]);
            wr16(DESC + 46, rd16(a + act::DEPTH_BIAS) - 1);
            wr16(DESC + 50, 0x1850);
            wr8(DESC + 52, 11);
            wr8(DESC + 54, 0);
            wr8(DESC + 55, rd8(a + act::FACING));
        }
        GCALL_ARGS(c, game::F_060780CA, 0x0609E60Au, DESC);
    }
    if (rd8(c->r[14] + act::FRAME) != 2) {
        leave(c);
        return;
    }
    {
        const uint32_t a = c->r[14];
        const uint32_t px = hand_x(a);
        // The line's length grows with the charge: 0x1000000 >> 18 is 64, which at scale 256 gives
        // 64 * 256 * 256 = 0x400000. Its sign is opposite to the one in hand_x, so the second
        // point lies back from the hand, toward the actor's side.
        c->macl = shar(rd32(a + act::MOTION_WORD), 18) * rds16(a + act::SCALE_X);
        wr32(LINE + 0, px);
        wr32(LINE + 4, hand_height(a));
        wr32(LINE + 8, rd32(a + act::DEPTH));
        wr32(LINE + 12, px + facing_sign(a) * c->macl * 256u);
        wr32(LINE + 16, hand_height(a));
        wr32(LINE + 20, rd32(a + act::DEPTH));
        wr16(LINE + 26, 6);
        wr16(LINE + 24, 0x1852);
    }
    // The same two points are submitted three times with only the halfword at + 24 changed, so
    // LINE must keep its other fields between the calls.
    GCALL_ARGS(c, game::F_0606F9C2, 0x0609E6B4u, LINE);
    wr16(LINE + 24, 0x1854);
    GCALL_ARGS(c, game::F_0606F9C2, 0x0609E6C0u, LINE);
    wr16(LINE + 24, 0x1856);
    GCALL_ARGS(c, game::F_0606F9C2, 0x0609E6CCu, LINE);
    if (rd16(c->r[14] + act::FRAME_TIMER) == 16) {
        {
            // The beam lasts one count per 0x40000 of charge, capped at 254: a charge of 0x1000000
            // gives 64.
            const int32_t charge = (int32_t)rd32(c->r[14] + act::MOTION_WORD);
            wr16(c->r[14] + act::MODE_TIMER, shar((uint32_t)(charge / 4), 16));
            if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) >= 254) wr16(c->r[14] + act::MODE_TIMER, 254);
        }
        // AHEIGHT keeps an eighth of the charge, which the hold step takes off MOTION_WORD on each
        // tick with the count below 8. Counts 7 down to 0 make eight such ticks, leaving only the
        // division's remainder.
        GDIVIDE(c, rd32(c->r[14] + act::MOTION_WORD), 8u, 0x0609E700u);
        wr32(c->r[14] + act::AHEIGHT, c->r[0]);
        GCALL_ARGS(c, k0::F_060094F4, 0x0609E70Au, 320u);
        GCALL_ARGS(c, k0::F_06009478, 0x0609E718u, 176u, 528u, c->r[0], game::F_0607E040);
        c->r[13] = c->r[0];
        wr32(c->r[14] + BEAM, c->r[13]);
        // With no record the link stays 0 and the set-up is skipped, but the hold step still runs
        // the count down, so the move ends normally.
        if (c->r[13] != 0) {
            GCALL_ARGS(c, game::F_0606CCFC, 0x0609E804u, c->r[13]);
            GCALL_ARGS(c, game::F_0606CD04, 0x0609E80Cu, c->r[13] + 76);
            GCALL_ARGS(c, game::F_0606CD3A, 0x0609E814u, c->r[13] + 100);
            // These registers are loaded because the code after the label reads them, and the
            // inner entry arrives there with its own values in them.
            c->r[4] = c->r[13], c->r[2] = game::F_0606CD5C;
            c->r[9] = 256, c->r[10] = 8, c->r[11] = 0x1850, c->r[12] = 0;
            goto rest_of_setup;
        }
    }
    goto hold;
rest_of_setup:
    GCALL_ARGS(c, c->r[2], 0x0609E822u, c->r[13] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609E82Au, c->r[13] + 196);
    // The same size formula as the ball's; no call may come between it and the store to SCALE,
    // since the result lives in R0.
    GDIVIDE(c, rd32(c->r[14] + act::MOTION_WORD), rds16(c->r[14] + act::SCALE), 0x0609E83Au);
    GDIVIDE(c, c->r[0], c->r[9], 0x0609E842u);
    {
        const uint32_t b = c->r[13], a = c->r[14];
        wr16(b + act::COLOUR, c->r[11]);
        wr8(b + act::FACING, rd8(a + act::FACING));
        wr16(b + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 4);
        wr16(b + act::SCALE, c->r[0]);
        // The beam starts at 256, above the actor's cap of 254; the hold step later sets it to 8
        // when the actor's own count is at 8.
        wr16(b + act::MODE_TIMER, c->r[9]);
        wr16(b + 176, c->r[9]);
        wr8(b + act::BIT, rd8(a + act::BIT));
        wr8(b + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
        wr32(b + 8, a);
    }
    GCALL_ARGS(c, game::F_0606F434, 0x0609E876u, c->r[14], c->r[13]);
hold:
    // The creation tick falls through to here, so a new beam is placed at the hand at once.
    if ((int32_t)rds16(c->r[14] + act::FRAME_TIMER) >= 16) {
        const uint32_t a = c->r[14], b = rd32(a + BEAM);
        if (b != 0) {
            // A beam in state 2 or above is unlinked, yet the local b still receives this tick's
            // position; later ticks skip the block.
            if (rd16(b + tsk::STATE) >= 2) wr32(a + BEAM, 0);
            wr32(b + act::X, hand_x(a));
            wr32(b + act::HEIGHT, hand_height(a));
            wr32(b + act::DEPTH, rd32(a + act::DEPTH));
            if (rds16(a + act::MODE_TIMER) == 8) wr16(b + act::MODE_TIMER, 8);
            // AX serves as the beam's reach, growing by 0x100000 a tick while the beam is linked,
            // and sets how far ahead the camera point lies.
            wr32(a + act::AX, rd32(a + act::AX) + 0x100000u);
            const int32_t x = (int32_t)rd32(a + act::X);
            const int32_t left = (int32_t)rd32(game::CAMERA + cam::EDGE_L);
            const int32_t right = (int32_t)rd32(game::CAMERA + cam::EDGE_R);
            if (rd8(k0::STORY_EVENT) == 0 && left < x && x < right) {
                const uint32_t n = rd8(game::CAMERA + cam::COUNT);
                // The point lists hold 32 points: a full list takes no more (the guest appends past
                // the end).
                if (n < CAMERA_POINTS) {
                    int32_t v = rds8(a + act::FACING) == 0 ? x + (int32_t)rd32(a + act::AX)
                                                           : x - (int32_t)rd32(a + act::AX);
                    // The point is kept 0x100000 inside both edges: with the right edge at
                    // 0x1400000, an x of 0x1000000 plus a reach of 0x500000 is pulled back to
                    // 0x1300000. The left limit comes last and wins if the two cross.
                    if (v >= right - 0x100000) v = right - 0x100000;
                    if (v <= left + 0x100000) v = left + 0x100000;
                    wr32(game::CAMERA + 4 + 4 * n, (uint32_t)v);
                    wr32(game::CAMERA + 132 + 4 * n, rd32(a + act::HEIGHT));
                    wr32(game::CAMERA + 260 + 4 * n, rd32(a + act::DEPTH));
                    wr8(game::CAMERA + cam::COUNT, n + 1);
                }
            }
        }
        if ((int32_t)rds16(a + act::MODE_TIMER) < 8)
            wr32(a + act::MOTION_WORD, rd32(a + act::MOTION_WORD) - rd32(a + act::AHEIGHT));
        wr16(a + act::MODE_TIMER, rd16(a + act::MODE_TIMER) - 1);
        // The count ends the frame below zero, so a start of 64 holds for 65 ticks. Moving on to
        // frame 3 also stops the ball and the lines.
        if ((int32_t)rds16(a + act::MODE_TIMER) < 0) {
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1);
            wr16(a + act::FRAME_TIMER, 0xFFFF);
        }
    }
    leave(c);
}
