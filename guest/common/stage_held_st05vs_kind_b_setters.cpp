// ST05VS.BIN's kind B's action setters, written once against ST05VS.BIN's addresses for the stages that
// hold them (ST05VS.BIN in place, ST092.BIN's fighter D 0x1E10 higher). Each saves R14 and PR, carries
// the X speed where its row says, resets the action fields and clears the speeds, then writes the
// action, the motion mode, the crouch flag and the fields of that move; the two point-costing setters
// first pay their points, and the run ends in the shared tail of its block.
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st05vs/st05vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SS = STAGE_SETTER_SAVES;

// A setter's row: the carry, the action and motion mode, up to three further longword stores in the
// order the setter makes them (offset 0 ends the list), and the facing from the pad at the end.
struct store {
    uint32_t at, value;
};
struct setter {
    uint32_t entry;
    bool carry;
    uint8_t action, motion;
    store more[3];
    bool face;
};
constexpr setter ROWS[] = {
    {st05vs::F_0609E824,
     false,
     24,
     21,
     {{act::VX, 0xFFFC0000u}, {act::VHEIGHT, 0xFFFD0000u}, {act::AHEIGHT, 0x4000u}},
     false},
    {st05vs::F_0609E892, true, 161, 27, {}, true},
    {st05vs::F_0609E8C4, true, 163, 26, {{act::VX, 0x30000u}}, true},
    {st05vs::F_0609E8FC, true, 216, 2, {}, false},
    {st05vs::F_0609E964, true, 217, 2, {}, false},
    {st05vs::F_0609E992, false, 218, 28, {{act::CARRY, 0}}, false},
    {st05vs::F_0609E9FC,
     false,
     220,
     30,
     {{act::VX, 0x40000u}, {act::VHEIGHT, 0x40000u}, {act::CARRY, 0}},
     false},
    {st05vs::F_0609EA32,
     false,
     220,
     30,
     {{act::VX, 0x60000u}, {act::VHEIGHT, 0x30000u}, {act::CARRY, 0}},
     false},
};

void done(sh2_ctx *c) {
    pop_saves(c, SS);
    RTS(c);
}

// The carry (when `carry`), the reset and the clear with R4 = R14, from the return point `ret` on; false
// when a call returned elsewhere.
bool calls(sh2_ctx *c, uint32_t ret, bool carry) {
    if (carry) {
        c->r[4] = c->r[14];
        GCALL_BOOL(c, game::F_0606C62E, ret);
        ret += 6;
    }
    c->r[4] = c->r[14];
    GCALL_BOOL(c, game::F_0606C5F0, ret);
    c->r[4] = c->r[14];
    GCALL_BOOL(c, game::F_0606C612, ret + 6);
    return true;
}

void stores(sh2_ctx *c, const setter &k) {
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, k.action);
    wr8(a + act::MOTION, k.motion);
    wr8(a + act::CROUCH, 0);
    for (const store &s : k.more)
        if (s.at != 0) wr32(a + s.at, s.value);
    if (!k.face) {
        done(c);
        return;
    }
    pop_saves(c, SS);
    c->r[4] = a;
    GJUMP(c, game::F_0606C66E);
}

void setter_at(sh2_ctx *c, const sh2_reloc *m, const setter &k) {
    push_saves(c, SS);
    c->r[14] = c->r[4];
    if (calls(c, img(m, k.entry) + 0x0Au, k.carry)) stores(c, k);
}

// A point-costing setter: `cost` points paid by GAME.BIN (R0's low byte 0 when paid), else the actor
// keeps its action; then the reset and the clear at `ret` and the move's stores.
bool paid(sh2_ctx *c, uint32_t cost, uint32_t ret) {
    push_saves(c, SS);
    c->r[14] = c->r[4];
    c->r[4] = c->r[14];
    c->r[5] = cost;
    GCALL_BOOL(c, game::F_0606D428, ret);
    if ((c->r[0] & 0xFFu) != 0) {
        done(c);
        return false;
    }
    return calls(c, ret + 8, false);
}

// A paid move's stores: the action, the mode, the crouch flag (the burst's counter too) and the carried
// speed cleared.
void paid_move(sh2_ctx *c, uint8_t action, uint8_t mode, bool counter) {
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, action);
    wr8(a + act::MOTION, mode);
    wr8(a + act::CROUCH, 0);
    if (counter) wr16(a + act::MODE_TIMER, 0);
    wr32(a + act::CARRY, 0);
    done(c);
}

// 0609E7F2: the run: action 23 in motion mode 19, standing stance, then the block's shared tail with
// R0 = the X speed's offset, R3 = 5.0 and R4 = 0 (the carried speed 76 bytes on).
void run(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, SS);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609E7FCu));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609E802u));
    wr8(c->r[14] + act::ACTION, 23);
    wr8(c->r[14] + act::MOTION, 19);
    wr8(c->r[14] + act::CROUCH, 0);
    c->r[0] = act::VX;
    c->r[3] = 0x00050000u;
    c->r[4] = 0;
    GJUMP(c, img(m, st05vs::F_0609E818));
}

// 0609E85E: reaction 184: motion mode 2, the height put on the floor, carried speed 0.
void grounded(sh2_ctx *c, const sh2_reloc *m) {
    const stage_setter k{img(m, st05vs::F_0609E85E), false, false, 184, 2, 0, 0, 0, 0, 0,
                         S_FLOOR | S_CARRY,          false};
    stage_set(c, k, false);
}

}  // namespace

// 0609E7F2 (canonical) .. 0609EA6A: the setters, R4 = the actor.
SH2_BODY(stg_0609E7F2, st05vs::F_0609E7F2, st05vs::F_0609E824, st05vs::F_0609E85E, st05vs::F_0609E892,
         st05vs::F_0609E8C4, st05vs::F_0609E8FC, st05vs::F_0609E964, st05vs::F_0609E992, st05vs::F_0609E9BE,
         st05vs::F_0609E9FC, st05vs::F_0609EA32, st05vs::F_0609EA6A)
void stg_0609E7F2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st05vs::F_0609E7F2) return run(c, m);
    if (entry == st05vs::F_0609E85E) return grounded(c, m);
    if (entry == st05vs::F_0609E9BE) {
        if (paid(c, 32, img(m, 0x0609E9CAu))) paid_move(c, 219, 29, true);
        return;
    }
    if (entry == st05vs::F_0609EA6A) {
        if (paid(c, 64, img(m, 0x0609EA76u))) paid_move(c, 222, 34, false);
        return;
    }
    for (const setter &k : ROWS)
        if (k.entry == entry) return setter_at(c, m, k);
}
