// ST013.BIN's second stage kind's three checks the check sequencer runs (the special move, the ground
// attacks, the airborne attacks), written once against ST013.BIN's addresses for the stages that hold
// the kind at a shift (ST271.BIN's kind 3BCC, 0x1D7C higher).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st013/st013.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SLOT16_DONE = 354, SLOT17_DONE = 358;  // completed flags (+288 + 4n + 2)

// The airborne checks' ending: R2 = the routine to call for actor R4 with R0 = 1 after it; the
// routine's frame (PR, a halfword local) on the stack.
void air_call(sh2_ctx *c, const sh2_reloc *m) {
    GCALL(c, c->r[2], img(m, 0x0609D4CCu));
    c->r[0] = 1;
    c->r[15] += 4;
    c->pr = pop(c);
    RTS(c);
}

}  // namespace

// 0609D39A: the ground attacks: the held directions and the newly pressed buttons choose an attack;
// R0 = 1 when one was started. The pressed word is kept in a halfword local.
SH2_BODY(stg_0609D39A, st013::F_0609D39A)
void stg_0609D39A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st013::SAVES_0609D39A);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = rd16(c->r[14] + act::HELD) & 0x00F0u;
    wr16(c->r[15], rd16(c->r[14] + act::PRESSED));
    c->r[12] = 0;
    {
        const uint32_t d = c->r[13], n = rd16(c->r[15]);
        const bool b1 = (n & 0x0001u) != 0, b4 = (n & 0x0004u) != 0;
        const uint32_t a161 = img(m, st013::F_0609C18E);
        uint32_t routine = 0;
        bool box = false;
        if (d == 0) {
            routine = b1 ? game::F_0606AF70 : b4 ? game::F_0606AF0C : 0;
        } else if (d == 0x80 || d == 0x40) {
            routine = b1 ? game::F_0606AF70 : b4 ? a161 : 0;
            box = !b1 && b4;
        } else if (d == 0x20) {
            routine = b1 ? game::F_0606B058 : b4 ? game::F_0606AF0C : 0;
        } else if (d & 0x20) {
            routine = b1 ? game::F_0606B058 : b4 ? a161 : 0;
        }
        if (routine == 0) goto done;
        c->r[12] = 1;
        c->r[4] = c->r[14];
        if (!box) {
            GCALL(c, routine, img(m, 0x0609D45Au));
            goto done;
        }
        GCALL(c, a161, img(m, 0x0609D468u));
    }
    {
        static const int16_t WORDS[9] = {8, -32, 0, 32, 8, 8, 32, 0, 0};
        wr8(game::BOX_REQUEST + 4, 0xB8);
        wr8(game::BOX_REQUEST + 5, 0x1A);
        for (uint32_t i = 0; i < 9; ++i) wr16(game::BOX_REQUEST + 6 + 2 * i, (uint16_t)WORDS[i]);
    }
    c->r[4] = c->r[14];
    c->r[5] = game::BOX_REQUEST;
    GCALL(c, game::F_0606E0E0, img(m, 0x0609D4A0u));
done:
    c->r[0] = c->r[12];
    c->r[15] += 4;
    pop_saves(c, st013::SAVES_0609D39A);
    RTS(c);
}

// 0609D4B6: the airborne attacks: held 0x0002 is action 60, else newly pressed 0x0001 action 178 and
// 0x0004 the kind's action 176; R0 = 1 when one was started. 0609D4C8: the shared call (R2 = routine).
SH2_BODY(stg_0609D4B6, st013::F_0609D4B6, st013::F_0609D4C8)
void stg_0609D4B6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st013::F_0609D4C8) return air_call(c, m);
    push_saves(c, st013::SAVES_0609D4B6);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::PRESSED));
    if (rd16(c->r[4] + act::HELD) & 0x0002u) {
        c->r[2] = game::F_0606AED8;
    } else if (rd16(c->r[15]) & 0x0001u) {
        c->r[2] = game::F_0606B100;
    } else if (rd16(c->r[15]) & 0x0004u) {
        c->r[2] = img(m, st013::F_0609C1C0);
    } else {
        c->r[0] = 0;
        c->r[15] += 4;
        pop_saves(c, st013::SAVES_0609D4B6);
        RTS(c);
    }
    air_call(c, m);
}

// 0609D562: the special move: on a changed 0x1000 the completed slot 16 (facing 0) or else slot 17
// (facing 1) fires the gauge move and is consumed; R0 = 1 then, whether the gauge sufficed or not.
SH2_BODY(stg_0609D562, st013::F_0609D562)
void stg_0609D562(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st013::SAVES_0609D562);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rd16(c->r[14] + act::CHANGED) & 0x1000u) {
        if (rd8(c->r[14] + SLOT16_DONE) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            GCALL(c, img(m, st013::F_0609C1E2), img(m, 0x0609D584u));
            wr8(c->r[14] + SLOT16_DONE, 0);
            c->r[13] = 1;
        } else if (rd8(c->r[14] + SLOT17_DONE) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            c->r[4] = c->r[14];
            GCALL(c, img(m, st013::F_0609C1E2), img(m, 0x0609D5A0u));
            wr8(c->r[14] + SLOT17_DONE, 0);
            c->r[13] = 1;
        }
    }
    c->r[0] = c->r[13];
    pop_saves(c, st013::SAVES_0609D562);
    RTS(c);
}
