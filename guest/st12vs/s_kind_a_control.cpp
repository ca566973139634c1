// Fighter kind A's computer control: the control task that watches its fighter, keeps a target and
// steers it through GAME.BIN's computer input, and the decision step that, by the distances to the
// nearest opponent and a random draw, presses the pad words or sets the command bytes of the kind's
// special actions.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st12vs/control_task.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SLOT8 = 322, SLOT9 = 326;  // the completed bytes the decision sets

void leave_task(sh2_ctx *c) {
    pop_saves(c, st12vs::SAVES_0609E3BA);
    RTS(c);
}

void leave_decision(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, st12vs::SAVES_0609E4BA);
    RTS(c);
}

// The decision's pad words (R14 the fighter): the held and the pressed word.
void press(sh2_ctx *c, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
}

bool grounded(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

// The decision past the grounded rows (R14 the fighter, R13 the opponent, R12 = dx, R11 = dy, the
// direction toward the opponent at local +0): the anti-air, the higher and the lower rows; true when a
// row wrote the pad words.
bool air_rows(sh2_ctx *c) {
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[11];
    const uint32_t td = rd32(c->r[15]) | 0x0020u;
    if (grounded(c->r[14]) && airborne(c->r[13])) {
        if (dx < 0x200000 && dy < 0x600000) return press(c, td, 0x0001), true;
        if (c->r[12] < 0x400000u && dy < 0x800000) return press(c, 0, 0x0004), true;
        if (dx < 0x600000 && dy > 0x600000) return press(c, 0x0020, 0x0004), true;
    }
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::HEIGHT)) {
        if (dx < 0x300000 && dy < 0x500000) return press(c, 0x0020, 0x0001), true;
        if (dx < 0x600000 && dy < 0x600000) return press(c, 0x0020, 0x0004), true;
    }
    if (airborne(c->r[14]) && airborne(c->r[13]) &&
        (int32_t)rd32(c->r[14] + act::HEIGHT) > (int32_t)rd32(c->r[13] + act::HEIGHT)) {
        if (dx < 0x300000 && dy < 0x500000) return press(c, 0, 0x0001), true;
        if (dx < 0x600000 && dy < 0x600000) return press(c, 0, 0x0004), true;
    }
    return false;
}

// The grounded rows by the draw r in R0 (R12 = dx): true when a row wrote something (the facing
// follows), false to go on to the air rows.
bool ground_rows(sh2_ctx *c) {
    const uint32_t dx = c->r[12], t = rd32(c->r[15]), td = t | 0x0020u;
    if (c->r[0] & 1) {
        if ((int32_t)dx < 0x400000) return press(c, 0, 0x0001), true;
        if ((int32_t)dx < 0x600000) return wr16(c->r[14] + act::HELD, 0x0004), true;
        if (dx < 0x800000u) return wr16(c->r[14] + act::HELD, t | 0x0004u), true;
        if (dx < 0xC00000u) {
            wr8(c->r[14] + SLOT8, 1);
            wr16(c->r[14] + act::HELD, 0);
            return true;
        }
        if (dx < 0x1200001u) return false;
        if (dx < 0x1600000u) {
            wr8(c->r[14] + SLOT9, 1);
            wr16(c->r[14] + act::CHANGED, 0x0002);
            return true;
        }
        return false;
    }
    if ((int32_t)dx < 0x400000) return press(c, td, 0x0001), true;
    if ((int32_t)dx < 0x600000) return press(c, td, 0x0004), true;
    if (dx < 0xC00000u) {
        wr8(c->r[14] + SLOT9, 1);
        wr16(c->r[14] + act::CHANGED, 0x0001);
        return true;
    }
    return false;
}

}  // namespace

// 0609E3BA: the control task of fighter kind A, R4 = its block: the end once the fighter ends; the pad
// words cleared outside events; state 0 sets the fighter standing, state 16 keeps a target, steers and
// decides, states 48 and 49 free the block.
SH2_ENTRY void st12vs_0609E3BA(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609E3BA);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    if (!st12vs_control_begin(c->r[14], c->r[13])) return leave_task(c);
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + tsk::STATE) == 0) return leave_task(c);
        wr16(c->r[14] + ctl::RETARGET, 0);
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606C5F0, 0x0609E3F6u);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, 0);
        wr32(c->r[13] + act::VHEIGHT, 0);
        wr16(c->r[14] + ctl::STATE, 16);
        return leave_task(c);
    case 16:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) <= 1) {
            c->r[4] = c->r[13];
            GCALL(c, game::F_0606ECF2, 0x0609E42Au);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GCALL(c, k0::F_06012336, 0x0609E432u);
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
        } else {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606C8B4, 0x0609E450u);
        }
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606EA28, 0x0609E458u);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return leave_task(c);
        c->r[4] = c->r[14];
        pop_saves(c, st12vs::SAVES_0609E3BA);
        GJUMP(c, st12vs::F_0609E4BA);
    case 48:
        wr16(c->r[14] + ctl::STATE, 49);
        c->r[4] = c->r[14];
        pop_saves(c, st12vs::SAVES_0609E3BA);
        GJUMP(c, k0::F_060093FA);
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, st12vs::SAVES_0609E3BA);
        GJUMP(c, k0::F_060093FA);
    default: return leave_task(c);
    }
}

// 0609E4BA: the decision step, R4 = the task block (its fighter and nearest opponent set): a success
// roll, the depth gap, then the rows by the distances; the facing toward the opponent after every row
// that wrote (but the 1-in-16 jump).
SH2_ENTRY void st12vs_0609E4BA(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609E4BA);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609E4D0u);
    if ((c->r[0] & 0xFFu) == 0) return leave_decision(c);
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, 0x0609E4E0u);
    c->r[10] = c->r[0];
    if ((int32_t)c->r[10] > 0x100000) return leave_decision(c);
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x0609E4F4u);
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
    GCALL(c, k0::F_0601BBBC, 0x0609E502u);
    c->r[11] = c->r[0];
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x0080u : 0x0040u);
    if (grounded(c->r[14]) && grounded(c->r[13])) {
        if (0x800000u < c->r[12] && c->r[12] < 0xA00000u) {
            GCALL(c, k0::F_06012336, 0x0609E534u);
            if ((c->r[0] & 0xFu) == 0) {
                wr16(c->r[14] + act::HELD, rd32(c->r[15]) | 0x0010u);
                return leave_decision(c);
            }
        }
        GCALL(c, k0::F_06012336, 0x0609E54Cu);
        if (ground_rows(c)) goto face;
    }
    if (!air_rows(c)) return leave_decision(c);
face:
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, game::F_0606EEFE, 0x0609E6F6u);
    leave_decision(c);
}
