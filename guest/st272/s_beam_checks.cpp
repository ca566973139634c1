// The beam-charging fighter's button check (a newly pressed button by the held direction becomes a
// ground attack), and the entry before its airborne check (the check itself is the held check of
// ST013.BIN's second kind): the R14 of the routine before it popped, then on into the check.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_unit.h"

// 060A1E6E: the button check of actor R4. By the held direction d = held & 0x00F0 (kept in a halfword
// local) and the newly pressed 0x0001, else 0x0004: with d = 0 actions 162 and 160, with d = 0x0080 or
// 0x0040 action 162 and the kind's own ground attack 161 with one attack box, with d = 0x0020 actions
// 170 and 160, with any other d holding 0x0020 action 170 and the own attack without the box; nothing
// otherwise. R0 = 1 when an action started, else 0. R14 and R13 are pushed first and 060A1E7A is reached
// with R14 = the actor, R0 = 418, R4 = 4, R5 = 1; the rest of the frame (PR, then the local's longword)
// and the calls' return points are the routine's own: no caller sees them.
SH2_ENTRY void st272_060A1E6E(sh2_ctx *c) {
    push_saves(c, st272::SAVES_060A1E6E);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[4] = 4;
    c->r[5] = 1;
    c->r[0] = act::HELD;
    wr16(c->r[15], rd16(c->r[14] + c->r[0]) & 0x00F0u);
    c->r[13] = 0;
    {
        const uint32_t d = rd16(c->r[15]), n = rd16(c->r[14] + act::PRESSED);
        const bool b1 = (n & c->r[5]) != 0, b4 = (n & c->r[4]) != 0;
        uint32_t routine = 0, ret;
        bool box = false;
        if (d == 0) {
            routine = b1 ? game::F_0606AF70 : b4 ? game::F_0606AF0C : 0;
        } else if (d == 0x80 || d == 0x40) {
            routine = b1 ? game::F_0606AF70 : b4 ? st272::F_060A0C62 : 0;
            box = !b1 && b4;
        } else if (d == 0x20) {
            routine = b1 ? game::F_0606B058 : b4 ? game::F_0606AF0C : 0;
        } else if (d & 0x20) {
            routine = b1 ? game::F_0606B058 : b4 ? st272::F_060A0C62 : 0;
        }
        if (routine == 0) goto done;
        c->r[13] = 1;
        c->r[4] = c->r[14];
        if (box) goto own_with_box;
        ret = routine == game::F_0606AF70   ? 0x060A1EA4u
              : routine == game::F_0606AF0C ? 0x060A1EB6u
              : routine == game::F_0606B058 ? 0x060A1EE8u
                                            : 0x060A1F7Eu;
        GCALL(c, routine, ret);
        goto done;
    }
own_with_box:
    GCALL(c, st272::F_060A0C62, 0x060A1F06u);
    {
        static const int16_t WORDS[9] = {8, -32, 0, 32, 8, 8, 32, 0, 0};
        wr8(game::BOX_REQUEST + 4, 184);
        wr8(game::BOX_REQUEST + 5, 26);
        for (uint32_t i = 0; i < 9; ++i) wr16(game::BOX_REQUEST + 6 + 2 * i, (uint16_t)WORDS[i]);
    }
    c->r[4] = c->r[14];
    c->r[5] = game::BOX_REQUEST;
    GCALL(c, game::F_0606E0E0, 0x060A1F44u);
done:
    c->r[0] = c->r[13];
    c->r[15] += 4;
    pop_saves(c, st272::SAVES_060A1E6E);
    RTS(c);
}

// 060A1F88: pops R14 and runs on into the airborne check at 060A1F8A (R4 = the actor), which pushes PR
// where R14 was.
SH2_ENTRY void st272_060A1F88(sh2_ctx *c) {
    c->r[14] = pop(c);
    GJUMP(c, st272::F_060A1F8A);
}
