// The hit-reaction motion modes of the shared engine: the knock-back flights (modes 9, 10, 11), the
// stun (12), the pop-up (13), the bounce after a knock-back landing (14), lying (15) and getting up
// (16), and the hurt voice of a beaten actor. Each mode routine is entered by the motion step's jump
// with R4 = the actor and returns to the step's caller; R14 holds the actor across calls.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

void step_x(uint32_t a) {
    if (rd8(a + act::FACING) == 0)
        wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
    else
        wr32(a + act::X, rd32(a + act::X) - rd32(a + act::VX));
}
void step_height(uint32_t a) {
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
}
bool above_floor(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
void side_back(uint32_t a) {
    wr8(a + act::SAVED_SIDE, rd8(a + act::SIDE));
}
bool can_recover(uint32_t a) {
    return (int32_t)rds16(a + act::POINTS) >= 0 && (int32_t)rds16(a + act::STUN) >= 0;
}
void rerun(uint32_t a) {
    wr8(a + act::RERUN, 1);
    wr8(a + act::CHECKS, 7);
}
bool knock_back_action(uint32_t action) {
    switch (action) {
    case 100:
    case 102:
    case 103:
    case 104:
    case 111:
    case 113: return true;
    default: return false;
    }
}

// The pop-up of modes 12 and 13: action 105 in mode 9, thrown back and up. Ends the routine. With
// `reset` false it starts past the two resets.
void pop_up(sh2_ctx *c, const sh2_reloc *m, bool reset = true) {
    if (reset) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x0606B5AAu));
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D70A), img(m, 0x0606B5B2u));
    }
    wr32(c->r[14] + act::CARRY, 0);
    wr8(c->r[14] + act::ACTION, 105);
    wr8(c->r[14] + act::MOTION, 9);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0xFFFE0000u);
    wr32(c->r[14] + act::VHEIGHT, 0xFFFB0000u);
    wr32(c->r[14] + act::AHEIGHT, 0x00003800u);
    pop_saves(c, vs::SAVES_0606B3E6);
    RTS(c);
}

// Where modes 10 and 11 are entered: at the head, at mode 10's landing with T = on the ground and R4
// = the floor, or at mode 11's call of the landing routine at R3; inside the frame at the X step or
// at the height speed step.
enum flight_from : uint8_t { FLIGHT_HEAD, FLIGHT_GROUND_T, FLIGHT_CALL_R3, FLIGHT_STEP_X, FLIGHT_STEP_VY };

// Modes 10 and 11: the flight with press counting; more than `presses` presses start the recovery.
// `ret` is the module's address of the routine's first return point, `landed` that of the landing's
// call.
void counted_flight(sh2_ctx *c, const sh2_reloc *m, uint32_t presses, uint32_t ret, uint32_t landed,
                    int from = FLIGHT_HEAD) {
    if (from == FLIGHT_GROUND_T) {
        if (c->t) {
            wr32(c->r[14] + act::HEIGHT, c->r[4]);
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606D084), landed);
        }
        goto count;
    }
    if (from == FLIGHT_CALL_R3) {
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], landed);
        goto count;
    }
    if (from == FLIGHT_STEP_X) goto x_step;
    if (from == FLIGHT_STEP_VY) goto vy_step;
    push_saves(c, vs::SAVES_0606B3E6);
    c->r[14] = c->r[4];
    c->r[4] = rd32(c->r[14] + act::VX);
    GCALL(c, k0::F_0601BBBC, ret);
    if ((int32_t)c->r[0] < 0x10000) wr32(c->r[14] + act::AX, 0);
    wr32(c->r[14] + act::VX, rd32(c->r[14] + act::VX) + rd32(c->r[14] + act::AX));
x_step:
    step_x(c->r[14]);
    if ((int32_t)rd32(c->r[14] + act::VHEIGHT) > 0) wr32(c->r[14] + act::AHEIGHT, 0x00004000u);
vy_step:
    wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::VHEIGHT) + rd32(c->r[14] + act::AHEIGHT));
    step_height(c->r[14]);
    if (rd16(c->r[14] + act::PRESSED) != 0) wr8(c->r[14] + act::PRESSES, rd8(c->r[14] + act::PRESSES) + 1);
    if (can_recover(c->r[14]) && rd8(c->r[14] + act::PRESSES) > presses) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606C85E), ret + 0x6Cu);
    }
    if (!above_floor(c->r[14])) {
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D084), landed);
    }
count:
    wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) + 1);
    pop_saves(c, vs::SAVES_0606B3E6);
    RTS(c);
}

}  // namespace

// 0606B114 (canonical): motion mode 9, the knock-back flight: gravity, the hurt voice, the recovery
// input, and the landing by the action. Inside the frame (R14 to PR pushed, R14 = the actor):
// 0606B122 is the delay slot of the absolute value's call (R4 = the long at R14 + R0, R0 taken as the
// absolute value), 0606B144 the X step of facing 0 (X = R2 + R3, R0 = 124).
// Inside the frame (R14 = the actor): 0606B1DC lowers the hitter's word +254 unless T (long +204 is
// 0), then the side and the rest; 0606B2C4 is the recovery with R3 = the pad word kept; 0606B3AE ends
// the landing of an action R4 that none of the tests before took (T = 1 for action 103).
SH2_BODY(eng_0606B114, vs::F_0606B114, vs::F_0606B122, vs::F_0606B144, vs::F_0606B1DC, vs::F_0606B2C4,
         vs::F_0606B3AE)
void eng_0606B114(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t w = 0;
    if (entry == vs::F_0606B1DC) {
        if (!c->t) {
            c->r[1] = rd32(c->r[14] + act::HITTER) + 254;
            wr16(c->r[1], rd16(c->r[1]) - 1);
        }
        goto side;
    }
    if (entry == vs::F_0606B2C4) goto recover;
    if (entry == vs::F_0606B3AE) {
        w = c->r[4] & 0xFFu;
        if (c->t || w == 104 || w == 111 || w == 113) goto knocked_down;
        goto count;
    }
    if (entry == vs::F_0606B122) {
        c->r[4] = rd32(c->r[14] + c->r[0]);
        goto magnitude;
    }
    if (entry == vs::F_0606B144) {
        wr32(c->r[14] + c->r[0], c->r[2] + c->r[3]);
        goto gravity;
    }
    push_saves(c, vs::SAVES_0606B114);
    c->r[14] = c->r[4];
    c->r[0] = act::VX;
    c->r[4] = rd32(c->r[14] + c->r[0]);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0606B124u));
magnitude:
    if ((int32_t)c->r[0] < 0x10000) wr32(c->r[14] + act::AX, 0);
    step_x(c->r[14]);
gravity:
    if ((int32_t)rd32(c->r[14] + act::VHEIGHT) > -0x10000) wr32(c->r[14] + act::AHEIGHT, 0x00003000u);
    wr32(c->r[14] + act::VX, rd32(c->r[14] + act::VX) + rd32(c->r[14] + act::AX));
    wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::VHEIGHT) + rd32(c->r[14] + act::AHEIGHT));
    step_height(c->r[14]);
    if (rds16(c->r[14] + act::MODE_TIMER) == 8 && (int32_t)rds16(c->r[14] + act::POINTS) < 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606B038), img(m, 0x0606B18Au));
        if ((int32_t)rds16(c->r[14] + act::POINTS) < -32 && rd32(c->r[14] + act::HITTER) != 0) {
            c->r[1] = rd32(c->r[14] + act::HITTER) + 254;
            wr16(c->r[1], rd16(c->r[1]) - 1);
        }
    }
side:
    if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) > 6) side_back(c->r[14]);
    if (rd8(c->r[14] + act::ACTION) == 105 && rd8(c->r[14] + act::CHECKS) != 0) {
        wr16(c->r[14] + act::PRESSED, rd16(c->r[14] + 158));
        wr16(c->r[14] + act::HELD, rd16(c->r[14] + 158));
        wr8(c->r[14] + act::RERUN, 1);
    }
    w = rd8(c->r[14] + act::ACTION);
    if (can_recover(c->r[14]) && (int32_t)rds16(c->r[14] + act::MODE_TIMER) > 12 &&
        (knock_back_action(w) || w == 117) && (rd16(c->r[14] + act::PRESSED) & 0x0007u)) {
        c->r[3] = (rd16(c->r[14] + act::PRESSED) & 0x0002u) ? 0 : rd16(c->r[14] + act::HELD);
    recover:
        wr32(c->r[14] + act::MOTION_WORD, c->r[3]);
        side_back(c->r[14]);
        c->r[4] = c->r[14];
        pop_saves(c, vs::SAVES_0606B114);
        GJUMP(c, img(m, vs::F_0606C85E));
    }
    if (above_floor(c->r[14])) {
        wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) + 1);
        pop_saves(c, vs::SAVES_0606B114);
        RTS(c);
    }
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    w = rd8(c->r[14] + act::ACTION);
    if (w == 105 || w == 117) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D726), img(m, 0x0606B27Cu));
        wr32(c->r[14] + act::CARRY, (uint32_t)((int32_t)rd32(c->r[14] + act::CARRY) / 2));
        side_back(c->r[14]);
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606BAF8), img(m, 0x0606B296u));
        rerun(c->r[14]);
    } else if (w == 99) {
        c->r[5] = rd32(rd32(c->r[14] + act::PARAMS) + 32);
        if ((int32_t)c->r[5] > 150) {
            c->r[4] = bss(m, vs::SHAKE);
            c->r[5] = (uint32_t)((int32_t)c->r[5] / 64);
            c->r[6] = 16;
            GCALL(c, img(m, vs::F_06070164), img(m, 0x0606B2C2u));
        }
        side_back(c->r[14]);
        c->r[4] = c->r[14];
        pop_saves(c, vs::SAVES_0606B114);
        GJUMP(c, img(m, vs::F_0606D256));
    } else if (knock_back_action(w)) {
    knocked_down:
        side_back(c->r[14]);
        c->r[4] = c->r[14];
        pop_saves(c, vs::SAVES_0606B114);
        GJUMP(c, img(m, vs::F_0606D084));
    } else {
    count:
        wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) + 1);
    }
    pop_saves(c, vs::SAVES_0606B114);
    RTS(c);
}

// 0606B3E6 and 0606B4CE (canonical): motion modes 10 and 11, recovery after more than 6 or 8 presses.
// Inside the frame (R14 = the actor): 0606B4B4 lands mode 10 when T is set (height = R4, the bounce),
// 0606B5B4 calls mode 11's landing routine at R3; both then count the sub-step.
// 0606B410 and 0606B44E (R14 = the actor, inside the frame): from the X step (R0 = 136) and from the
// height speed step (R0 = 140).
SH2_BODY(eng_0606B3E6, vs::F_0606B3E6, vs::F_0606B4B4, vs::F_0606B410, vs::F_0606B44E)
void eng_0606B3E6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    int from = FLIGHT_HEAD;
    if (entry == vs::F_0606B4B4) from = FLIGHT_GROUND_T;
    if (entry == vs::F_0606B410) from = FLIGHT_STEP_X;
    if (entry == vs::F_0606B44E) from = FLIGHT_STEP_VY;
    counted_flight(c, m, 6, img(m, 0x0606B3F4u), img(m, 0x0606B4BEu), from);
}
SH2_BODY(eng_0606B4CE, vs::F_0606B4CE, vs::F_0606B5B4)
void eng_0606B4CE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    counted_flight(c, m, 8, img(m, 0x0606B4DCu), img(m, 0x0606B5B8u),
                   entry == vs::F_0606B5B4 ? FLIGHT_CALL_R3 : FLIGHT_HEAD);
}

// 0606B5C6 (canonical): motion mode 12, stunned: presses shorten the timer +180 and jitter the actor;
// the pop-up when it runs out.
// 0606B618 (inside the frame, R14 = the actor, R0 = 180): the jitter of a press after the timer
// lost 4, then the count.
SH2_BODY(eng_0606B5C6, vs::F_0606B5C6, vs::F_0606B618)
void eng_0606B5C6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0606B618) goto jitter;
    push_saves(c, vs::SAVES_0606B3E6);
    c->r[14] = c->r[4];
    wr8(c->r[14] + act::NUDGE_X, 0);
    if (above_floor(c->r[14])) {
        wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::VHEIGHT) + rd32(c->r[14] + act::AHEIGHT));
        step_height(c->r[14]);
    } else {
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    }
    if (rd16(c->r[14] + act::PRESSED) != 0) {
        wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) - 4);
    jitter:
        wr8(c->r[14] + act::NUDGE_X, (rd16(c->r[14] + act::MODE_TIMER) & 1u) ? 3 : 0xFDu);
    }
    wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) - 1);
    if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) < 0) {
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
        pop_up(c, m);
        return;
    }
    pop_saves(c, vs::SAVES_0606B3E6);
    RTS(c);
}

// 0606B69A (canonical): motion mode 13: R0 = the offset of the animation-end flag, then 0606B69C
// (R4 = the actor, R0 = the offset of a flag byte): the pop-up when that byte is set.
// 0606B6B4 (inside the frame, R14 = the actor): the pop-up past its two resets.
SH2_BODY(eng_0606B69A, vs::F_0606B69A, vs::F_0606B69C, vs::F_0606B6B4)
void eng_0606B69A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0606B6B4) {
        pop_up(c, m, false);
        return;
    }
    if (entry != vs::F_0606B69C) c->r[0] = act::ANIM_END;
    push_saves(c, vs::SAVES_0606B3E6);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + c->r[0]) != 0) {
        pop_up(c, m);
        return;
    }
    pop_saves(c, vs::SAVES_0606B3E6);
    RTS(c);
}

// 0606B6E2 (canonical): motion mode 14, the bounce: once off the ground frame it flies and lands into
// down, or defeated for a beaten actor.
SH2_BODY(eng_0606B6E2, vs::F_0606B6E2)
void eng_0606B6E2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_0606B3E6);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::FRAME) != 0) {
        step_x(c->r[14]);
        wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::VHEIGHT) + rd32(c->r[14] + act::AHEIGHT));
        step_height(c->r[14]);
        if (!above_floor(c->r[14])) {
            wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606D726), img(m, 0x0606B742u));
            c->r[4] = c->r[14];
            c->r[3] =
                (int32_t)rds16(c->r[14] + act::POINTS) < 0 ? img(m, vs::F_0606D27A) : img(m, vs::F_0606D170);
            pop_saves(c, vs::SAVES_0606B3E6);
            GJUMP(c, c->r[3]);
        }
    }
    pop_saves(c, vs::SAVES_0606B3E6);
    RTS(c);
}

// 0606B794 (canonical): motion mode 15, lying: up at the animation end, after more than 8 presses, or
// at once with negative stun points. 0606B7E8 (R4 = the actor, R1 = the stun points) gets up when R1
// is negative and returns otherwise.
SH2_BODY(eng_0606B794, vs::F_0606B794, vs::F_0606B7E8)
void eng_0606B794(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0606B7E8) {
        if ((int32_t)c->r[1] < 0) GJUMP(c, img(m, vs::F_0606D256));
        RTS(c);
    }
    push_saves(c, vs::SAVES_0606B3E6);
    c->r[14] = c->r[4];
    step_x(c->r[14]);
    step_height(c->r[14]);
    if (rd16(c->r[14] + act::PRESSED) != 0) wr8(c->r[14] + act::PRESSES, rd8(c->r[14] + act::PRESSES) + 1);
    if (rd8(c->r[14] + act::ANIM_END) != 0 || rd8(c->r[14] + act::PRESSES) > 8 ||
        (int32_t)rds16(c->r[14] + act::STUN) < 0) {
        c->r[4] = c->r[14];
        pop_saves(c, vs::SAVES_0606B3E6);
        GJUMP(c, img(m, vs::F_0606D256));
    }
    pop_saves(c, vs::SAVES_0606B3E6);
    RTS(c);
}

// 0606B7F6 (canonical): motion mode 16, getting up: at the animation end action 5 with negative stun
// points, else the stance return. 0606B826 (inside the frame, R14 = the actor) stores the long R2 at
// R14 + R0 (the new height on the way from the head), then the end test.
SH2_BODY(eng_0606B7F6, vs::F_0606B7F6, vs::F_0606B826)
void eng_0606B7F6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry != vs::F_0606B826) {
        push_saves(c, vs::SAVES_0606B3E6);
        c->r[14] = c->r[4];
        step_x(c->r[14]);
        c->r[0] = act::HEIGHT;
        c->r[2] = rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT);
    }
    wr32(c->r[14] + c->r[0], c->r[2]);
    if (rd8(c->r[14] + act::ANIM_END) != 0) {
        c->r[4] = c->r[14];
        if ((int32_t)rds16(c->r[14] + act::STUN) < 0) {
            pop_saves(c, vs::SAVES_0606B3E6);
            GJUMP(c, img(m, vs::F_0606D620));
        }
        c->r[3] = rd8(c->r[14] + act::CROUCH) ? img(m, vs::F_0606BB2E) : img(m, vs::F_0606BAF8);
        GCALL(c, c->r[3], img(m, 0x0606B83Au));
        rerun(c->r[14]);
    }
    pop_saves(c, vs::SAVES_0606B3E6);
    RTS(c);
}

// 0606B038 (canonical): the hurt voice of actor R4 by its type byte +186; other types are silent.
// R14 = the kernel's sound request, called with R4 = the sound. Inside the frame (R14 and PR pushed):
// 0606B058 looks the type R0 up from type 17 on; 0606B08A requests sound 214 when T is set (type
// 76); 0606B0DE and 0606B100 request sounds 207 and 237.
// 0606B0DC, the load of sound 207 before its call, runs as 0606B0DE.
SH2_BODY(eng_0606B038, vs::F_0606B038, vs::F_0606B058, vs::F_0606B08A, vs::F_0606B0DE, vs::F_0606B100,
         vs::F_0606B0DC)
void eng_0606B038(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t ret = img(m, 0x0606B0C0u);
    if (entry == vs::F_0606B08A) {
        if (!c->t) goto out;
        c->r[4] = 214;
        ret = img(m, 0x0606B090u);
        goto call;
    }
    if (entry == vs::F_0606B0DE || entry == vs::F_0606B0DC) {
        c->r[4] = 207;
        ret = img(m, 0x0606B0E2u);
        goto call;
    }
    if (entry == vs::F_0606B100) {
        c->r[4] = 237;
        ret = img(m, 0x0606B104u);
        goto call;
    }
    if (entry != vs::F_0606B058) {
        push_saves(c, vs::SAVES_0606B038);
        c->r[14] = k0::F_060082B4;
        c->r[0] = rd8(c->r[4] + 186);
        ret = img(m, 0x0606B054u);
        switch (c->r[0]) {
        case 2: c->r[4] = 148; goto call;
        case 4: c->r[4] = 112; goto call;
        case 6: c->r[4] = 100; goto call;
        case 9: c->r[4] = 138; goto call;
        case 11: c->r[4] = 128; goto call;
        default: break;
        }
        ret = img(m, 0x0606B0C0u);
    }
    switch (c->r[0] & 0xFFu) {
    case 17: c->r[4] = 230; break;
    case 28: c->r[4] = 156; break;
    case 30:
        c->r[4] = 207;
        ret = img(m, 0x0606B0E2u);
        break;
    case 35: c->r[4] = 171; break;
    case 44: c->r[4] = 164; break;
    case 62: c->r[4] = 195; break;
    case 64: c->r[4] = 197; break;
    case 65: c->r[4] = 242; break;
    case 67: c->r[4] = 219; break;
    case 69:
        c->r[4] = 237;
        ret = img(m, 0x0606B104u);
        break;
    case 70: c->r[4] = 226; break;
    case 74:
    case 76:
        c->r[4] = 214;
        ret = img(m, 0x0606B090u);
        break;
    default: goto out;
    }
call:
    GCALL(c, c->r[14], ret);
out:
    pop_saves(c, vs::SAVES_0606B038);
    RTS(c);
}
