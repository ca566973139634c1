// The spawn of one 20-byte entry of a stage's section script (the script itself is a shared body,
// guest/common/eng_section_script.cpp).
#include "guest/common/eng.h"
#include "guest/common/eng_script_entry.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The body of the chain 0606158C..06061594, R4 = the address of the script position: R13 = the first
// point counter value, then R14 = the second and, after the spawn, the actor; R12 = the palette
// offset, R11 = the companion setting.
void script_spawn(sh2_ctx *c, int pushed) {
    push_saves(c, vs::SAVES_0606158C, pushed);
    c->r[2] = rd32(c->r[4]);
    c->r[6] = eng_entry_x(c->r[2], vs::CAMERA);
    c->r[7] = rd32(c->r[2] + 4);
    c->r[13] = rds16(c->r[2] + 8);
    c->r[14] = rds16(c->r[2] + 10);
    c->r[3] = rd8(c->r[2] + 14);
    c->r[5] = rds8(c->r[2] + 17);
    c->r[12] = rd8(c->r[2] + 18);
    c->r[11] = rds8(c->r[2] + 19);
    eng_entry_request(c->r[2], vs::ACTOR_SPAWN);
    wr32(c->r[4], c->r[2] + 20);
    c->r[4] = c->r[3] & 0x7Fu;
    GCALL(c, vs::F_0606196A, 0x060615F4u);
    if (c->r[0] == 0) {
        pop_saves(c, vs::SAVES_0606158C);
        RTS(c);
    }
    eng_entry_actor(c->r[0], c->r[12]);
    c->r[4] = c->r[0];
    c->r[5] = c->r[13];
    c->r[6] = c->r[14];
    c->r[14] = c->r[4];
    GCALL(c, vs::F_0606153A, 0x06061652u);
    c->r[4] = c->r[14];
    GCALL(c, vs::F_06061408, 0x0606165Au);
    if ((int32_t)c->r[11] < 0) {
        wr8(c->r[14] + act::PANEL, 0);
    } else if (c->r[11] != 0 && c->r[0] != 0) {
        wr16(c->r[0] + 128, rd16(c->r[0] + 128) & ~c->r[11]);
    }
    pop_saves(c, vs::SAVES_0606158C);
    RTS(c);
}

}  // namespace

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
