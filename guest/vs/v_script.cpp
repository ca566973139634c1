// The section script of a stage: per section the lock position of the camera's left limit and the
// right limit, the actors spawned as the camera reaches their trigger X, and the closing marker with
// the section-end mode; and the spawn of one 20-byte script entry.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The task record's fields: state, section-end mode, section counter, lock position, right limit,
// script position.
constexpr uint32_t STATE = 2, MODE = 8, COUNT = 9, LOCK = 12, RIGHT = 16, POS = 20;
// The entry's X markers: the left screen edge - 192.0 and the right screen edge + 192.0.
constexpr uint32_t X_LEFT = 0x80000000u, X_RIGHT = 0x80010000u, X_MARGIN = 0x00C00000u;

// The body of the chain 06061260..0606126A: R14 = the record, R13 = the section byte, R12 = 3, R5 = 0
// (the value stored as mode and counter); the script position P in the stack word at R15.
void section_script(sh2_ctx *c, int pushed) {
    push_saves(c, vs::SAVES_06061260, pushed);
    if (pushed == 0) c->r[5] = 0;
    if (pushed <= 1) c->r[14] = c->r[4];
    c->r[12] = 3;
    c->r[13] = k0::STORY_WAVES;
    push(c, rd32(c->r[14] + POS));
    switch (rd16(c->r[14] + STATE)) {
    case 1:
        wr32(c->r[14] + LOCK, rd32(rd32(c->r[15])));
        wr32(c->r[15], rd32(c->r[15]) + 4);
        c->r[1] = rd32(rd32(c->r[15]));
        wr32(c->r[14] + RIGHT, c->r[1]);
        wr32(eng::CAMERA + cam::LIMIT_R, c->r[1]);
        wr32(c->r[15], rd32(c->r[15]) + 4);
        wr16(c->r[14] + STATE, 2);
        [[fallthrough]];
    case 2:
        if ((int32_t)rd32(eng::CAMERA + cam::LIMIT_L) < (int32_t)rd32(eng::CAMERA + cam::EDGE_L))
            wr32(eng::CAMERA + cam::LIMIT_L, rd32(eng::CAMERA + cam::EDGE_L));
        if ((int32_t)rd32(eng::CAMERA + cam::EDGE_L) >= (int32_t)rd32(c->r[14] + LOCK)) {
            wr32(eng::CAMERA + cam::LIMIT_L, rd32(c->r[14] + LOCK));
            wr16(c->r[14] + STATE, 3);
        }
        [[fallthrough]];
    case 3:
        c->r[1] = rd32(rd32(c->r[15]));
        if ((int32_t)c->r[1] < 0) {
            if ((int32_t)rds8(c->r[13]) < 0) wr8(c->r[14] + MODE, c->r[12]);
            if (rd16(c->r[14] + STATE) == 3) {
                wr32(c->r[15], rd32(c->r[15]) + 4);
                wr16(c->r[14] + STATE, 4);
                if (rd8(c->r[14] + MODE) == 0) wr8(c->r[14] + MODE, c->r[1]);
            }
        } else if ((int32_t)rd32(eng::CAMERA + cam::X) >= (int32_t)c->r[1]) {
            wr32(c->r[15], rd32(c->r[15]) + 4);
            c->r[4] = c->r[15];
            GCALL(c, vs::F_0606158C, 0x06061348u);
        }
        break;
    case 4:
        c->r[0] = rd8(c->r[14] + MODE);
        if (c->r[0] == 2) {
            c->r[4] = rds8(k0::STORY_FIRST_ENEMY);
            c->r[5] = 31;
            GCALL(c, vs::F_06063E4E, 0x06061302u);
            if (c->r[0] == 0) wr8(c->r[14] + MODE, c->r[12]);
        } else if (c->r[0] != 0) {
            if (c->r[0] == c->r[12]) wr8(c->r[13], 0xFF);
            wr8(c->r[14] + COUNT, rd8(c->r[14] + COUNT) + 1);
            wr8(c->r[14] + MODE, c->r[5]);
        }
        if ((int32_t)rds8(c->r[13]) < 0) wr16(c->r[14] + STATE, 1);
        break;
    default:
        if (rd32(eng::CAMERA + cam::LIMIT_R) == 0) {
            wr8(c->r[14] + MODE, c->r[5]);
            wr8(c->r[14] + COUNT, c->r[5]);
            wr16(c->r[14] + STATE, 1);
        }
        break;
    }
    wr32(c->r[14] + POS, pop(c));
    wr8(c->r[13], rd8(c->r[14] + COUNT));
    pop_saves(c, vs::SAVES_06061260);
    RTS(c);
}

// The body of the chain 0606158C..06061594, R4 = the address of the script position: R13 = the first
// point counter value, then R14 = the second and, after the spawn, the actor; R12 = the palette
// offset, R11 = the companion setting. The position moves on after every field.
void script_spawn(sh2_ctx *c, int pushed) {
    push_saves(c, vs::SAVES_0606158C, pushed);
    c->r[2] = rd32(c->r[4]);
    c->r[6] = rd32(c->r[2] + 0);
    if (c->r[6] == X_LEFT) c->r[6] = rd32(eng::CAMERA + cam::EDGE_L) - X_MARGIN;
    if (c->r[6] == X_RIGHT) c->r[6] = rd32(eng::CAMERA + cam::EDGE_R) + X_MARGIN;
    wr32(c->r[4], c->r[2] + 4);
    c->r[7] = rd32(c->r[2] + 4);
    wr32(c->r[4], c->r[2] + 8);
    c->r[13] = rds16(c->r[2] + 8);
    wr32(c->r[4], c->r[2] + 10);
    c->r[14] = rds16(c->r[2] + 10);
    wr32(c->r[4], c->r[2] + 12);
    wr16(vs::ACTOR_SPAWN + 8, rd16(c->r[2] + 12));
    wr32(c->r[4], c->r[2] + 14);
    c->r[3] = rd8(c->r[2] + 14);
    wr32(c->r[4], c->r[2] + 15);
    wr8(vs::ACTOR_SPAWN + 6, rd8(c->r[2] + 15));
    wr32(c->r[4], c->r[2] + 16);
    wr8(vs::ACTOR_SPAWN + 5, rd8(c->r[2] + 16));
    wr32(c->r[4], c->r[2] + 17);
    c->r[5] = rds8(c->r[2] + 17);
    wr32(c->r[4], c->r[2] + 18);
    c->r[12] = rd8(c->r[2] + 18);
    wr32(c->r[4], c->r[2] + 19);
    c->r[11] = rds8(c->r[2] + 19);
    wr32(c->r[4], c->r[2] + 20);
    c->r[1] = 0;
    if (rd8(vs::ACTOR_SPAWN + 5) != 0xFF) c->r[1] |= 2;
    if (c->r[3] & 0x80u) c->r[1] |= 0x80;
    wr8(vs::ACTOR_SPAWN + 1, c->r[1]);
    c->r[4] = c->r[3] & 0x7Fu;
    GCALL(c, vs::F_0606196A, 0x060615F4u);
    if (c->r[0] == 0) {
        pop_saves(c, vs::SAVES_0606158C);
        RTS(c);
    }
    if (c->r[12] != 0) {
        wr16(c->r[0] + act::BASE_COLOUR, rd16(c->r[0] + act::BASE_COLOUR) + c->r[12]);
        wr16(c->r[0] + act::COLOUR, rd16(c->r[0] + act::BASE_COLOUR));
        for (c->r[2] = act::PART2; c->r[2] <= act::PART3; c->r[2] += 4) {
            c->r[3] = rd32(c->r[0] + c->r[2]);
            if (c->r[3] == 0) continue;
            wr16(c->r[3] + act::BASE_COLOUR, rd16(c->r[3] + act::BASE_COLOUR) + c->r[12]);
            wr16(c->r[3] + act::COLOUR, rd16(c->r[3] + act::BASE_COLOUR));
        }
    }
    wr8(c->r[0] + act::BOX_MASK, 0xFF);
    c->r[4] = c->r[0];
    c->r[5] = c->r[13];
    c->r[6] = c->r[14];
    c->r[14] = c->r[4];
    GCALL(c, vs::F_0606153A, 0x06061652u);
    c->r[4] = c->r[14];
    GCALL(c, eng::F_06061408, 0x0606165Au);
    if ((int32_t)c->r[11] < 0) {
        wr8(c->r[14] + act::PANEL, 0);
    } else if (c->r[11] != 0 && c->r[0] != 0) {
        wr16(c->r[0] + 128, rd16(c->r[0] + 128) & ~c->r[11]);
    }
    pop_saves(c, vs::SAVES_0606158C);
    RTS(c);
}

}  // namespace

// 06061260: one frame of the section script of event task R4. A push chain: 06061260 saves R14 and
// sets R5 = 0, 06061264 saves R13 and sets R14 = R4, 06061268 saves R12, 0606126A saves PR and runs
// the body.
SH2_ENTRY void vs_06061260(sh2_ctx *c) {
    section_script(c, 0);
}
SH2_ENTRY void vs_06061264(sh2_ctx *c) {
    section_script(c, 1);
}
SH2_ENTRY void vs_06061268(sh2_ctx *c) {
    section_script(c, 2);
}
SH2_ENTRY void vs_0606126A(sh2_ctx *c) {
    section_script(c, 3);
}

// 0606158C: spawns the actor of the 20-byte script entry at the position *R4 and moves the position
// past it: the request's child code, level byte, team (0xFF: the kind's own) and flags, then point
// counters, palette offset, all box lists and the companion task with its setting. A push chain:
// 0606158C, 0606158E, 06061590, 06061592 save R14 to R11, 06061594 saves PR and runs the body.
SH2_ENTRY void vs_0606158C(sh2_ctx *c) {
    script_spawn(c, 0);
}
SH2_ENTRY void vs_0606158E(sh2_ctx *c) {
    script_spawn(c, 1);
}
SH2_ENTRY void vs_06061590(sh2_ctx *c) {
    script_spawn(c, 2);
}
SH2_ENTRY void vs_06061592(sh2_ctx *c) {
    script_spawn(c, 3);
}
SH2_ENTRY void vs_06061594(sh2_ctx *c) {
    script_spawn(c, 4);
}
