// The second stage character's air button choice and its two special-command choices, R4 = the actor,
// R0 = 1 when an action was started: the drop on button 1 (not while dropping), the high or long jump
// on button 4; the served command slot's facing, its setter and its completed byte cleared (R13 = 0,
// R12 = 1). Its ground button choice shares the first character's table code. The return points of
// the calls are chosen inside each routine; the locals' words are kept but not written.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st211/st211.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_byte(unsigned slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// A slot of 10 to 13: its facing and the setters of buttons 1 and 4.
struct slot {
    unsigned n;
    uint8_t facing;
    uint32_t b1, b4;
};
constexpr slot SLOTS[] = {{10, 0, st211::F_0609988A, st211::F_060998D0},
                          {11, 1, st211::F_0609988A, st211::F_060998D0},
                          {12, 0, st211::F_06099916, st211::F_06099948},
                          {13, 1, st211::F_06099916, st211::F_06099948}};

// The first completed slot of `from` (n slots) for the button (b1 or b4): its facing, its setter, its
// byte cleared; false when none is completed or a callee ended elsewhere (`ended`).
bool serve_first(sh2_ctx *c, const slot *from, int n, bool b1, uint32_t ret, bool &ended) {
    ended = false;
    for (int k = 0; k < n; ++k) {
        const slot &s = from[k];
        if (rd8(c->r[14] + done_byte(s.n)) != 1) continue;
        wr8(c->r[14] + act::FACING, s.facing);
        c->r[4] = c->r[14];
        ended = true;
        GCALL_BOOL(c, b1 ? s.b1 : s.b4, ret + 8 * k);
        ended = false;
        wr8(c->r[14] + done_byte(s.n), c->r[13]);
        return true;
    }
    return false;
}

}  // namespace

// 0609A002: the air button choice (PR pushed; R4 = the actor throughout).
SH2_ENTRY void st211_0609A002(sh2_ctx *c) {
    push(c, c->pr);
    const uint32_t held = rd16(c->r[4] + act::HELD), pressed = rd16(c->r[4] + act::PRESSED);
    uint32_t fn = 0, ret = 0;
    if (rd8(c->r[4] + act::ACTION) != 178 && (pressed & 1))
        fn = st211::F_06099840, ret = 0x0609A026u;
    else if (pressed & 4)
        fn = held & 0x20 ? st211::F_060997DA : st211::F_060997A4,
        ret = held & 0x20 ? 0x0609A03Cu : 0x0609A048u;
    c->r[0] = 0;
    if (fn != 0) {
        GCALL(c, fn, ret);
        c->r[0] = 1;
    }
    c->pr = pop(c);
    RTS(c);
}

// 0609A058: the special-command choice: slot 1 whatever the buttons, slot 8's appearance by button 4, 1
// or 2, then slots 10 to 13 by button 1, else by button 4. Frame R14, R13, R12, R11, R9, PR and four
// longwords of locals.
SH2_ENTRY void st211_0609A058(sh2_ctx *c) {
    push_saves(c, st211::SAVES_0609A058);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    uint32_t result = 0;
    if (rd8(c->r[14] + done_byte(1)) == 1) {
        GCALL_ARGS(c, game::F_0606C55E, 0x0609A088u, c->r[14]);
        wr8(c->r[14] + done_byte(1), c->r[13]);
        result = c->r[12];
    } else {
        const uint32_t w = rd16(c->r[14] + act::CHANGED);
        uint32_t appear = 0, ret = 0;
        if (rd8(c->r[14] + done_byte(8)) == 1) {
            if (w & 4)
                appear = st211::F_06099A08, ret = 0x0609A0C4u;
            else if (w & 1)
                appear = st211::F_06099A44, ret = 0x0609A0D4u;
            else if (w & 2)
                appear = st211::F_06099A7C, ret = 0x0609A0E4u;
        }
        if (appear != 0) {
            GCALL_ARGS(c, appear, ret, c->r[14]);
            wr8(c->r[14] + done_byte(8), c->r[13]);
            result = c->r[12];
        } else {
            bool ended = false;
            if (((w & 1) && serve_first(c, SLOTS, 4, true, 0x0609A130u, ended)) ||
                (!ended && (w & 4) && serve_first(c, SLOTS, 4, false, 0x0609A190u, ended)))
                result = c->r[12];
            if (ended) return;
        }
    }
    c->r[0] = result;
    c->r[15] += 16;
    pop_saves(c, st211::SAVES_0609A058);
    RTS(c);
}

// 0609A1F4: the short special-command choice: slots 12 and 13 only, by button 1, else by button 4.
// Frame R14, R13, R12, PR and a longword of locals.
SH2_ENTRY void st211_0609A1F4(sh2_ctx *c) {
    push_saves(c, st211::SAVES_0609B84C);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    const uint32_t w = rd16(c->r[14] + act::CHANGED);
    bool ended = false;
    c->r[0] = 0;
    if (((w & 1) && serve_first(c, SLOTS + 2, 2, true, 0x0609A230u, ended)) ||
        (!ended && (w & 4) && serve_first(c, SLOTS + 2, 2, false, 0x0609A260u, ended)))
        c->r[0] = c->r[12];
    if (ended) return;
    c->r[15] += 4;
    pop_saves(c, st211::SAVES_0609B84C);
    RTS(c);
}
