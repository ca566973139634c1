// The fighters' command move checks, R4 = the actor: the caster's full check and its subset and the flying
// fighter's take-off, ground-shot, rise and drop commands start at most
// one move from the recogniser's completed slots and the changed pad word P (+422), write the facing of
// a paired slot before the setter, clear the slot's completed flag after it and return R0 = 1; with
// nothing to start R0 = 0 and nothing is written. R14 = the actor, R13 = 0, R12 = 1. The return points
// of the calls are chosen inside each routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st193/st193.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// The move a row starts: its setter, the slot it clears, the facing it writes (-1: none).
struct move {
    uint32_t to, slot;
    int facing;
};

// Writes the facing, calls the setter with R4 = the actor (R14), clears the slot; R0 = 1. False when the
// setter did not come back to ret (the routine then ends at once).
bool start(sh2_ctx *c, const move &m, uint32_t ret) {
    if (m.facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)m.facing);
    c->r[4] = c->r[14];
    GCALL_BOOL(c, m.to, ret);
    wr8(c->r[14] + done_of(m.slot), 0);
    c->r[0] = 1;
    return true;
}

bool done(sh2_ctx *c, uint32_t slot) {
    return rd8(c->r[14] + done_of(slot)) == 1;
}

}  // namespace

// 0609DC3C: the full check (frame R14, R13, R12, PR and three words). 0609DD10: its slot-15 test under
// P & 0x01 (R4, R6, R7 = the completed flags of slots 8, 14, 15, R5 = P, T = slot 15 completed).
SH2_INNER(st193_caster_commands, 0x0609DC3Cu, 0x0609DD10u)
void st193_caster_commands(sh2_ctx *c, uint32_t e) {
    move m{};
    uint32_t ret = 0;
    if (e == 0x0609DD10u) goto slot_15;
    push_saves(c, st193::SAVES_0609DC3C);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    if (done(c, 1)) {
        m = {game::F_0606C55E, 1, -1}, ret = 0x0609DC5Cu;
        goto go;
    }
    if (done(c, 10)) {
        m = {st193::F_0609C3D8, 10, 0}, ret = 0x0609DC74u;
        goto go;
    }
    if (done(c, 11)) {
        m = {st193::F_0609C3D8, 11, 1}, ret = 0x0609DC8Cu;
        goto go;
    }
    c->r[5] = rd16(c->r[14] + act::CHANGED);
    c->r[4] = rd8(c->r[14] + done_of(8));
    c->r[6] = rd8(c->r[14] + done_of(14));
    c->r[7] = c->r[0] = rd8(c->r[14] + done_of(15));
    if (c->r[5] & 0x01u) {
        if (c->r[6] == 1) {
            m = {st193::F_0609C30C, 14, 0}, ret = 0x0609DD04u;
            goto go;
        }
        c->t = c->r[0] == 1;
    slot_15:
        if (c->t) {
            m = {st193::F_0609C30C, 15, 1}, ret = 0x0609DD1Cu;
            goto go;
        }
        if (c->r[4] == 1) {
            m = {st193::F_0609C278, 8, -1}, ret = 0x0609DD30u;
            goto go;
        }
    }
    if (c->r[5] & 0x04u) {
        const move rows[] = {{st193::F_0609C40E, 20, 0}, {st193::F_0609C40E, 21, 1},
                             {st193::F_0609C344, 14, 0}, {st193::F_0609C344, 15, 1},
                             {st193::F_0609C37C, 12, 0}, {st193::F_0609C37C, 13, 1}};
        const uint32_t flag[] = {2, 2, c->r[6], c->r[7], 2, 2};  // 2: read at the row
        for (int i = 0; i < 6; i++) {
            if (flag[i] == 2 ? done(c, rows[i].slot) : flag[i] == 1) {
                m = rows[i], ret = 0x0609DD4Cu + 0x18u * (uint32_t)i;
                goto go;
            }
        }
        if (c->r[4] == 1) {
            m = {st193::F_0609C2C2, 8, -1}, ret = 0x0609DDE0u;
            goto go;
        }
    }
    if (c->r[5] & 0x1000u) {
        if (done(c, 9)) {
            m = {st193::F_0609C450, 9, -1}, ret = 0x0609DDFAu;
            goto go;
        }
        if (c->r[4] == 1) {
            m = {st193::F_0609C48A, 8, -1}, ret = 0x0609DE0Eu;
            goto go;
        }
    }
    c->r[0] = 0;
    goto leave;
go:
    if (!start(c, m, ret)) return;
leave:
    c->r[15] += 12;
    pop_saves(c, st193::SAVES_0609DC3C);
    RTS(c);
}

// 0609DE4E: the subset (frame R14, R13, R12, PR and a word): the dash with a trail and the hovers.
SH2_ENTRY void st193_0609DE4E(sh2_ctx *c) {
    push_saves(c, st193::SAVES_0609DC3C);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    const uint32_t p = rd16(c->r[14] + act::CHANGED);
    const move rows[] = {{st193::F_0609C3D8, 10, 0}, {st193::F_0609C3D8, 11, 1}, {st193::F_0609C30C, 14, 0},
                         {st193::F_0609C30C, 15, 1}, {st193::F_0609C344, 14, 0}, {st193::F_0609C344, 15, 1}};
    const uint32_t need[] = {0, 0, 0x01u, 0x01u, 0x04u, 0x04u};
    c->r[0] = 0;
    for (int i = 0; i < 6; i++) {
        if ((need[i] == 0 || (p & need[i])) && done(c, rows[i].slot)) {
            if (!start(c, rows[i], 0x0609DE6Eu + 0x16u * (uint32_t)i)) return;
            break;
        }
    }
    c->r[15] += 4;
    pop_saves(c, st193::SAVES_0609DC3C);
    RTS(c);
}

// 0609F834: the flying fighter's take-off and ground-shot commands (frame R14, R13, R12, PR and a word):
// the rise from slot 8, then by P the ground shots 222 (0x01) and 223 (0x04) from slots 10 and 11.
SH2_ENTRY void st193_0609F834(sh2_ctx *c) {
    push_saves(c, st193::SAVES_0609F6A4);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    const uint32_t p = rd16(c->r[14] + act::CHANGED);
    const move rows[] = {{st193::F_0609E824, 8, -1},
                         {st193::F_0609E9AC, 10, 0},
                         {st193::F_0609E9AC, 11, 1},
                         {st193::F_0609E9E2, 10, 0},
                         {st193::F_0609E9E2, 11, 1}};
    const uint32_t need[] = {0, 0x01u, 0x01u, 0x04u, 0x04u};
    c->r[0] = 0;
    for (int i = 0; i < 5; i++) {
        if ((need[i] == 0 || (p & need[i])) && done(c, rows[i].slot)) {
            if (!start(c, rows[i], 0x0609F852u + 0x18u * (uint32_t)i)) return;
            break;
        }
    }
    c->r[15] += 4;
    pop_saves(c, st193::SAVES_0609F6A4);
    RTS(c);
}

// 0609F8E8: the flying fighter's rise and drop commands (frame R14, PR): slot 8 the rise, slot 9 the drop.
SH2_ENTRY void st193_0609F8E8(sh2_ctx *c) {
    push_saves(c, st193::SAVES_0609F8E8);
    c->r[14] = c->r[4];
    const move rows[] = {{st193::F_0609E824, 8, -1}, {st193::F_0609E856, 9, -1}};
    c->r[0] = 0;
    for (int i = 0; i < 2; i++) {
        if (done(c, rows[i].slot)) {
            if (!start(c, rows[i], 0x0609F8FCu + 0x14u * (uint32_t)i)) return;
            break;
        }
    }
    pop_saves(c, st193::SAVES_0609F8E8);
    RTS(c);
}
