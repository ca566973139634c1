// Fighter kind D's choosers: the basic moves from the held pad word, the ground attacks (the dash and
// back-hop requests of the command slots, then the button attacks), the velocity-keeping attacks and the
// special move of slots 8 and 9.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SLOT2 = 298, SLOT3 = 302, SLOT4 = 306, SLOT8 = 322, SLOT9 = 326;

// R14 popped, then the setter `fn` for the actor R4 as the tail call.
void set(sh2_ctx *c, uint32_t fn) {
    pop_saves(c, st12vs::SAVES_0609A3F0);
    GJUMP(c, fn);
}

// The ground attack chooser's end: R0, the frame popped.
void attacks_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, st12vs::SAVES_0609A57C);
    RTS(c);
}

}  // namespace

// 0609A488: the chooser's turn tail, reached by a branch (R4 = the actor, R3 = the new facing, the
// chooser's R14 on the stack): the low byte of R3 as the facing, R14 popped, then the turn (action 17)
// by a tail jump.
SH2_ENTRY void st12vs_0609A488(sh2_ctx *c) {
    wr8(c->r[4] + act::FACING, c->r[3]);
    set(c, game::F_0606AAAC);
}

// 0609A3F0: the basic move chooser of fighter R4 (R14 its scratch): at most one setter, a tail call.
SH2_ENTRY void st12vs_0609A3F0(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609A3F0);
    const uint32_t a = c->r[4];
    c->r[14] = rd8(a + act::ACTION);
    const uint32_t pad = rd16(a + act::HELD), dirs = pad & 0x00F0u;
    if (pad & 0xA800u) return set(c, game::F_0606C25C);
    if (pad & 0x0002u) {
        if (pad & 0x0010u) return set(c, game::F_0606AE20);
        if (pad & 0x0020u) return set(c, game::F_0606AE7C);
        return set(c, game::F_0606ADC4);
    }
    if (c->r[14] != 25 && (pad & 0x0010u)) return set(c, game::F_0606AB4E);
    const uint8_t facing = rd8(a + act::FACING);
    if (c->r[14] != 17 && rd8(a + act::CROUCH) == 0) {
        if (facing == 1 && (pad & 0x0080u)) {
            wr8(a + act::FACING, 0);
            return set(c, game::F_0606AAAC);
        }
        if (facing == 0 && (pad & 0x0040u)) {
            // The shared tail (0609A488): R3 as the facing, R14 popped, the turn.
            c->r[3] = 1;
            return st12vs_0609A488(c);
        }
    }
    if (c->r[14] != 19) {
        if (rd8(a + act::CROUCH) == 1) {
            if (facing == 1 && (pad & 0x0080u)) {
                wr8(a + act::FACING, 0);
                return set(c, game::F_0606AAF4);
            }
            if (facing == 0 && (pad & 0x0040u)) {
                wr8(a + act::FACING, 1);
                return set(c, game::F_0606AAF4);
            }
        }
        if (c->r[14] == 20) goto rise;
    }
    if (rd8(a + act::CROUCH) == 0 && (pad & 0x0020u)) return set(c, game::F_0606AA5C);
    if (c->r[14] == 21) goto stop;
rise:
    if (rd8(a + act::CROUCH) == 1 && !(pad & 0x0020u)) return set(c, game::F_0606AA84);
    if (c->r[14] == 16 && rd8(a + act::CROUCH) == 0 &&
        ((facing == 1 && dirs == 0x0040u) || (facing == 0 && dirs == 0x0080u)))
        return set(c, game::F_0606AB1C);
stop:
    if (c->r[14] == 22 && dirs == 0) return set(c, game::F_0606AA00);
    pop_saves(c, st12vs::SAVES_0609A3F0);
    RTS(c);
}

// 0609A57C: the ground attack chooser of fighter R4: the dash of slots 2 and 3 (not during action 23),
// the back-hop of slot 4 (not during action 24), then the button attacks by the direction nibble and
// the low test. R0 = 1 when an action was started.
SH2_ENTRY void st12vs_0609A57C(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609A57C);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = rd8(c->r[14] + act::ACTION);
    if (c->r[11] != 23) {
        if (rd8(c->r[14] + SLOT2) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            c->r[4] = c->r[14];
            GCALL(c, st12vs::F_0609A046, 0x0609A5A6u);
            wr8(c->r[14] + SLOT2, c->r[13]);
            return attacks_leave(c, 1);
        }
        if (rd8(c->r[14] + SLOT3) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            c->r[4] = c->r[14];
            GCALL(c, st12vs::F_0609A046, 0x0609A5BEu);
            wr8(c->r[14] + SLOT3, c->r[13]);
            return attacks_leave(c, 1);
        }
        if (c->r[11] == 24) goto buttons;
    }
    if (rd8(c->r[14] + SLOT4) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st12vs::F_0609A07C, 0x0609A5D6u);
        wr8(c->r[14] + SLOT4, c->r[13]);
        return attacks_leave(c, 1);
    }
buttons:
    c->r[12] = rd16(c->r[14] + act::HELD) & 0x00F0u;
    c->r[4] = c->r[14];
    if (c->r[12] == 0) {
        if (rd16(c->r[14] + act::PRESSED) & 0x0001u) {
            GCALL(c, game::F_0606AF70, 0x0609A5F4u);
            return attacks_leave(c, 1);
        }
        if (rd16(c->r[14] + act::PRESSED) & 0x0004u) {
            GCALL(c, game::F_0606AF0C, 0x0609A602u);
            return attacks_leave(c, 1);
        }
    } else if (c->r[12] == 0x0080u || c->r[12] == 0x0040u) {
        if (rd16(c->r[14] + act::PRESSED) & 0x0001u) {
            GCALL(c, game::F_0606AFA2, 0x0609A61Au);
            return attacks_leave(c, 1);
        }
        if (rd16(c->r[14] + act::PRESSED) & 0x0004u) {
            GCALL(c, game::F_0606AF3E, 0x0609A628u);
            c->r[5] = game::BOX_REQUEST;
            wr8(c->r[5] + 4, 184);
            wr8(c->r[5] + 5, 26);
            wr16(c->r[5] + 6, 8);
            wr16(c->r[5] + 8, 0xFFE2u);
            wr16(c->r[5] + 10, 0);
            wr16(c->r[5] + 12, 32);
            wr16(c->r[5] + 14, 4);
            wr16(c->r[5] + 16, 8);
            wr16(c->r[5] + 18, 0);
            wr16(c->r[5] + 20, 0);
            wr16(c->r[5] + 22, 0);
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606E0E0, 0x0609A66Au);
            return attacks_leave(c, 1);
        }
    } else if (c->r[12] == 0x0020u) {
        if (rd16(c->r[14] + act::PRESSED) & 0x0001u) {
            GCALL(c, game::F_0606B058, 0x0609A686u);
            return attacks_leave(c, 1);
        }
        if (rd16(c->r[14] + act::PRESSED) & 0x0004u) {
            GCALL(c, st12vs::F_0609A1A0, 0x0609A694u);
            return attacks_leave(c, 1);
        }
    }
    // The low test.
    if (!(rd16(c->r[14] + act::HELD) & 0x0020u)) return attacks_leave(c, 0);
    c->r[4] = c->r[14];
    if (rd16(c->r[14] + act::PRESSED) & 0x0001u) {
        GCALL(c, st12vs::F_0609A1D8, 0x0609A6B2u);
        return attacks_leave(c, 1);
    }
    if (rd16(c->r[14] + act::PRESSED) & 0x0004u) {
        GCALL(c, st12vs::F_0609A210, 0x0609A6C0u);
        return attacks_leave(c, 1);
    }
    attacks_leave(c, 0);
}

// 0609A708: the velocity-keeping attack chooser of fighter R4 (the held word in its 8-byte frame):
// 179/177 with 0x0020 held, else 178/176, button 1 before button 4. R0 = 1 when one started.
SH2_ENTRY void st12vs_0609A708(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609A708);
    c->r[15] -= 8;
    wr32(c->r[15], 0);
    wr32(c->r[15] + 4, 0);
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    const bool low = (rd16(c->r[15]) & 0x0020u) != 0;
    c->r[0] = 0;
    if (rd16(c->r[4] + act::PRESSED) & 0x0001u) {
        GCALL(c, low ? game::F_0606B122 : game::F_0606B100, 0x0609A73Au);
        c->r[0] = 1;
    } else if (rd16(c->r[4] + act::PRESSED) & 0x0004u) {
        GCALL(c, low ? game::F_0606B0DE : game::F_0606B0BC, 0x0609A75Cu);
        c->r[0] = 1;
    }
    c->r[15] += 8;
    pop_saves(c, st12vs::SAVES_0609A708);
    RTS(c);
}

// 0609A77A: the special move chooser of fighter R4: action 216 from slot 8 (facing 0) or slot 9
// (facing 1), its completed byte cleared, R0 = 1; else R0 = 0.
SH2_ENTRY void st12vs_0609A77A(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609A77A);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[0] = 0;
    if (rd8(c->r[14] + SLOT8) == 1) {
        wr8(c->r[14] + act::FACING, 0);
        c->r[4] = c->r[14];
        GCALL(c, st12vs::F_0609A24E, 0x0609A794u);
        wr8(c->r[14] + SLOT8, c->r[13]);
        c->r[0] = 1;
    } else if (rd8(c->r[14] + SLOT9) == 1) {
        wr8(c->r[14] + act::FACING, 1);
        c->r[4] = c->r[14];
        GCALL(c, st12vs::F_0609A24E, 0x0609A7ACu);
        wr8(c->r[14] + SLOT9, c->r[13]);
        c->r[0] = 1;
    }
    pop_saves(c, st12vs::SAVES_0609A77A);
    RTS(c);
}
