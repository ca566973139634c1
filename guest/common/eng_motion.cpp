// The shared motion step of every actor: one step by the actor's motion mode (byte +263). The mode's
// branch offset comes from the module image at every call; modes with a routine of their own are
// entered by a jump with R4 = the actor and return to the caller of the step.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// X along the facing: +136 added when +187 is 0, subtracted otherwise.
void step_x(uint32_t a) {
    if (rd8(a + act::FACING) == 0)
        wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
    else
        wr32(a + act::X, rd32(a + act::X) - rd32(a + act::VX));
}
void step_height(uint32_t a) {
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
}
// The re-run request of the actor's check routine.
void rerun(uint32_t a) {
    wr8(a + act::RERUN, 1);
    wr8(a + act::CHECKS, 7);
}

// The 26 branch offsets of the image and the mode routine each one enters (0: the mode's code is
// the step's own).
struct mode_case {
    uint16_t value;
    uint32_t routine;
    bool via_r3;  // the case code loads the routine's address into R3 first
};
const mode_case MODES[26] = {
    {0x38, 0, false},
    {0x3C, 0, false},
    {0x40, 0, false},
    {0x44, vs::F_0606A97C, false},
    {0x48, 0, false},
    {0x4C, 0, false},
    {0x50, vs::F_0606AD8A, false},
    {0x54, vs::F_0606AE92, false},
    {0x58, 0, false},
    {0x5C, vs::F_0606B114, false},
    {0x60, vs::F_0606B3E6, false},
    {0x64, vs::F_0606B4CE, true},
    {0x6A, vs::F_0606B5C6, true},
    {0x70, vs::F_0606B69A, true},
    {0x76, vs::F_0606B6E2, true},
    {0x7C, vs::F_0606B794, true},
    {0x82, vs::F_0606B7F6, true},
    {0x88, vs::F_0606B868, true},
    {0x8E, vs::F_0606B8BC, true},
    {0x94, vs::F_0606A9E4, false},
    {0x98, 0, false},
    {0x9C, vs::F_0606AB62, false},
    {0xA0, vs::F_0606B92A, true},
    {0xA6, vs::F_0606B99C, true},
    {0xAC, vs::F_0606B9D4, true},
    {0xB2, vs::F_0606BA46, true},
};

// The case labels that are entries of their own, by mode (0: the label is no entry).
const uint32_t CASE_LABELS[26] = {
    0,
    vs::F_0606A588,
    vs::F_0606A58C,
    0,
    0,
    0,
    0,
    vs::F_0606A5A0,
    0,
    vs::F_0606A5A8,
    vs::F_0606A5AC,
    0,
    0,
    0,
    vs::F_0606A5C2,
    vs::F_0606A5C8,
    vs::F_0606A5CE,
    0,
    vs::F_0606A5DA,
    0,
    0,
    0,
    0,
    vs::F_0606A5F2,
    0,
    0,
};

}  // namespace

// 0606A534 (canonical): the motion step of actor R4. After the dispatch R0 = the branch offset, R1 =
// 2 x the mode, T = 0; a mode of 26 or more returns at once with R0 = the mode, R1 = 26, T = 1. The
// case labels (0606A588 ...) run their mode's code with R4 = the actor, past the dispatch.
// 0606AB4E and 0606B006 end modes 20 and 8 inside their frame (R14 = the actor); 0606ACC0 is mode 4's
// way on to the take-off.
SH2_BODY(eng_0606A534, vs::F_0606A534, vs::F_0606A588, vs::F_0606A58C, vs::F_0606A5A0, vs::F_0606A5A8,
         vs::F_0606A5AC, vs::F_0606A5C2, vs::F_0606A5C8, vs::F_0606A5CE, vs::F_0606A5DA, vs::F_0606A5F2,
         vs::F_0606AB4E, vs::F_0606ACC0, vs::F_0606B006, vs::F_0606AAF4, vs::F_0606AB1C, vs::F_0606AF70,
         vs::F_0606AFA2, vs::F_0606AFD4, vs::F_0606A8E8, vs::F_0606AC80, vs::F_0606ACB2, vs::F_0606AD06,
         vs::F_0606AD28, vs::F_0606AD4A, vs::F_0606AB00, vs::F_0606AB34)
void eng_0606A534(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t a = c->r[4];
    int k = 0;
    // Inside the frames of modes 20 and 8 (R14 = the actor).
    if (entry == vs::F_0606AAF4) {
        a = c->r[14];
        goto dash_effect;
    }
    if (entry == vs::F_0606AB1C) {
        a = c->r[14];
        wr32(a + c->r[0], c->r[2] + rd32(c->r[3]));
        goto dash_height;
    }
    if (entry == vs::F_0606AF70) {
        a = c->r[14];
        goto slide_action;
    }
    if (entry == vs::F_0606AFA2) {
        a = c->r[14];
        if ((int32_t)c->r[4] < 0) wr32(a + act::VX, c->r[5]);
        goto slide_x;
    }
    if (entry == vs::F_0606AFD4) {
        a = c->r[14];
        wr32(a + c->r[0], c->r[2] - rd32(a + c->r[3]));
        goto slide_height;
    }
    if (entry == vs::F_0606AB4E) {
        c->r[4] = c->r[14];
        c->r[2] = 1;
        c->r[3] = 7;
        rerun(c->r[14]);
        pop_saves(c, vs::SAVES_0606A534);
        RTS(c);
    }
    if (entry == vs::F_0606B006) {
        wr8(c->r[14] + c->r[0] - 1, 7);
        pop_saves(c, vs::SAVES_0606A534);
        RTS(c);
    }
    if (entry == vs::F_0606ACC0) {
        c->r[1] = img(m, vs::F_0606BC82);
        GJUMP(c, c->r[1]);
    }
    // Inside mode 20's frame (R14 = the actor): the request's display word (R4 = the request, R0 =
    // 174), and the height step (R0 = 128).
    if (entry == vs::F_0606AB00) {
        a = c->r[14];
        goto dash_word;
    }
    if (entry == vs::F_0606AB34) goto dash_height;
    // Inside mode 1 with the facing set: R5 = the X speed, R0 = 124.
    if (entry == vs::F_0606A8E8) {
        wr32(a + c->r[0], rd32(a + c->r[0]) - c->r[5]);
        k = 1;
        goto ground_height;
    }
    // Inside mode 4: the held bit 0x40 (R0 = 418), and the X speed stopped.
    if (entry == vs::F_0606AC80) {
        k = 4;
        goto take_off_back;
    }
    if (entry == vs::F_0606ACB2) {
        k = 4;
        goto take_off_still;
    }
    // Inside mode 5's frame (R14 = the actor): the X step with the facing set (R3 = X, R4 = the X
    // speed, R0 = 124), the air jump, the landing (R3 = the height, R4 = the floor).
    if (entry == vs::F_0606AD06) {
        a = c->r[14];
        k = 5;
        wr32(a + c->r[0], c->r[3] - c->r[4]);
        goto air_height;
    }
    if (entry == vs::F_0606AD28) {
        a = c->r[14];
        k = 5;
        goto air_jump;
    }
    if (entry == vs::F_0606AD4A) {
        a = c->r[14];
        k = 5;
        goto air_landing;
    }
    if (entry != vs::F_0606A534) {
        for (k = 0; k < 26; ++k)
            if (CASE_LABELS[k] == entry) break;
    } else {
        c->r[0] = rd8(a + act::MOTION);
        c->r[1] = 26;
        c->t = c->r[0] >= c->r[1];
        if (c->t) RTS(c);
        c->r[1] = c->r[0] << 1;
        c->r[0] = rds16(img(m, vs::MOTION_TABLE) + c->r[1]);
        for (k = 0; k < 26; ++k)
            if (MODES[k].value == c->r[0]) break;
        if (k == 26) GJUMP(c, img(m, vs::MOTION_BASE) + c->r[0]);
    }
    if (MODES[k].routine) {
        if (MODES[k].via_r3) c->r[3] = img(m, MODES[k].routine);
        GJUMP(c, img(m, MODES[k].routine));
    }
    switch (k) {
    case 0:  // free flight: no floor
        wr32(a + act::VX, rd32(a + act::VX) + rd32(a + act::AX));
        wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
        step_x(a);
        step_height(a);
        wr32(a + act::DEPTH, rd32(a + act::DEPTH) + rd32(a + act::VDEPTH));
        RTS(c);
    case 1:  // on the ground: above the floor level it falls
        step_x(a);
    ground_height:
        step_height(a);
        if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR)) {
            c->r[3] = img(m, vs::F_0606BE84);
            GJUMP(c, c->r[3]);
        }
        RTS(c);
    case 2:  // a ground action to its end
        push_saves(c, vs::SAVES_0606A534);
        c->r[14] = a;
        step_x(a);
        step_height(a);
        if (rd8(a + act::ANIM_END) != 0) {
            c->r[4] = c->r[14];
            c->r[3] = rd8(c->r[14] + 272) ? img(m, vs::F_0606BB2E) : img(m, vs::F_0606BAF8);
            GCALL(c, c->r[3], img(m, 0x0606A612u));
            rerun(c->r[14]);
        }
        pop_saves(c, vs::SAVES_0606A534);
        RTS(c);
    case 4:  // jump take-off: the X speed from the pad
        if (rd16(a + act::HELD) & 0x0080u)
            wr32(a + act::VX, rd32(rd32(a + act::PARAMS) + (rd8(a + act::FACING) ? 12 : 8)));
    take_off_back:
        if (rd16(a + act::HELD) & 0x0040u)
            wr32(a + act::VX, rd32(rd32(a + act::PARAMS) + (rd8(a + act::FACING) ? 8 : 12)));
        if ((rd16(a + act::HELD) & 0x00F0u) == 0x0010u) {
        take_off_still:
            wr32(a + act::VX, 0);
        }
        c->r[0] = 88;
        c->r[3] = rd8(a + c->r[0]);
        if (c->r[3] != 0) {  // on through 0606ACC0
            c->r[1] = img(m, vs::F_0606BC82);
            GJUMP(c, c->r[1]);
        }
        RTS(c);
    case 5:  // airborne: gravity, the air jump, the landing
        push_saves(c, vs::SAVES_0606A534);
        c->r[14] = a;
        step_x(a);
    air_height:
        wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
        step_height(a);
    air_jump:
        if ((rd16(a + act::PRESSED) & 0x0010u) && rd8(a + act::AIR_JUMPS) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606BCCE), img(m, 0x0606A65Au));
        }
        c->r[3] = rd32(c->r[14] + 128);
        c->r[4] = rd32(c->r[14] + 120);
    air_landing:
        if ((int32_t)c->r[3] < (int32_t)c->r[4]) {
            pop_saves(c, vs::SAVES_0606A534);
            RTS(c);
        }
        wr32(c->r[14] + 128, c->r[4]);
        if (rd8(c->r[14] + 86) == 60 || rd8(c->r[14] + 86) == 117) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606BAF8), img(m, 0x0606A67Cu));
            rerun(c->r[14]);
            pop_saves(c, vs::SAVES_0606A534);
            RTS(c);
        }
        c->r[4] = c->r[14];
        pop_saves(c, vs::SAVES_0606A534);
        c->r[3] = img(m, vs::F_0606BDB8);
        GJUMP(c, c->r[3]);
    case 8: {  // guarding slide: the guard action from the pad, the slide stops at 0
        push_saves(c, vs::SAVES_0606A534);
        c->r[14] = a;
        wr8(a + act::ACTION, 108);
        if ((rd16(a + act::HELD) & 0x0010u) == 0) {
            if (rd16(a + act::HELD) & 0x0020u) wr8(a + act::ACTION, 110);
            goto slide_speed;
        }
    slide_action:  // 0606AF70: the guard action high or low
        wr8(a + act::ACTION, 109);
        if (rd16(a + act::HELD) & 0x0020u) wr8(a + act::ACTION, 110);
    slide_speed : {
        uint32_t acc = rd32(a + act::AX), v = rd32(a + act::VX) + acc;
        if ((int32_t)acc < 0 ? (int32_t)v < 0 : (int32_t)v > 0) v = 0;
        wr32(a + act::VX, v);
    }
    slide_x:
        step_x(a);
    slide_height:
        step_height(a);
        if (rd8(a + act::STRENGTH) != 0) {
            wr8(a + act::STRENGTH, rd8(a + act::STRENGTH) - 1);
            pop_saves(c, vs::SAVES_0606A534);
            RTS(c);
        }
        c->r[4] = a;
        c->r[3] = rd8(a + act::CROUCH) ? img(m, vs::F_0606BB2E) : img(m, vs::F_0606BAF8);
        GCALL(c, c->r[3], img(m, 0x0606AFFEu));
        rerun(c->r[14]);
        pop_saves(c, vs::SAVES_0606A534);
        RTS(c);
    }
    default:  // 20, slowing dash: X speed x 2/3 and an effect on each new animation frame
        push_saves(c, vs::SAVES_0606A534);
        c->r[14] = a;
        if (rd8(a + act::FRAME) != 0 && rd16(a + act::FRAME_TIMER) == 0) {
            c->r[1] = rd32(a + act::VX);
            c->r[0] = 3;
            GCALL(c, k0::F_0601B6A0, img(m, 0x0606A708u));
            wr32(c->r[14] + 136, c->r[0] << 1);
            c->r[4] = bss(m, vs::SPAWN_REQUEST);
            wr32(c->r[4] + 4, rd32(c->r[14] + 124));
            wr32(c->r[4] + 8, rd32(c->r[14] + 128));
            wr32(c->r[4] + 12, rd32(c->r[14] + 132));
            c->r[0] = 42;
            c->r[2] = rd16(c->r[14] + 164);
        dash_effect:  // 0606AAF4: R0 = 42, R2 = the scale word, R4 = the request
            wr16(c->r[4] + c->r[0], c->r[2]);
            wr8(c->r[4] + 55, rd8(a + 187));
            c->r[0] = 174;
        dash_word:
            wr16(c->r[4] + 46, rd16(a + c->r[0]));
            GCALL(c, img(m, vs::F_06079660), img(m, 0x0606AB0Au));
        }
        step_x(c->r[14]);
    dash_height:
        step_height(c->r[14]);
        if (rd8(c->r[14] + 88) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606BAF8), img(m, 0x0606AB50u));
            rerun(c->r[14]);
        }
        pop_saves(c, vs::SAVES_0606A534);
        RTS(c);
    }
}
