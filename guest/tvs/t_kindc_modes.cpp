// Kind C's motion modes 26 and 29 at TVS.BIN's addresses.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// Kind C's motion mode 26, the change into kinds 60 and 61: the shared routine of VS.BIN's kind 8BA0
// (guest/common/eng_kind8ba0_change.cpp) entered at its head under TVS.BIN's map, with the linked part
// object's steps left out when the fighter has none.
void eng_kind8ba0_change(sh2_ctx *, const sh2_reloc *, uint32_t, bool);

// 06092FF0: mode 26 of fighter R4, the change of kind, entered at its head.
SH2_ENTRY void tvs_06092FF0(sh2_ctx *c) {
    eng_kind8ba0_change(c, &tvs_reloc, vs::F_06092C18, true);
}

// 06093B0C: mode 32's closing piece, the jump to the routine in R3 (the common leaf).
SH2_SAME(0x06093B0C, tvs_06093B0C)

// Kind C's motion mode 29: the jump straight up that throws out a ring of rising children, one every
// second tick of a timed frame, a full turn every 32 ticks. TVS.BIN's routine keeps the angle and then
// the child in R13, a zero in R12 for the cleared fields, the mode's strength (long +156) in R11, and
// the cosine and sine in two local words (+0, +4); its inner entries take over the registers their
// comments name, with the frame pushed.
namespace {

const sh2_saves &S = tvs::SAVES_06093650;  // R14, R13, R12, R11, PR, MACL

enum class at {
    head,
    movement,    // 0609368C: the movement (R14)
    after_sine,  // 060936CC: R0 = sine, R13 = angle
    child_pos,   // 0609370C: R4 = R13 = the child, from its position block on
    child_x,     // 0609374C: R0 = 124, R4 = radius, R5 = s16 +166, R7 = 0x100, R12 = 0
    child_z,     // 0609378C: R2 = fighter z, MACL = z offset, R3 = strength << 8
    x_speed,     // 0609384C: R0 = 148, R4 = x speed (rising, above 0)
    height,      // 0609388C: R0 = 140, the height step and the landing test
    landing,     // 060938CC: R4 = the effect request
    end_test,    // 0609390C: R0 = the end flag (sign-extended)
};

void leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, S);
}

void mode29(sh2_ctx *c, at entry) {
    switch (entry) {
    case at::head: break;
    case at::movement: goto movement;
    case at::after_sine: goto after_sine;
    case at::child_pos: goto child_pos;
    case at::child_x: goto child_x;
    case at::child_z: goto child_z;
    case at::x_speed: goto x_speed;
    case at::height: goto height;
    case at::landing: goto landing;
    case at::end_test: goto end_test;
    }
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[12] = 0;
    c->r[11] = rd32(c->r[14] + act::MOTION_WORD);
    if (rd8(c->r[14] + 282) != 0 || rd8(c->r[14] + act::FRAME) <= 2) goto to_end;
    if (rd8(c->r[14] + act::FRAME_LEN) == 0xFF) goto movement;
    c->r[1] = (uint32_t)rds16(c->r[14] + act::MODE_TIMER);
    c->r[0] = 64;
    GCALL(c, k0::F_0601B7A4, 0x06093670u);
    if (c->r[0] == 0) GCALL_ARGS(c, k0::F_060082B4, 0x0609367Cu, 0x22u);
    c->r[1] = (uint32_t)rds16(c->r[14] + act::MODE_TIMER);
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, 0x06093688u);
    if (c->r[0] != 0) goto count;
    c->r[13] = ((uint32_t)rds16(c->r[14] + act::MODE_TIMER) & 31u) * 32u;
    GCALL_ARGS(c, k0::F_06009764, 0x060936CCu, c->r[13]);
after_sine:
    wr16(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, 0x060936D6u, c->r[13]);
    wr16(c->r[15], c->r[0]);
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, 0x060936E0u);
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = tvs::F_0607CABA;
    GCALL(c, k0::F_06009478, 0x060936EAu);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto count;
    GCALL_ARGS(c, tvs::F_0606E1CC, 0x060936F4u, c->r[13]);
    GCALL_ARGS(c, tvs::F_0606E1D4, 0x060936FEu, c->r[13] + 76u);
    GCALL_ARGS(c, tvs::F_0606E20A, 0x0609370Au, c->r[13] + 100u);
    c->r[4] = c->r[13];
child_pos:
    GCALL_ARGS(c, tvs::F_0606E22C, 0x06093714u, c->r[4] + 120u);
    GCALL_ARGS(c, tvs::F_0606E288, 0x0609371Eu, c->r[13] + 196u);
    wr8(c->r[13] + obj::KIND, 1);
    wr8(c->r[13] + act::ACTION, 10);
    wr8(c->r[13] + 263, 35);
    wr16(c->r[13] + obj::COLOUR, 0x1880);
    c->r[1] = (uint32_t)(int32_t)(int16_t)c->r[11];
    c->r[0] = 32;
    GCALL(c, k0::F_0601B6A0, 0x06093738u);
    c->r[4] = c->r[0] * 4u;
    c->r[5] = (uint32_t)rds16(c->r[14] + act::SCALE_X);
    c->r[7] = 0x100;
    c->r[0] = 124;
child_x:
    // The kernel's division leaves R4 to R7: the radius, the scale and the divisor stay.
    c->r[6] = rd32(c->r[14] + c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[15] + 4) * (int32_t)(int16_t)c->r[5]);
    c->r[1] = c->macl;
    c->r[0] = c->r[7];
    GCALL(c, k0::F_0601B6A0, 0x0609375Au);
    c->macl = c->r[4] * c->r[0];
    wr32(c->r[13] + obj::X, c->r[6] + c->macl);
    wr32(c->r[13] + obj::HEIGHT, rd32(c->r[14] + act::FLOOR));
    c->r[5] = (uint32_t)rds16(c->r[14] + act::SCALE_Y);
    c->macl = (uint32_t)((int32_t)rds16(c->r[15]) * (int32_t)(int16_t)c->r[5]);
    c->r[1] = c->macl;
    c->r[0] = c->r[7];
    GCALL(c, k0::F_0601B6A0, 0x0609377Au);
    c->macl = c->r[4] * c->r[0];
    c->r[2] = rd32(c->r[14] + act::DEPTH);
    c->r[3] = (uint32_t)(int32_t)(int16_t)c->r[11] << 8;
child_z:
    wr32(c->r[13] + obj::DEPTH, c->r[2] - c->macl);
    wr32(c->r[13] + act::VX, c->r[12]);
    wr32(c->r[13] + act::VHEIGHT, 0u - (c->r[3] << 2));
    wr32(c->r[13] + act::VDEPTH, c->r[12]);
    wr32(c->r[13] + act::MOTION_WORD, c->r[12]);
    wr32(c->r[13] + act::AHEIGHT, c->r[12]);
    wr32(c->r[13] + act::AX, c->r[12]);
    wr8(c->r[13] + obj::FACING, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 176, c->r[12]);
    wr16(c->r[13] + 174, rd16(c->r[14] + 174));
    wr16(c->r[13] + obj::SCALE, c->r[11]);
    wr16(c->r[13] + 182, 32);
    wr8(c->r[13] + 259, rd8(c->r[14] + 259) - 4u);
    wr8(c->r[13] + 261, rd8(c->r[14] + 261));
    GCALL_ARGS(c, tvs::F_06070904, 0x060937E8u, c->r[14], c->r[13]);
count:
    wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) + 1u);
movement:
    if ((int32_t)rd32(c->r[14] + act::VHEIGHT) >= 0) {
        wr32(c->r[14] + act::AHEIGHT, 0x3000);
    } else {
        c->r[4] = rd32(c->r[14] + act::VX);
        if ((int32_t)c->r[4] > 0) {
            c->r[0] = 148;
            goto x_speed;
        }
        wr32(c->r[14] + act::VX, 0);
    }
    goto fall;
x_speed:
    c->r[4] += rd32(c->r[14] + c->r[0]);
    wr32(c->r[14] + act::VX, c->r[4]);
    if (rd8(c->r[14] + act::FACING) == 0)
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + c->r[4]);
    else
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) - c->r[4]);
fall:
    c->r[0] = 140;
    wr32(c->r[14] + c->r[0], rd32(c->r[14] + c->r[0]) + rd32(c->r[14] + act::AHEIGHT));
height:
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + c->r[0]));
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::FLOOR) ||
        rd8(c->r[14] + act::FRAME_LEN) != 0xFF)
        goto to_end;
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1u);
    wr16(c->r[14] + act::FRAME_TIMER, 0);
    wr8(c->r[14] + 282, rd8(c->r[14] + 282) + 1u);
    c->r[4] = tvs::EFFECT_REQUEST;
landing:
    wr32(c->r[4] + 4, rd32(c->r[14] + act::X));
    wr32(c->r[4] + 8, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[4] + 12, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[4] + 42, rd16(c->r[14] + act::SCALE));
    wr8(c->r[4] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[4] + 46, rd16(c->r[14] + 174));
    leave(c);
    GJUMP(c, tvs::F_06079AFC);
to_end:
    c->r[0] = (uint32_t)rds8(c->r[14] + act::ANIM_END);
end_test:
    if (c->r[0] == 1) {
        c->r[4] = c->r[14];
        leave(c);
        GJUMP(c, tvs::F_0606BED0);
    }
    leave(c);
    RTS(c);
}

}  // namespace

// 06093650: mode 29 of fighter R4.
SH2_ENTRY void tvs_06093650(sh2_ctx *c) {
    mode29(c, at::head);
}
SH2_ENTRY void tvs_0609368C(sh2_ctx *c) {
    mode29(c, at::movement);
}
SH2_ENTRY void tvs_060936CC(sh2_ctx *c) {
    mode29(c, at::after_sine);
}
SH2_ENTRY void tvs_0609370C(sh2_ctx *c) {
    mode29(c, at::child_pos);
}
SH2_ENTRY void tvs_0609374C(sh2_ctx *c) {
    mode29(c, at::child_x);
}
SH2_ENTRY void tvs_0609378C(sh2_ctx *c) {
    mode29(c, at::child_z);
}
SH2_ENTRY void tvs_0609384C(sh2_ctx *c) {
    mode29(c, at::x_speed);
}
SH2_ENTRY void tvs_0609388C(sh2_ctx *c) {
    mode29(c, at::height);
}
SH2_ENTRY void tvs_060938CC(sh2_ctx *c) {
    mode29(c, at::landing);
}
SH2_ENTRY void tvs_0609390C(sh2_ctx *c) {
    mode29(c, at::end_test);
}
