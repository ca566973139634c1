// Movement and guard motion modes of the shared engine: mode 3 (move while the frame holds), 6 (the
// guard stances), 7 (slide), 19 (dash with effects) and 21 (drop onto a waiting frame). Each is entered
// by the motion step's jump with R4 = the actor and returns to the step's caller.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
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
void rerun(uint32_t a) {
    wr8(a + act::RERUN, 1);
    wr8(a + act::CHECKS, 7);
}

}  // namespace

// 0606A97C (canonical): motion mode 3: moves, and restarts the frame timer at the hold point.
// 0606A9B4 (canonical) is the X step with the facing set, inside the frame: R14 = the actor, R4 = the X
// speed, R0 = 124.
SH2_BODY(eng_0606A97C, vs::F_0606A97C, vs::F_0606A9B4)
void eng_0606A97C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0606A9B4) {
        wr32(c->r[14] + c->r[0], rd32(c->r[14] + c->r[0]) - c->r[4]);
    } else {
        push_saves(c, vs::SAVES_0606A97C);
        c->r[14] = c->r[4];
        step_x(c->r[14]);
    }
    step_height(c->r[14]);
    GCALL(c, img(m, vs::F_060700B0), img(m, 0x0606A9A0u));
    if (c->r[0] & 0xFFu) wr16(c->r[14] + act::FRAME_TIMER, 0);
    pop_saves(c, vs::SAVES_0606A97C);
    RTS(c);
}

// 0606AD8A (canonical): motion mode 6, the guard stances held with the guard button. 0606AD8C is
// entered with R14 pushed; 0606ADC4 (R4 = the action, R14 = the actor, the frame on the stack) is the
// stance decision; 0606AE7C (R14 = the actor, the frame on the stack) ends in the stand. 0606AE20 is
// the delay slot of the jump to action 44 (PR already popped, R4 = the actor): it pops R14, then the
// decision goes on from its test of action 40 with the action and the held word read at R4.
SH2_BODY(eng_0606AD8A, vs::F_0606AD8A, vs::F_0606AD8C, vs::F_0606ADC4, vs::F_0606AE7C, vs::F_0606AE20)
void eng_0606AD8A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t held = 0, a = 0;
    if (entry == vs::F_0606AE20) {
        c->r[14] = rd32(c->r[15]);
        c->r[15] += 4;
        a = rd8(c->r[4] + act::ACTION);
        held = rd16(c->r[4] + act::HELD);
        if (a == 40) goto ending;
        goto neither;
    }
    if (entry == vs::F_0606AE7C) {
        c->r[4] = c->r[14];
        pop_saves(c, vs::SAVES_0606A97C);
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
    if (entry == vs::F_0606ADC4) {
        a = c->r[4] & 0xFFu;
    } else {
        push_saves(c, vs::SAVES_0606A97C, entry == vs::F_0606AD8C ? 1 : 0);
        c->r[14] = c->r[4];
        GCALL(c, img(m, vs::F_0606D766), img(m, 0x0606AD96u));
        step_x(c->r[14]);
        step_height(c->r[14]);
        a = rd8(c->r[14] + act::ACTION);
    }
    c->r[4] = c->r[14];
    held = rd16(c->r[14] + act::HELD);
    pop_saves(c, vs::SAVES_0606A97C);
    if (held & 0x0002u) {
        if (a != 42) {
            if (held & 0x0010u) GJUMP(c, img(m, vs::F_0606BF18));
            if (a == 44) goto neither;
        }
        if (held & 0x0020u) GJUMP(c, img(m, vs::F_0606BF74));
        if (a == 40) goto ending;
    neither:
        if (!(held & 0x0030u)) GJUMP(c, img(m, vs::F_0606BEBC));
    } else {
        if (a == 42) GJUMP(c, img(m, vs::F_0606BF46));
        if (a == 44) GJUMP(c, img(m, vs::F_0606BFA2));
        if (a == 40) GJUMP(c, img(m, vs::F_0606BEEA));
    }
ending:
    if (rd8(c->r[4] + 88) == 0) RTS(c);
    if (rd8(c->r[4] + 272) != 0) GJUMP(c, img(m, vs::F_0606BB2E));
    GJUMP(c, img(m, vs::F_0606BAF8));
}

// 0606AE92 (canonical): motion mode 7, the slide: decelerates to 0, counts +276 down, stance return.
// Inside the frame (R14 = the actor): 0606AED8 stores X = R2 + the long at R3 (R0 = 124), 0606AF0C is
// the height step and the slide's end, 0606AF3E the re-run request at its end.
SH2_BODY(eng_0606AE92, vs::F_0606AE92, vs::F_0606AED8, vs::F_0606AF0C, vs::F_0606AF3E)
void eng_0606AE92(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0606AF3E) {
        rerun(c->r[14]);
        pop_saves(c, vs::SAVES_0606A97C);
        RTS(c);
    }
    if (entry == vs::F_0606AED8) {
        wr32(c->r[14] + c->r[0], c->r[2] + rd32(c->r[3]));
        goto end;
    }
    if (entry == vs::F_0606AF0C) goto end;
    push_saves(c, vs::SAVES_0606A97C);
    c->r[14] = c->r[4];
    {
        uint32_t acc = rd32(c->r[14] + act::AX), v = rd32(c->r[14] + act::VX) + acc;
        if ((int32_t)acc < 0 ? (int32_t)v < 0 : (int32_t)v > 0) v = 0;
        wr32(c->r[14] + act::VX, v);
    }
    step_x(c->r[14]);
end:
    step_height(c->r[14]);
    if (rd8(c->r[14] + act::STRENGTH) != 0) {
        wr8(c->r[14] + act::STRENGTH, rd8(c->r[14] + act::STRENGTH) - 1);
        pop_saves(c, vs::SAVES_0606A97C);
        RTS(c);
    }
    c->r[4] = c->r[14];
    c->r[3] = rd8(c->r[14] + act::CROUCH) ? img(m, vs::F_0606BB2E) : img(m, vs::F_0606BAF8);
    GCALL(c, c->r[3], img(m, 0x0606AF3Au));
    rerun(c->r[14]);
    pop_saves(c, vs::SAVES_0606A97C);
    RTS(c);
}

// 0606AA84: the end of mode 19 inside its frame (R14 = the actor, R0 = 274, R3 = the check mask):
// byte [R14 + R0] = 1, byte [R14 + R0 - 1] = R3, then R14 and PR popped and the return. The code does
// not depend on its address; modules that hold it elsewhere enter it through an alias row.
void vs_0606AA84(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], 1);
    c->r[0] -= 1;
    wr8(c->r[14] + c->r[0], c->r[3]);
    pop_saves(c, vs::SAVES_0606A97C);
    RTS(c);
}

// 0606A9E4 (canonical): motion mode 19, a dash leaving an effect on every fourth animation frame.
// Inside the frame (R14 = the actor): 0606AA00 spawns the effect when T is set (the frame timer was
// 0), 0606AA36 moves X by R4 (R0 = 136), 0606AA5C stores the new height R2 (R0 = 128); the re-run
// request at the end is the code of 0606AA84 above.
// 0606A9EC (R0 = 87, R3 = the remainder routine) is the frame's remainder call, 0606AA48 (R0 = 124,
// R4 = the X speed) the X step of a set facing.
SH2_BODY(eng_0606A9E4, vs::F_0606A9E4, vs::F_0606AA00, vs::F_0606AA36, vs::F_0606AA5C, vs::F_0606A9EC,
         vs::F_0606AA48)
void eng_0606A9E4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0606AA48) {
        wr32(c->r[14] + c->r[0], rd32(c->r[14] + c->r[0]) - c->r[4]);
        goto moved;
    }
    if (entry == vs::F_0606A9EC) goto remainder;
    if (entry == vs::F_0606AA00) goto effect;
    if (entry == vs::F_0606AA36) goto move;
    if (entry == vs::F_0606AA5C) goto height;
    push_saves(c, vs::SAVES_0606A97C);
    c->r[14] = c->r[4];
    c->r[0] = act::FRAME;
    c->r[3] = k0::F_0601B7A4;
remainder:
    c->r[1] = rd8(c->r[14] + c->r[0]);
    c->r[0] = 4;
    GCALL(c, c->r[3], img(m, 0x0606A9F2u));
    c->t = 0;
    if (c->r[0] == 0) c->t = rd16(c->r[14] + act::FRAME_TIMER) == 0;
effect:
    if (c->t) {
        c->r[4] = bss(m, vs::SPAWN_REQUEST);
        gspawn_request_from(c->r[4], c->r[14]);
        GCALL(c, img(m, vs::F_06079660), img(m, 0x0606AA30u));
    }
    c->r[0] = act::VX;
    c->r[4] = rd32(c->r[14] + c->r[0]);
move:
    if (rd8(c->r[14] + act::FACING) == 0)
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + c->r[4]);
    else
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) - c->r[4]);
moved:
    c->r[0] = act::HEIGHT;
    c->r[2] = rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT);
height:
    wr32(c->r[14] + c->r[0], c->r[2]);
    if (rd8(c->r[14] + act::ANIM_END) != 0 ||
        (rd8(c->r[14] + act::ACTION) == 23 && (rd16(c->r[14] + act::PRESSED) & 0x0002u))) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606BAF8), img(m, 0x0606AA7Cu));
        c->r[0] = act::RERUN;
        c->r[3] = 7;
        return vs_0606AA84(c);
    }
    pop_saves(c, vs::SAVES_0606A97C);
    RTS(c);
}

// 0606AB62 (canonical): motion mode 21, a drop that lands only on a waiting frame (+92 = 255).
// 0606ABD6 (inside the frame, R0 = 92, R3 = 255) is the landing's test of the frame length.
// Inside the frame (R14 = the actor unless said): 0606AB66 (R4 = the actor) past the saves; 0606ABCA
// (R0 = 120, R1 = the floor) the floor test; 0606ABFC (R0 = 282, R3 = the new phase) the phase store
// and the effect; 0606AC2E the end test.
SH2_BODY(eng_0606AB62, vs::F_0606AB62, vs::F_0606ABD6, vs::F_0606AB66, vs::F_0606ABCA, vs::F_0606ABFC,
         vs::F_0606AC2E)
void eng_0606AB62(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0606ABD6) goto landing;
    if (entry == vs::F_0606AC2E) goto end_test;
    if (entry == vs::F_0606ABFC) goto phase;
    if (entry == vs::F_0606ABCA) goto floor;
    if (entry != vs::F_0606AB66) push_saves(c, vs::SAVES_0606A97C);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::PHASE) == 0) {
        step_x(c->r[14]);
        wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::VHEIGHT) + rd32(c->r[14] + act::AHEIGHT));
        step_height(c->r[14]);
        c->r[1] = rd32(c->r[14] + act::FLOOR);
    floor:
        if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)c->r[1]) {
            c->r[0] = act::FRAME_LEN;
            c->r[3] = 255;
        landing:
            if (rd8(c->r[14] + c->r[0]) == (c->r[3] & 0xFFu)) {
                wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
                wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1);
                wr16(c->r[14] + act::FRAME_TIMER, 0);
                c->r[0] = act::PHASE;
                c->r[3] = rd8(c->r[14] + act::PHASE) + 1;
            phase:
                wr8(c->r[14] + c->r[0], c->r[3]);
                c->r[4] = bss(m, vs::SPAWN_REQUEST);
                gspawn_request_from(c->r[4], c->r[14]);
                GCALL(c, img(m, vs::F_06079724), img(m, 0x0606ABF0u));
            }
        }
    }
end_test:
    if (rd8(c->r[14] + act::PHASE) == 1 && rd8(c->r[14] + act::ANIM_END) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606BAF8), img(m, 0x0606AC10u));
        rerun(c->r[14]);
    }
    pop_saves(c, vs::SAVES_0606A97C);
    RTS(c);
}
