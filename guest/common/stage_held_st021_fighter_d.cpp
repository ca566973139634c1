// ST021.BIN's fighter kind D's framework, written once against ST021.BIN's addresses for the stages that
// hold the kind at a shift (ST152.BIN's character C, 0x68D8 lower): its action setters (dashes, the plane
// change, the charge, the projectiles and the two point-costing specials), command recognisers, the three
// flag checks with their dispatcher and the motion step over the kind's own modes.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

namespace stg021d {
// The second attack selection at slot 8's direction test (R4 = the direction part, R13 = 0, R14 the actor).
constexpr uint32_t F_060A3BD2 = 0x060A3BD2u;
}  // namespace stg021d

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
constexpr uint32_t DIR_1 = 0x0040u, DIR_0 = 0x0080u, DIRS = 0x00F0u, DOWN = 0x0020u, UP = 0x0010u;
constexpr uint32_t PLANE_1 = 0x00600000u, PLANE_2 = 0x00C00000u;
const sh2_saves &SET = st021::SAVES_060A221A;

// The setters' common ending once the action fields are reset and the motion longwords cleared:
// action, mode, stance 0, then pop and return.
void set_action(sh2_ctx *c, const sh2_reloc *, uint8_t action, uint8_t mode) {
    wr8(c->r[14] + act::ACTION, action);
    wr8(c->r[14] + act::MOTION, mode);
    wr8(c->r[14] + act::CROUCH, 0);
    pop_saves(c, SET);
    RTS(c);
}

// The plain setters: reset, clear (unless `clear` is false), then the fields.
void setter(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, uint8_t action, uint8_t mode, bool clear) {
    push_saves(c, SET);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, entry + 0x0Au);
    if (clear) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, entry + 0x12u);
    }
    set_action(c, m, action, mode);
}

// 060A2432: the variant-0 setter's tail: the action from R3 in motion mode 33, stance 0, variant 0 (R14 =
// the actor, the frame pushed), then the return.
void variant_0_tail(sh2_ctx *c, const sh2_reloc *) {
    wr8(c->r[14] + act::ACTION, c->r[3]);
    wr8(c->r[14] + act::MOTION, 33);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::AX, 0);
    pop_saves(c, SET);
    RTS(c);
}

// A point-costing setter past its clear of the motion longwords (R14 = the actor, the frame pushed): the
// action, the motion mode and the stance, then the variant (+148) last.
void costly_cleared(sh2_ctx *c, const sh2_reloc *m, uint8_t action, uint8_t mode, int variant) {
    if (variant == 0) {
        c->r[3] = action;
        return variant_0_tail(c, m);
    }
    if (variant < 0) return set_action(c, m, action, mode);
    wr8(c->r[14] + act::ACTION, action);
    wr8(c->r[14] + act::MOTION, mode);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::AX, (uint32_t)variant);
    pop_saves(c, SET);
    RTS(c);
}
// Past its reset, at the reset call's return point: the clear, then as above.
void costly_reset(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, uint8_t action, uint8_t mode, int variant) {
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, entry + 0x1Eu);
    costly_cleared(c, m, action, mode, variant);
}

// The point-costing setters: nothing unless GAME.BIN spends `cost` points; +148 = variant when >= 0.
void costly_setter(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, uint32_t cost, uint8_t action,
                   uint8_t mode, int variant) {
    push_saves(c, SET);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606D428, entry + 0x0Cu, c->r[14], cost);
    if ((c->r[0] & 0xFFu) != 0) {
        pop_saves(c, SET);
        RTS(c);
        return;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, entry + 0x16u);
    costly_reset(c, m, entry, action, mode, variant);
}

}  // namespace

// 060A221A: action 23 in motion mode 26, dashing at 96.0.
static void entry_060A2224(sh2_ctx *c, const sh2_reloc *m);
static void entry_060A221A(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, SET);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, img(m, 0x060A2224u));
    entry_060A2224(c, m);
}
// 060A2224: past the reset's call (the frame pushed, R14 = the actor).
static void entry_060A2224(sh2_ctx *c, const sh2_reloc *m) {
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x060A222Cu));
    wr32(c->r[14] + act::VX, PLANE_1);
    set_action(c, m, 23, 26);
}

// 060A2248: action 24 in motion mode 26, dashing back at 96.0; 060A2252 goes on past the reset.
namespace {
void dash_back(sh2_ctx *c, const sh2_reloc *m) {
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x060A225Au));
    wr32(c->r[14] + act::VX, 0xFFA00000u);
    set_action(c, m, 24, 26);
}
}  // namespace
static void entry_060A2248(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, SET);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, img(m, 0x060A2252u));
    dash_back(c, m);
}
static void entry_060A2252(sh2_ctx *c, const sh2_reloc *m) {
    dash_back(c, m);
}

// 060A22EA: the plane change's store of R5 at the actor R14 + R0 (the target depth), then the return.
static void entry_060A22EA(sh2_ctx *c, const sh2_reloc *) {
    wr32(c->r[14] + c->r[0], c->r[5]);
    pop_saves(c, SET);
    RTS(c);
}

// 060A2276: action 50 in motion mode 27, the change to the next depth plane: towards the back with
// 0x8000 or 0x0020 held, else towards the front; from between the planes to plane 0. 060A227C is the
// reset's call through R3 (the frame pushed, R14 = the actor).
static void entry_060A227C(sh2_ctx *c, const sh2_reloc *m);
static void entry_060A2276(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, SET);
    c->r[14] = c->r[4];
    c->r[3] = game::F_0606C5F0;
    entry_060A227C(c, m);
}
static void entry_060A227C(sh2_ctx *c, const sh2_reloc *m) {
    GCALL(c, c->r[3], img(m, 0x060A2280u));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x060A2288u));
    wr8(c->r[14] + act::ACTION, 50);
    wr8(c->r[14] + act::MOTION, 27);
    wr8(c->r[14] + act::CROUCH, 0);
    const uint32_t depth = rd32(c->r[14] + act::DEPTH);
    const bool back = (rd16(c->r[14] + act::HELD) & 0x8020u) != 0;
    uint32_t target = 0;
    bool stores = true;
    if (depth == PLANE_2 && back)
        target = PLANE_1;
    else if (depth == PLANE_1 && back)
        target = 0;
    else if (depth == 0)
        target = back ? PLANE_2 : PLANE_1;
    else if (depth == PLANE_1)
        target = PLANE_2;
    else if (depth == PLANE_2)
        target = 0;
    else
        stores = false;
    if (stores && target == PLANE_2) {
        // The deepest plane through the shared store of R5.
        c->r[0] = act::MOTION_WORD;
        c->r[5] = PLANE_2;
        return entry_060A22EA(c, m);
    }
    if (stores) wr32(c->r[14] + act::MOTION_WORD, target);
    pop_saves(c, SET);
    RTS(c);
}

namespace {
// The shared tail: the motion mode from R2, stance 0, pop and return.
void mode_tail(sh2_ctx *c, const sh2_reloc *) {
    wr8(c->r[14] + act::MOTION, (uint8_t)c->r[2]);
    wr8(c->r[14] + act::CROUCH, 0);
    pop_saves(c, SET);
    RTS(c);
}
}  // namespace

// 060A2348: action 216 in motion mode 28 (the charge), through the shared tail 060A2360.
static void entry_060A2348(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, SET);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, img(m, 0x060A2352u));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x060A235Au));
    wr8(c->r[14] + act::ACTION, 216);
    c->r[2] = 28;
    mode_tail(c, m);
}
// 060A2360: the shared tail (R14 = the actor, R2 = the motion mode).
static void entry_060A2360(sh2_ctx *c, const sh2_reloc *m) {
    mode_tail(c, m);
}

// 060A2370, 060A2392: action 160 in motion mode 29 or 30, the speeds kept.
static void entry_060A2370(sh2_ctx *c, const sh2_reloc *m) {
    setter(c, m, img(m, 0x060A2370u), 160, 29, false);
}
static void entry_060A2392(sh2_ctx *c, const sh2_reloc *m) {
    setter(c, m, img(m, 0x060A2392u), 160, 30, false);
}

namespace {
void projectile_tail(sh2_ctx *c, const sh2_reloc *m) {
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], img(m, 0x060A23C6u));
    set_action(c, m, 168, 31);
}
}  // namespace

// 060A23B4: action 168 in motion mode 31; 060A23C0 goes on with R2 = the clear of the motion longwords.
static void entry_060A23B4(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, SET);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, img(m, 0x060A23BEu));
    c->r[2] = game::F_0606C612;
    projectile_tail(c, m);
}
static void entry_060A23C0(sh2_ctx *c, const sh2_reloc *m) {
    projectile_tail(c, m);
}

// 060A23DC: action 218 in motion mode 32 for 16 points.
static void entry_060A23DC(sh2_ctx *c, const sh2_reloc *m) {
    costly_setter(c, m, img(m, 0x060A23DCu), 16, 218, 32, -1);
}
// 060A2412, 060A244C, 060A24A0: action 217 in motion mode 33 for 32 points, variant 0, 1 or 2.
static void entry_060A2412(sh2_ctx *c, const sh2_reloc *m) {
    costly_setter(c, m, img(m, 0x060A2412u), 32, 217, 33, 0);
}
static void entry_060A244C(sh2_ctx *c, const sh2_reloc *m) {
    costly_setter(c, m, img(m, 0x060A244Cu), 32, 217, 33, 1);
}
static void entry_060A24A0(sh2_ctx *c, const sh2_reloc *m) {
    costly_setter(c, m, img(m, 0x060A24A0u), 32, 217, 33, 2);
}
// 060A2462: variant 1 at its reset's return point (the points spent, R14 = the actor, the frame pushed):
// the clear of the motion longwords, then the fields. 060A24BE: variant 2 at its clear's return point, the
// fields alone. ST152.BIN names both only as continuations after a call; each is placed at the return point
// these setters give that call (entry + 0x16, entry + 0x1E).
static void entry_060A2462(sh2_ctx *c, const sh2_reloc *m) {
    costly_reset(c, m, img(m, 0x060A244Cu), 217, 33, 1);
}
static void entry_060A24BE(sh2_ctx *c, const sh2_reloc *m) {
    costly_cleared(c, m, 217, 33, 2);
}

// 060A38B4: the command recognisers of actor R4: GAME.BIN's standard ones, then the kind's slots 8, 9.
static void entry_060A38B4(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, SET);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, img(m, 0x060A38BEu));
    GCALL_ARGS(c, game::F_0606925C, img(m, 0x060A38C8u), c->r[14], game::SLOT8, 8);
    c->r[4] = c->r[14];
    c->r[5] = game::KIND_A_SLOT8;
    c->r[6] = 9;
    pop_saves(c, SET);
    GJUMP(c, game::F_0606925C);
}

namespace {

// The ground control from the turn on (060A3904): R4 = the actor, R5 = the held word, R14 = the action,
// R14 pushed. `crouched` enters at the crouched turn's test (060A3960: the action is not 19 and the stance
// 1, R6 = the facing). Ends by a tail call of the chosen GAME.BIN setter, or returns.
void ground_turns(sh2_ctx *c, const sh2_reloc *, bool crouched = false) {
    const uint32_t a = c->r[4], h = c->r[5], act_no = c->r[14];
    const uint32_t f = crouched ? c->r[6] : rd8(a + act::FACING), s = rd8(a + act::CROUCH);
    uint32_t to = 0;
    auto turn = [&](uint32_t setter) {
        if (f == 0 && (h & DIR_1)) {
            wr8(a + act::FACING, 1);
            to = setter;
        } else if (f == 1 && (h & DIR_0)) {
            wr8(a + act::FACING, 0);
            to = setter;
        }
    };
    if (!crouched && act_no != 17 && s == 0) turn(game::F_0606AAAC);
    if (to == 0 && (crouched || (act_no != 19 && s == 1))) turn(game::F_0606AAF4);
    if (to == 0 && act_no != 20 && s == 0 && (h & DOWN)) to = game::F_0606AA5C;
    if (to == 0 && act_no != 21) {
        if (s == 1 && (h & DOWN) == 0)
            to = game::F_0606AA84;
        else if ((act_no == 16 || act_no == 1) && s == 0 &&
                 ((f == 0 && (h & DIRS) == DIR_0) || (f == 1 && (h & DIRS) == DIR_1)))
            to = game::F_0606AB1C;
    }
    if (to == 0 && act_no == 22 && (h & DIRS) == 0) to = game::F_0606AA00;
    pop_saves(c, st021::SAVES_060A38D6);
    if (to != 0) GJUMP(c, to);
    RTS(c);
}

}  // namespace

// 060A38D6: the ground control of actor R4 from the held pad: plane change, jump, turn, stance, walk or
// stand, by a tail call of the setter (which returns to the dispatcher), or nothing.
static void entry_060A38D6(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, st021::SAVES_060A38D6);
    c->r[5] = rd16(c->r[4] + act::HELD);
    c->r[14] = rd8(c->r[4] + act::ACTION);
    if (c->r[5] & 0xA800u) {
        pop_saves(c, st021::SAVES_060A38D6);
        GJUMP(c, img(m, st021::F_060A2276));
    }
    if (c->r[14] != 25 && (c->r[5] & UP)) {
        pop_saves(c, st021::SAVES_060A38D6);
        GJUMP(c, game::F_0606AB4E);
    }
    c->r[0] = act::FACING;
    ground_turns(c, m);
}
static void entry_060A3904(sh2_ctx *c, const sh2_reloc *m) {
    ground_turns(c, m);
}
// 060A39DC: the walk and stand tests (R4 = the actor, T = the action is 16, R14 = the action, R5 = the held
// word, R6 = the facing).
static void entry_060A39DC(sh2_ctx *c, const sh2_reloc *) {
    const uint32_t a = c->r[4], h = c->r[5], f = c->r[6], act_no = c->r[14];
    uint32_t to = 0;
    if ((c->t || act_no == 1) && rd8(a + act::CROUCH) == 0 &&
        ((f == 0 && (h & DIRS) == DIR_0) || (f == 1 && (h & DIRS) == DIR_1)))
        to = game::F_0606AB1C;
    else if (act_no == 22 && (h & DIRS) == 0)
        to = game::F_0606AA00;
    pop_saves(c, st021::SAVES_060A38D6);
    if (to != 0) GJUMP(c, to);
    RTS(c);
}
// 060A3960: at the crouched turn's test (R5 = the held word, R6 = the facing, R7 = 0, R14 = the action, the
// caller's R14 pushed).
static void entry_060A3960(sh2_ctx *c, const sh2_reloc *m) {
    ground_turns(c, m, true);
}

namespace {

// The bit-1 check's ending: R0 = result, the locals and the frame popped.
void dash_leave(sh2_ctx *c, const sh2_reloc *, uint32_t result) {
    c->r[0] = result;
    c->r[15] += 8;
    pop_saves(c, st021::SAVES_060A3A2A);
    RTS(c);
}

// A setter called with R14 = the actor, then the long `field` = value (when field is non-zero).
bool dash_call(sh2_ctx *c, const sh2_reloc *, uint32_t setter, uint32_t ret, uint32_t field, uint32_t value) {
    c->r[4] = c->r[14];
    GCALL_BOOL(c, setter, ret);
    if (field != 0) wr32(c->r[14] + field, value);
    return true;
}

// From 060A3B30: T = (directions = 0x20), R4 = pressed & 1, R5 = pressed, R6 = held; R12 = 1, R13 = 0.
void dash_down(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t p = c->r[5], h = c->r[6];
    const bool down_only = c->t != 0;
    if (down_only || (h & DOWN)) {
        if (p & 1u) {
            if (!dash_call(c, m, game::F_0606B058, img(m, 0x060A3B40u), 0, 0)) return;
            dash_leave(c, m, c->r[12]);
            return;
        }
        if (p & 4u) {
            if (!dash_call(c, m, img(m, st021::F_060A23B4), img(m, 0x060A3B4Cu), act::AX,
                           down_only ? 0u : 1u))
                return;
            dash_leave(c, m, c->r[12]);
            return;
        }
    }
    dash_leave(c, m, c->r[13]);
}

}  // namespace

namespace {

// The button part: the newly pressed word read here, the held word and its directions from the locals.
void dash_buttons(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t h = rd16(c->r[15]), d = rd16(c->r[15] + 2);
    const uint32_t p = rd16(c->r[14] + act::PRESSED);
    if (d == 0 || d == DIR_0 || d == DIR_1) {
        if (p & 1u) {
            if (!dash_call(c, m, game::F_0606AF70, d == 0 ? img(m, 0x060A3ACEu) : img(m, 0x060A3AF2u), 0, 0))
                return;
            dash_leave(c, m, c->r[12]);
            return;
        }
        if (h & 4u) {
            if (!dash_call(c, m, img(m, st021::F_060A2348),
                           d == 0 ? img(m, 0x060A3ADCu) : img(m, 0x060A3B00u), act::AHEIGHT, d == 0 ? 0 : 1))
                return;
            dash_leave(c, m, c->r[12]);
            return;
        }
    }
    c->t = d == DOWN ? 1u : 0u;
    c->r[4] = p & 1u;
    c->r[5] = p;
    c->r[6] = h;
    c->r[7] = 4;
    dash_down(c, m);
}

}  // namespace

// 060A3A2A: dashes (slots 2, 3 and 4), the first button and the held or newly pressed third button by
// the held directions. R0 = 1 when an action was started.
static void entry_060A3A2A(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, st021::SAVES_060A3A2A);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    const uint32_t h = rd16(a + act::HELD), d = h & DIRS;
    wr16(c->r[15], (uint16_t)h);
    wr16(c->r[15] + 2, (uint16_t)d);
    c->r[12] = 1;
    c->r[13] = 0;
    const uint32_t action = rd8(a + act::ACTION);
    bool dashes = true;
    if (action != 23) {
        for (uint32_t slot = 2; slot <= 3; slot++) {
            if (rd8(a + done_of(slot)) != 1) continue;
            wr8(a + act::FACING, (uint8_t)(slot - 2));
            if (!dash_call(c, m, img(m, st021::F_060A221A),
                           slot == 2 ? img(m, 0x060A3A52u) : img(m, 0x060A3A6Cu), 0, 0))
                return;
            wr8(c->r[14] + done_of(slot), 0);
            dash_leave(c, m, c->r[12]);
            return;
        }
        if (action == 24) dashes = false;
    }
    if (dashes && rd8(a + done_of(4)) == 1) {
        if (!dash_call(c, m, img(m, st021::F_060A2248), img(m, 0x060A3A86u), 0, 0)) return;
        wr8(c->r[14] + done_of(4), 0);
        dash_leave(c, m, c->r[12]);
        return;
    }
    dash_buttons(c, m);
}
// 060A3AC0: the button part, from the read of the newly pressed word (R12 = 1, R13 = 0, R14 = the actor, the
// held word and its directions in the two locals). ST152.BIN's copy states the point; the return points of
// the calls after it are chosen past it.
static void entry_060A3AC0(sh2_ctx *c, const sh2_reloc *m) {
    dash_buttons(c, m);
}
static void entry_060A3B30(sh2_ctx *c, const sh2_reloc *m) {
    dash_down(c, m);
}

// 060A3BB6: the special commands: slot 8 with no direction held is action 218, slot 9 is action 217 by
// the changed button (4, 1, 2: variants 2, 1, 0). The command is taken whether or not its points were
// there; R0 = 1 when one was taken.
// 060A3BD2: inside it at the direction test of slot 8 (R4 = the held word's direction part, R13 = 0, R14 =
// the actor, the frame pushed), a stage's table says: slot 8's flag is tested again (a read), then the
// direction from R4; slot 8's setter returns past the point.
static void second_selection(sh2_ctx *c, const sh2_reloc *m, bool inside);
static void entry_060A3BB6(sh2_ctx *c, const sh2_reloc *m) {
    second_selection(c, m, false);
}
static void second_selection(sh2_ctx *c, const sh2_reloc *m, bool inside) {
    const sh2_saves &S = st021::SAVES_060A3BB6;
    if (!inside) {
        push_saves(c, S);
        c->r[14] = c->r[4];
        c->r[13] = 0;
        c->r[4] = rd16(c->r[14] + act::HELD) & DIRS;
    }
    if (rd8(c->r[14] + done_of(8)) == 1 && c->r[4] == 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st021::F_060A23DC), img(m, 0x060A3BDEu));
        wr8(c->r[14] + done_of(8), 0);
        c->r[13] = 1;
    } else if (rd8(c->r[14] + done_of(9)) == 1) {
        const uint32_t ch = rd16(c->r[14] + act::CHANGED);
        uint32_t to = 0;
        if (ch & 4u)
            to = img(m, st021::F_060A24A0);
        else if (ch & 1u)
            to = img(m, st021::F_060A244C);
        else if (ch & 2u)
            to = img(m, st021::F_060A2412);
        if (to != 0) {
            c->r[4] = c->r[14];
            GCALL(c, to, img(m, 0x060A3C1Cu));
            wr8(c->r[14] + done_of(9), 0);
            c->r[13] = 1;
        }
    }
    c->r[0] = c->r[13];
    pop_saves(c, S);
    RTS(c);
}

// 060A3C60: the flag checks of actor R4 by its check flags, none while a reaction is pending.
static void entry_060A3C60(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, SET);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto done;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st021::F_060A38D6), img(m, 0x060A3C76u));
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st021::F_060A3BB6), img(m, 0x060A3C86u));
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    c->r[0] = rd8(c->r[14] + act::CHECKS) & 0x10u;
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st021::F_060A3A2A), img(m, 0x060A3CA0u));
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    c->r[0] = rd8(c->r[14] + act::CHECKS) & 0x08u;
done:
    pop_saves(c, SET);
    RTS(c);
}

namespace {

// The motion step's ending: the asked-for second run of the flag checks, pop and return.
void motion_rerun(sh2_ctx *c, const sh2_reloc *m) {
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st021::F_060A3C60), img(m, 0x060A3D62u));
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, SET);
    RTS(c);
}

// From 060A3CDC: R0 = the motion mode; modes 31 to 33, GAME.BIN's motion step for the others.
void motion_late(sh2_ctx *c, const sh2_reloc *m) {
    uint32_t to = game::F_0606943C, ret = img(m, 0x060A3D50u);
    switch (c->r[0] & 0xFFu) {
    case 31: to = img(m, st021::F_060A334C), ret = img(m, 0x060A3D2Cu); break;
    case 32: to = img(m, st021::F_060A34D2), ret = img(m, 0x060A3D38u); break;
    case 33: to = img(m, st021::F_060A371C), ret = img(m, 0x060A3D44u); break;
    default: break;
    }
    c->r[4] = c->r[14];
    GCALL(c, to, ret);
    motion_rerun(c, m);
}

}  // namespace

// 060A3CB8: the motion step: the kind's modes 16 and 26 to 33, GAME.BIN's motion step for the others;
// then the asked-for second run of the dispatcher.
static void entry_060A3CB8(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, SET);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION);
    uint32_t to = 0, ret = 0;
    switch (c->r[0]) {
    case 16: to = img(m, st021::F_060A2834), ret = img(m, 0x060A3CF6u); break;
    case 26: to = img(m, st021::F_060A24DC), ret = img(m, 0x060A3D02u); break;
    case 27: to = img(m, st021::F_060A2672), ret = img(m, 0x060A3D0Eu); break;
    case 28: to = img(m, st021::F_060A2AC2), ret = img(m, 0x060A3D1Au); break;
    case 29: to = img(m, st021::F_060A2D56), ret = img(m, 0x060A3D20u); break;
    case 30: to = img(m, st021::F_060A302C), ret = img(m, 0x060A3D26u); break;
    default: motion_late(c, m); return;
    }
    c->r[4] = c->r[14];
    GCALL(c, to, ret);
    motion_rerun(c, m);
}
static void entry_060A3CDC(sh2_ctx *c, const sh2_reloc *m) {
    motion_late(c, m);
}

// The entries (canonical): 060A221A, 060A2248, 060A2252, 060A2276, 060A2348, 060A2360, 060A2370, 060A2392,
// 060A23B4, 060A23C0, 060A23DC, 060A2412, 060A244C, 060A2462, 060A24A0, 060A24BE, 060A38B4, 060A38D6,
// 060A3904, 060A3A2A, 060A3AC0, 060A3B30, 060A3BB6, 060A3C60, 060A3CB8, 060A3CDC.
SH2_BODY(stg_060A221A, st021::F_060A221A, st021::F_060A2224, st021::F_060A227C, st021::F_060A22EA,
         st021::F_060A2432, st021::F_060A2248, st021::F_060A2252, st021::F_060A2276, st021::F_060A2348,
         st021::F_060A2360, st021::F_060A2370, st021::F_060A2392, st021::F_060A23B4, st021::F_060A23C0,
         st021::F_060A23DC, st021::F_060A2412, st021::F_060A244C, st021::F_060A2462, st021::F_060A24A0,
         st021::F_060A24BE, st021::F_060A38B4, st021::F_060A38D6, st021::F_060A3904, st021::F_060A3960,
         st021::F_060A39DC, st021::F_060A3A2A, st021::F_060A3AC0, st021::F_060A3B30, st021::F_060A3BB6,
         stg021d::F_060A3BD2, st021::F_060A3C60, st021::F_060A3CB8, st021::F_060A3CDC)
void stg_060A221A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // The selector is compared unmapped.
    if (entry == st021::F_060A2248) return entry_060A2248(c, m);
    if (entry == st021::F_060A2252) return entry_060A2252(c, m);
    if (entry == st021::F_060A2224) return entry_060A2224(c, m);
    if (entry == st021::F_060A2276) return entry_060A2276(c, m);
    if (entry == st021::F_060A227C) return entry_060A227C(c, m);
    if (entry == st021::F_060A22EA) return entry_060A22EA(c, m);
    if (entry == st021::F_060A2432) {
        variant_0_tail(c, m);
        return;
    }
    if (entry == st021::F_060A2348) return entry_060A2348(c, m);
    if (entry == st021::F_060A2360) return entry_060A2360(c, m);
    if (entry == st021::F_060A2370) return entry_060A2370(c, m);
    if (entry == st021::F_060A2392) return entry_060A2392(c, m);
    if (entry == st021::F_060A23B4) return entry_060A23B4(c, m);
    if (entry == st021::F_060A23C0) return entry_060A23C0(c, m);
    if (entry == st021::F_060A23DC) return entry_060A23DC(c, m);
    if (entry == st021::F_060A2412) return entry_060A2412(c, m);
    if (entry == st021::F_060A244C) return entry_060A244C(c, m);
    if (entry == st021::F_060A24A0) return entry_060A24A0(c, m);
    if (entry == st021::F_060A2462) return entry_060A2462(c, m);
    if (entry == st021::F_060A24BE) return entry_060A24BE(c, m);
    if (entry == st021::F_060A38B4) return entry_060A38B4(c, m);
    if (entry == st021::F_060A38D6) return entry_060A38D6(c, m);
    if (entry == st021::F_060A39DC) return entry_060A39DC(c, m);
    if (entry == st021::F_060A3904) return entry_060A3904(c, m);
    if (entry == st021::F_060A3960) return entry_060A3960(c, m);
    if (entry == st021::F_060A3A2A) return entry_060A3A2A(c, m);
    if (entry == st021::F_060A3AC0) return entry_060A3AC0(c, m);
    if (entry == st021::F_060A3B30) return entry_060A3B30(c, m);
    if (entry == st021::F_060A3BB6) return entry_060A3BB6(c, m);
    if (entry == stg021d::F_060A3BD2) return second_selection(c, m, true);
    if (entry == st021::F_060A3C60) return entry_060A3C60(c, m);
    if (entry == st021::F_060A3CB8) return entry_060A3CB8(c, m);
    if (entry == st021::F_060A3CDC) return entry_060A3CDC(c, m);
    entry_060A221A(c, m);
}
