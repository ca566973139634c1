// Motion modes with routines of their own, entered by the motion step's tail jump with R4 = the actor
// (PR still the step's caller): 18, the flight to a target depth; 22, the wait that drives the slot-0
// sub-task; 23 and 24, the timed states that button presses shorten; 25, the delayed slide.
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// Modes 23 and 24: the timer +180 counts down, 3 more and the frame timer +84 up 3 on a new press.
void timed_countdown(uint32_t a) {
    wr16(a + 180, rd16(a + 180) - 1);
    if (rd16(a + 420) != 0) {
        wr16(a + 180, rd16(a + 180) - 3);
        wr16(a + 84, rd16(a + 84) + 3);
    }
}

}  // namespace

// 0606B8BC (canonical): mode 18: depth by its speed, X by the facing, height speed by gravity and the
// height by it; on reaching the floor the actor lands at the target depth +156.
SH2_BODY(eng_0606B8BC, eng::F_0606B8BC)
void eng_0606B8BC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const uint32_t a = c->r[4];
    wr32(a + 132, rd32(a + 132) + rd32(a + 144));
    if (rd8(a + 187) == 0)
        wr32(a + 124, rd32(a + 124) + rd32(a + 136));
    else
        wr32(a + 124, rd32(a + 124) - rd32(a + 136));
    wr32(a + 140, rd32(a + 140) + rd32(a + 152));
    wr32(a + 128, rd32(a + 128) + rd32(a + 140));
    if ((int32_t)rd32(a + 128) < (int32_t)rd32(a + 120)) RTS(c);
    wr32(a + 128, rd32(a + 120));
    wr32(a + 132, rd32(a + 156));
    GJUMP(c, img(m, eng::F_0606BDB8));
}

// 0606B92A (canonical): mode 22: standing at the animation end; on frame 0 with the frame timer 0 the
// slot-0 sub-task's state +2 from the mode timer (0, 1, 2, 3, 4 -> 3, 4, 2, 1, 5).
SH2_BODY(eng_0606B92A, eng::F_0606B92A)
void eng_0606B92A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const uint32_t a = c->r[4];
    if (rd8(a + 88) != 0) GJUMP(c, img(m, eng::F_0606BAF8));
    if (rd8(a + 87) != 0 || rd16(a + 84) != 0) RTS(c);
    c->r[5] = rd32(k0::STORY_SUBTASKS);
    if (c->r[5] == 0) RTS(c);
    static const uint16_t STATE[5] = {3, 4, 2, 1, 5};
    for (uint32_t k = 0; k < 5; ++k)
        if (rd16(a + 180) == k) wr16(c->r[5] + 2, STATE[k]);
    RTS(c);
}

// 0606B99C (canonical): mode 23: the countdown; standing once the pad commands are suspended or the
// timer has run below 0.
SH2_BODY(eng_0606B99C, eng::F_0606B99C)
void eng_0606B99C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const uint32_t a = c->r[4];
    timed_countdown(a);
    if (rd8(eng::EVENT_MODE) != 0) GJUMP(c, img(m, eng::F_0606BAF8));
    if ((int16_t)rd16(a + 180) < 0) GJUMP(c, img(m, eng::F_0606BAF8));
    RTS(c);
}

// 0606B9D4 (canonical): mode 24: every fourth frame (motion word +156 counted, kernel remainder) one
// point A up to its maximum; the countdown; at its end points C are refilled and the actor stands.
SH2_BODY(eng_0606B9D4, eng::F_0606B9D4)
void eng_0606B9D4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, eng::SAVES_0606B9D4);
    wr32(c->r[4] + 156, rd32(c->r[4] + 156) + 1);
    c->r[1] = rd32(c->r[4] + 156);
    c->r[0] = 4;
    GCALL(c, k0::F_0601B7A4, img(m, 0x0606B9E6u));
    if (c->r[0] == 0) {
        wr16(c->r[4] + 242, rd16(c->r[4] + 242) + 1);
        if (rds16(c->r[4] + 242) > rds16(c->r[4] + 244)) wr16(c->r[4] + 242, rd16(c->r[4] + 244));
    }
    timed_countdown(c->r[4]);
    if (rd8(eng::EVENT_MODE) == 0 && (int16_t)rd16(c->r[4] + 180) >= 0) {
        pop_saves(c, eng::SAVES_0606B9D4);
        RTS(c);
    }
    wr16(c->r[4] + 250, rd16(c->r[4] + 252));
    pop_saves(c, eng::SAVES_0606B9D4);
    GJUMP(c, img(m, eng::F_0606BAF8));
}

// 0606BA46 (canonical): mode 25: while the timer +180 is positive it counts down; then X by the facing
// and height by their speeds, the X speed by its acceleration, both stopped once the speed is 0 to
// 0xFFFF; at the animation end the idle of the crouch flag, then the re-run request.
SH2_BODY(eng_0606BA46, eng::F_0606BA46)
void eng_0606BA46(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, eng::SAVES_0606BA46);
    c->r[14] = c->r[4];
    if ((int16_t)rd16(c->r[14] + 180) > 0) {
        wr16(c->r[14] + 180, rd16(c->r[14] + 180) - 1);
        pop_saves(c, eng::SAVES_0606BA46);
        RTS(c);
    }
    if (rd8(c->r[14] + 187) == 0)
        wr32(c->r[14] + 124, rd32(c->r[14] + 124) + rd32(c->r[14] + 136));
    else
        wr32(c->r[14] + 124, rd32(c->r[14] + 124) - rd32(c->r[14] + 136));
    wr32(c->r[14] + 128, rd32(c->r[14] + 128) + rd32(c->r[14] + 140));
    wr32(c->r[14] + 136, rd32(c->r[14] + 136) + rd32(c->r[14] + 148));
    c->r[4] = rd32(c->r[14] + 136) & 0xFFFF0000u;
    GCALL(c, k0::F_0601BBBC, img(m, 0x0606BA7Cu));
    if (c->r[0] == 0) {
        wr32(c->r[14] + 136, 0);
        wr32(c->r[14] + 148, 0);
    }
    if (rd8(c->r[14] + 88) != 0) {
        c->r[4] = c->r[14];
        if (rd8(c->r[14] + 272) != 0) {
            GCALL(c, img(m, eng::F_0606BB2E), img(m, 0x0606BA9Cu));
        } else {
            GCALL(c, img(m, eng::F_0606BAF8), img(m, 0x0606BAA4u));
        }
        wr8(c->r[14] + 274, 1);
        wr8(c->r[14] + 273, 7);
    }
    pop_saves(c, eng::SAVES_0606BA46);
    RTS(c);
}
