// Motion modes with routines of their own, entered by the motion step's tail jump with R4 = the actor
// (PR still the step's caller): 18, the flight to a target depth; 22, the wait that drives the slot-0
// sub-task; 23 and 24, the timed states that button presses shorten; 25, the delayed slide.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// Modes 23 and 24: the timer +180 counts down, 3 more and the frame timer +84 up 3 on a new press.
void timed_countdown(uint32_t a) {
    wr16(a + act::MODE_TIMER, rd16(a + act::MODE_TIMER) - 1);
    if (rd16(a + act::PRESSED) != 0) {
        wr16(a + act::MODE_TIMER, rd16(a + act::MODE_TIMER) - 3);
        wr16(a + act::FRAME_TIMER, rd16(a + act::FRAME_TIMER) + 3);
    }
}

}  // namespace

// 0606B8BC (canonical): mode 18: depth by its speed, X by the facing, height speed by gravity and the
// height by it; on reaching the floor the actor lands at the target depth +156. 0606B908 (R0 = 120) is
// the floor test.
// 0606B8F0: the height speed step, R2 + the long at R4 + R3 stored at R4 + R0, then the height and
// the landing test.
SH2_BODY(eng_0606B8BC, vs::F_0606B8BC, vs::F_0606B908, vs::F_0606B8F0)
void eng_0606B8BC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const uint32_t a = c->r[4];
    if (entry == vs::F_0606B8F0) {
        wr32(a + c->r[0], c->r[2] + rd32(a + c->r[3]));
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        c->r[0] = 120;
    } else if (entry != vs::F_0606B908) {
        wr32(a + act::DEPTH, rd32(a + act::DEPTH) + rd32(a + act::VDEPTH));
        if (rd8(a + act::FACING) == 0)
            wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
        else
            wr32(a + act::X, rd32(a + act::X) - rd32(a + act::VX));
        wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        c->r[0] = 120;
    }
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR)) RTS(c);
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr32(a + act::DEPTH, rd32(a + act::MOTION_WORD));
    GJUMP(c, img(m, vs::F_0606BDB8));
}

// 0606B92A (canonical): mode 22: standing at the animation end; on frame 0 with the frame timer 0 the
// slot-0 sub-task's state +2 from the mode timer (0, 1, 2, 3, 4 -> 3, 4, 2, 1, 5).
// 0606B988: the state R0 stored at R5 + 2 (R5 = the sub-task), then the return.
SH2_BODY(eng_0606B92A, vs::F_0606B92A, vs::F_0606B988)
void eng_0606B92A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0606B988) {
        wr16(c->r[5] + 2, c->r[0]);
        RTS(c);
    }
    const uint32_t a = c->r[4];
    if (rd8(a + act::ANIM_END) != 0) GJUMP(c, img(m, vs::F_0606BAF8));
    if (rd8(a + act::FRAME) != 0 || rd16(a + act::FRAME_TIMER) != 0) RTS(c);
    c->r[5] = rd32(k0::STORY_SUBTASKS);
    if (c->r[5] == 0) RTS(c);
    static const uint16_t STATE[5] = {3, 4, 2, 1, 5};
    for (uint32_t k = 0; k < 5; ++k)
        if (rd16(a + act::MODE_TIMER) == k) wr16(c->r[5] + 2, STATE[k]);
    RTS(c);
}

// 0606B99C (canonical): mode 23: the countdown; standing once the pad commands are suspended or the
// timer has run below 0.
SH2_BODY(eng_0606B99C, vs::F_0606B99C)
void eng_0606B99C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const uint32_t a = c->r[4];
    timed_countdown(a);
    if (rd8(k0::STORY_EVENT) != 0) GJUMP(c, img(m, vs::F_0606BAF8));
    if ((int16_t)rd16(a + act::MODE_TIMER) < 0) GJUMP(c, img(m, vs::F_0606BAF8));
    RTS(c);
}

// 0606B9D4 (canonical): mode 24: every fourth frame (motion word +156 counted, kernel remainder) one
// point A up to its maximum; the countdown; at its end points C are refilled and the actor stands.
// 0606B9F0 (PR pushed, R4 = the actor) stores the halfword R3 at R4 + R0 (points A + 1 on the way from
// the head), then the clamp and the rest.
// 0606BA32 (PR pushed, R4 = the actor) is the end test: T = 1 (the timer not negative) returns.
SH2_BODY(eng_0606B9D4, vs::F_0606B9D4, vs::F_0606B9F0, vs::F_0606BA32)
void eng_0606B9D4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0606B9F0) goto store;
    if (entry == vs::F_0606BA32) {
        if (c->t) {
            pop_saves(c, vs::SAVES_0606B9D4);
            RTS(c);
        }
        goto refill;
    }
    push_saves(c, vs::SAVES_0606B9D4);
    wr32(c->r[4] + act::MOTION_WORD, rd32(c->r[4] + act::MOTION_WORD) + 1);
    c->r[1] = rd32(c->r[4] + act::MOTION_WORD);
    c->r[0] = 4;
    GCALL(c, k0::F_0601B7A4, img(m, 0x0606B9E6u));
    if (c->r[0] == 0) {
        c->r[0] = act::POINTS;
        c->r[3] = rd16(c->r[4] + act::POINTS) + 1;
    store:
        wr16(c->r[4] + c->r[0], c->r[3]);
        if (rds16(c->r[4] + act::POINTS) > rds16(c->r[4] + act::POINTS_MAX))
            wr16(c->r[4] + act::POINTS, rd16(c->r[4] + act::POINTS_MAX));
    }
    timed_countdown(c->r[4]);
    if (rd8(k0::STORY_EVENT) == 0 && (int16_t)rd16(c->r[4] + act::MODE_TIMER) >= 0) {
        pop_saves(c, vs::SAVES_0606B9D4);
        RTS(c);
    }
refill:
    wr16(c->r[4] + act::STUN, rd16(c->r[4] + act::STUN_MAX));
    pop_saves(c, vs::SAVES_0606B9D4);
    GJUMP(c, img(m, vs::F_0606BAF8));
}

// 0606BA46 (canonical): mode 25: while the timer +180 is positive it counts down; then X by the facing
// and height by their speeds, the X speed by its acceleration, both stopped once the speed is 0 to
// 0xFFFF; at the animation end the idle of the crouch flag, then the re-run request. 0606BA8C (inside
// the frame, R14 = the actor) is the X step of a set facing: X -= R4, then the rest.
// 0606BAB8 (inside the frame) is the stop test: R4 = the X speed, R3 = 0xFFFF0000, R2 = the absolute
// value's routine.
SH2_BODY(eng_0606BA46, vs::F_0606BA46, vs::F_0606BA8C, vs::F_0606BAB8)
void eng_0606BA46(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0606BA8C) {
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) - c->r[4]);
        goto moved;
    }
    if (entry == vs::F_0606BAB8) {
        c->r[4] &= c->r[3];
        GCALL(c, c->r[2], img(m, 0x0606BA7Cu));
        goto stop;
    }
    push_saves(c, vs::SAVES_0606BA46);
    c->r[14] = c->r[4];
    if ((int16_t)rd16(c->r[14] + act::MODE_TIMER) > 0) {
        wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) - 1);
        pop_saves(c, vs::SAVES_0606BA46);
        RTS(c);
    }
    c->r[4] = rd32(c->r[14] + act::VX);
    if (rd8(c->r[14] + act::FACING) == 0)
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + c->r[4]);
    else
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) - c->r[4]);
moved:
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
    wr32(c->r[14] + act::VX, rd32(c->r[14] + act::VX) + rd32(c->r[14] + act::AX));
    c->r[4] = rd32(c->r[14] + act::VX) & 0xFFFF0000u;
    GCALL(c, k0::F_0601BBBC, img(m, 0x0606BA7Cu));
stop:
    if (c->r[0] == 0) {
        wr32(c->r[14] + act::VX, 0);
        wr32(c->r[14] + act::AX, 0);
    }
    if (rd8(c->r[14] + act::ANIM_END) != 0) {
        c->r[4] = c->r[14];
        if (rd8(c->r[14] + act::CROUCH) != 0) {
            GCALL(c, img(m, vs::F_0606BB2E), img(m, 0x0606BA9Cu));
        } else {
            GCALL(c, img(m, vs::F_0606BAF8), img(m, 0x0606BAA4u));
        }
        wr8(c->r[14] + act::RERUN, 1);
        wr8(c->r[14] + act::CHECKS, 7);
    }
    pop_saves(c, vs::SAVES_0606BA46);
    RTS(c);
}
