// Status-effect objects of the attack classes 8, 9 and 10: a 320-byte object attached to the target of
// a hit, with the behaviour and timers of its class.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 06068028: the status-effect object of attacker R4's class on target R5. R14 = the attacker, R13 =
// the target, R12 = the object.
SH2_ENTRY void game_06068028(sh2_ctx *c) {
    uint32_t cls = rd8(c->r[4] + 114), handler = 0;
    if (cls == 8)
        handler = game::F_0607C83A;
    else if (cls == 9)
        handler = game::F_0607CBDA;
    else if (cls == 10)
        handler = game::F_0607CF68;
    else
        RTS(c);
    push_saves(c, game::SAVES_06068028);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    if (cls == 9) wr16(c->r[13] + act::PAUSE, rds16(c->r[14] + act::ATK_POWER) * 2);
    push(c, handler);
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, 0x06068046u);
    c->r[6] = c->r[0];
    c->r[7] = pop(c);
    c->r[4] = 176;
    c->r[5] = 528;
    GCALL(c, k0::F_06009478, 0x06068054u);
    c->r[12] = c->r[0];
    if (c->r[12] == 0) {
        pop_saves(c, game::SAVES_06068028);
        RTS(c);
    }
    GCALL_ARGS(c, game::F_0606CCFC, 0x06068060u, c->r[12] + 0);
    GCALL_ARGS(c, game::F_0606CD04, 0x0606806Au, c->r[12] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x06068074u, c->r[12] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0606807Eu, c->r[12] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x06068088u, c->r[12] + 196);
    cls = rd8(c->r[14] + act::ATK_CLASS);
    {
        const uint32_t o = c->r[12], t = c->r[13], power = rds16(c->r[14] + act::ATK_POWER);
        wr32(o + obj::PARENT, t);
        if (cls != 10) wr16(o + obj::FRAME_TIMER, power + (cls == 8 ? 32 : 48));
        wr8(o + obj::BIT, rd8(t + 259));
        wr8(o + obj::SAVED_SIDE, cls == 8 ? 252 : cls == 9 ? 253 : 254);
        wr16(o + obj::SCALE, rd16(t + 164));
        wr8(o + obj::FACING, rd8(t + 187));
        wr16(o + obj::DEPTH_BIAS, rd16(t + 174));
        if (cls == 10) wr16(t + 180, power * 4 + 32);
        wr32(t + 196, o);
    }
    c->r[4] = c->r[14];
    c->r[5] = c->r[12];
    if (cls == 10) {
        pop_saves(c, game::SAVES_06068028);
        GJUMP(c, game::F_0606F434);
    }
    GCALL(c, game::F_0606F434, 0x06068112u);
    pop_saves(c, game::SAVES_06068028);
    RTS(c);
}
