// Character kind C's set-up and the action setters of kinds C and D (the same fifteen actions with the
// same values at each kind's own entries): each restarts the action fields and clears the motion
// longwords through GAME.BIN, then writes the action, the motion mode and the starting speeds. Two of
// them first spend gauge points and do nothing without them.
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/st061/st061.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t K = STAGE_KEEP;
enum setter_kind : uint8_t { PLAIN, CARRY, GAUGE };
struct kind_c_setter {
    stage_leaper_setter k;
    setter_kind how;
    uint32_t charge;         // +156, K = not written
    bool clears_mode_timer;  // s16 +180 = 0
};

// {entry, carry, action, mode, vx, vh, ax, ah, clears_carry, on_floor, clears_air, faces}
const kind_c_setter SET_0609BF62{
    {0x0609BF62u, false, 0x17, 0x13, 0x40000u, K, K, K, true, false, false, false}, PLAIN, K, false};
const kind_c_setter SET_0609BF94{
    {0x0609BF94u, false, 0x18, 0x15, 0xFFFC0000u, 0xFFFC8000u, K, 0x4000u, false, false, false, false},
    PLAIN,
    K,
    false};
const kind_c_setter SET_0609BFCE{
    {0x0609BFCEu, true, 0xA1, 0x15, 0x30000u, 0xFFFE0000u, K, 0x1400u, false, false, true, true},
    CARRY,
    K,
    false};
const kind_c_setter SET_0609C016{
    {0x0609C016u, true, 0xA9, 0x14, 0x60000u, K, K, K, false, false, false, true}, CARRY, K, false};
const kind_c_setter SET_0609C04E{
    {0x0609C04Eu, false, 0xB8, 2, K, K, K, K, true, true, false, false}, PLAIN, K, false};
const kind_c_setter SET_0609C0C4{
    {0x0609C0C4u, false, 0xBA, 0x1A, 0xA0000u, K, K, K, true, true, false, false}, PLAIN, K, false};
const kind_c_setter SET_0609C0FE{
    {0x0609C0FEu, true, 0xD8, 0x1B, 0x40000u, 0xFFFB0000u, 0xFFFFC000u, 0x4000u, false, false, false, false},
    CARRY,
    K,
    false};
const kind_c_setter SET_0609C144{
    {0x0609C144u, true, 0xD9, 0x1B, 0x80000u, 0xFFF80000u, 0xFFFFC000u, 0x3800u, false, false, false, false},
    CARRY,
    K,
    false};
const kind_c_setter SET_0609C18A{
    {0x0609C18Au, false, 0xDA, 0x1C, 0x40000u, 0xFFFC0000u, 0xFFFFF000u, 0x4000u, true, false, false, false},
    PLAIN,
    K,
    true};
const kind_c_setter SET_0609C1D2{
    {0x0609C1D2u, true, 0xE2, 0x1D, 0xE0000u, K, K, K, false, false, false, false}, CARRY, K, false};
const kind_c_setter SET_0609C248{
    {0x0609C248u, true, 0xE3, 0x1E, 0xA0000u, K, K, K, false, false, false, false}, CARRY, K, false};
const kind_c_setter SET_0609C27C{
    {0x0609C27Cu, false, 0xDE, 0x1F, 0x60000u, 0xFFFD0000u, K, 0x3000u, false, false, false, false},
    PLAIN,
    K,
    false};
const kind_c_setter SET_0609C2B6{
    {0x0609C2B6u, false, 0xDF, 0x1F, 0xC0000u, 0xFFFD0000u, K, 0x3000u, false, false, false, false},
    PLAIN,
    K,
    false};
const kind_c_setter SET_0609C2F0{
    {0x0609C2F0u, false, 0xE0, 0x20, K, K, K, K, false, false, false, false}, GAUGE, 0x800000u, false};
const kind_c_setter SET_0609C32C{
    {0x0609C32Cu, false, 0xE1, 0x21, K, K, K, K, false, false, false, false}, GAUGE, 0x400000u, false};

// The stores and the exit (R14 = the actor, its frame on the stack).
void setter_tail(sh2_ctx *c, const kind_c_setter &s) {
    const uint32_t a = c->r[14];
    stage_setter_fields(a, s.k, s.k.action, s.k.vx);
    if (s.charge != K) wr32(a + act::MOTION_WORD, s.charge);
    if (s.clears_mode_timer) wr16(a + act::MODE_TIMER, 0);
    c->r[4] = a;
    pop_saves(c, st061::SAVES_0609BF62);
    if (s.k.faces) GJUMP(c, game::F_0606C66E);
    RTS(c);
}

enum start { HEAD, AFTER_PUSH, AFTER_RESTART };

// A setter from `from`; return points count from its entry `e` (kind C's row entry unless given).
void setter(sh2_ctx *c, const kind_c_setter &s, start from, uint32_t e = 0) {
    if (e == 0) e = s.k.entry;
    if (from == AFTER_RESTART) goto clear;
    if (from == HEAD) push_saves(c, st061::SAVES_0609BF62);
    c->r[14] = c->r[4];
    if (s.how == GAUGE) {
        c->r[5] = 0x100;
        GCALL(c, game::F_0606D428, e + 0x0Cu);
        if ((c->r[0] & 0xFFu) != 0) {
            pop_saves(c, st061::SAVES_0609BF62);
            RTS(c);
            return;
        }
    }
    if (s.how == CARRY) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C62E, e + 0x0Au);
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, e + 0x12u);
clear:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, e + 0x1Au);
    setter_tail(c, s);
}

}  // namespace

// 0609BF54: the set-up of one kind (case 346), the code other stages hold.
SH2_SAME(0x0609BF54, st061_0609BF54)

// 0609BF62: action 23 (motion mode 19), the slide back.
SH2_ENTRY void st061_0609BF62(sh2_ctx *c) {
    setter(c, SET_0609BF62, HEAD);
}
// 0609BF94: action 24, the hop back.
SH2_ENTRY void st061_0609BF94(sh2_ctx *c) {
    setter(c, SET_0609BF94, HEAD);
}
// 0609BFCE: action 161, the rising attack, facing from the held directions.
SH2_ENTRY void st061_0609BFCE(sh2_ctx *c) {
    setter(c, SET_0609BFCE, HEAD);
}
// 0609BFF4: its stores after the action's (R0 = 263, R2 = the height speed, R4 = 0).
SH2_ENTRY void st061_0609BFF4(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr8(a + c->r[0], 0x15);
    wr8(a + act::CROUCH, c->r[4]);
    wr32(a + act::VX, 0x30000u);
    wr32(a + act::VHEIGHT, c->r[2]);
    wr32(a + act::AHEIGHT, 0x1400u);
    wr8(a + act::AIR_JUMPS, c->r[4]);
    c->r[4] = a;
    pop_saves(c, st061::SAVES_0609BF62);
    GJUMP(c, game::F_0606C66E);
}
// 0609C016: action 169, the dash attack.
SH2_ENTRY void st061_0609C016(sh2_ctx *c) {
    setter(c, SET_0609C016, HEAD);
}
// 0609C04E: action 184 on the floor.
SH2_ENTRY void st061_0609C04E(sh2_ctx *c) {
    setter(c, SET_0609C04E, HEAD);
}
// 0609C058: its clearing and stores after the animation restart.
SH2_ENTRY void st061_0609C058(sh2_ctx *c) {
    setter(c, SET_0609C04E, AFTER_RESTART);
}
// 0609C0C4: action 186 on the floor (motion mode 26).
SH2_ENTRY void st061_0609C0C4(sh2_ctx *c) {
    setter(c, SET_0609C0C4, HEAD);
}
// 0609C0FE, 0609C144: actions 216 and 217, the leaps (motion mode 27).
SH2_ENTRY void st061_0609C0FE(sh2_ctx *c) {
    setter(c, SET_0609C0FE, HEAD);
}
SH2_ENTRY void st061_0609C144(sh2_ctx *c) {
    setter(c, SET_0609C144, HEAD);
}
// 0609C18A: action 218 (motion mode 28), its follow-up request cleared.
SH2_ENTRY void st061_0609C18A(sh2_ctx *c) {
    setter(c, SET_0609C18A, HEAD);
}
// 0609C1D2: action 226 (motion mode 29).
SH2_ENTRY void st061_0609C1D2(sh2_ctx *c) {
    setter(c, SET_0609C1D2, HEAD);
}
// 0609C248: action 227 (motion mode 30); 0609C24C is the same past the pushes.
SH2_ENTRY void st061_0609C248(sh2_ctx *c) {
    setter(c, SET_0609C248, HEAD);
}
SH2_ENTRY void st061_0609C24C(sh2_ctx *c) {
    setter(c, SET_0609C248, AFTER_PUSH);
}
// 0609C27C, 0609C2B6: actions 222 and 223 (motion mode 31), the short and the long jump.
SH2_ENTRY void st061_0609C27C(sh2_ctx *c) {
    setter(c, SET_0609C27C, HEAD);
}
SH2_ENTRY void st061_0609C2B6(sh2_ctx *c) {
    setter(c, SET_0609C2B6, HEAD);
}
// 0609C2F0, 0609C32C: the charged beam (mode 32) and the charged shot (mode 33) for 256 gauge points.
SH2_ENTRY void st061_0609C2F0(sh2_ctx *c) {
    setter(c, SET_0609C2F0, HEAD);
}
SH2_ENTRY void st061_0609C32C(sh2_ctx *c) {
    setter(c, SET_0609C32C, HEAD);
}

// Kind D's action starters: kind C's rows.
SH2_ENTRY void st061_0609E3B6(sh2_ctx *c) {
    setter(c, SET_0609BF62, HEAD, 0x0609E3B6u);
}
SH2_ENTRY void st061_0609E3E8(sh2_ctx *c) {
    setter(c, SET_0609BF94, HEAD, 0x0609E3E8u);
}
SH2_ENTRY void st061_0609E422(sh2_ctx *c) {
    setter(c, SET_0609BFCE, HEAD, 0x0609E422u);
}
SH2_ENTRY void st061_0609E46A(sh2_ctx *c) {
    setter(c, SET_0609C016, HEAD, 0x0609E46Au);
}
SH2_ENTRY void st061_0609E4A2(sh2_ctx *c) {
    setter(c, SET_0609C04E, HEAD, 0x0609E4A2u);
}
SH2_ENTRY void st061_0609E518(sh2_ctx *c) {
    setter(c, SET_0609C0C4, HEAD, 0x0609E518u);
}
SH2_ENTRY void st061_0609E552(sh2_ctx *c) {
    setter(c, SET_0609C0FE, HEAD, 0x0609E552u);
}
SH2_ENTRY void st061_0609E598(sh2_ctx *c) {
    setter(c, SET_0609C144, HEAD, 0x0609E598u);
}
SH2_ENTRY void st061_0609E5DE(sh2_ctx *c) {
    setter(c, SET_0609C18A, HEAD, 0x0609E5DEu);
}
SH2_ENTRY void st061_0609E626(sh2_ctx *c) {
    setter(c, SET_0609C1D2, HEAD, 0x0609E626u);
}
SH2_ENTRY void st061_0609E69C(sh2_ctx *c) {
    setter(c, SET_0609C248, HEAD, 0x0609E69Cu);
}
SH2_ENTRY void st061_0609E6D0(sh2_ctx *c) {
    setter(c, SET_0609C27C, HEAD, 0x0609E6D0u);
}
SH2_ENTRY void st061_0609E70A(sh2_ctx *c) {
    setter(c, SET_0609C2B6, HEAD, 0x0609E70Au);
}
SH2_ENTRY void st061_0609E744(sh2_ctx *c) {
    setter(c, SET_0609C2F0, HEAD, 0x0609E744u);
}
SH2_ENTRY void st061_0609E780(sh2_ctx *c) {
    setter(c, SET_0609C32C, HEAD, 0x0609E780u);
}
