// Character kinds A and B: their set-ups, their action setters (eight of kind A, twenty-three of kind B)
// and kind B's motion mode 38. A setter
// resets the action fields, writes the action +86, the motion mode +263 and the crouch flag +272 and
// seeds the fields its mode reads; the paid specials first spend points of +246 and do nothing when
// the spend is refused.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

enum : uint8_t {
    W_NONE,
    W_LONG,
    W_HALF,
    W_BYTE,
    W_FLOOR,
    W_HEIGHT
};  // a constant, or +128 = +120, +152 = +128

// One field write of a setter, after the action fields (or, `early`, between +263 and +272).
struct field_write {
    uint8_t kind;
    uint16_t off;
    uint32_t value;
};

struct setter_row {
    uint32_t entry;   // canonical entry
    uint16_t cost;    // points spent first (0: not a paid special; COST_MAX: the maximum +248)
    bool zero_first;  // +212 = 0 before any call
    bool carry;       // the forward speed carried into +212
    bool clear;       // the velocities and accelerations cleared
    uint8_t action, mode, crouch;
    field_write early;  // written before +272
    field_write writes[5];
    bool facing;  // ends with a tail call of the facing routine
};

constexpr uint16_t COST_MAX = 0xFFFF;
constexpr field_write NONE{W_NONE, 0, 0};
constexpr field_write L(uint16_t off, uint32_t v) {
    return {W_LONG, off, v};
}

const setter_row SETTERS[] = {
    // kind A
    {vs::F_0607FFAA, 0, false, false, true, 23, 19, 0, NONE, {L(136, 0x40000), L(212, 0)}, false},
    {vs::F_0607FFDC,
     0,
     false,
     false,
     true,
     24,
     21,
     0,
     NONE,
     {L(136, 0xFFFD0000u), L(140, 0xFFFD0000u), L(152, 0x3000)},
     false},
    {vs::F_06080014, 0, false, true, true, 216, 26, 0, NONE, {L(136, 0), L(140, 0)}, false},
    {vs::F_0608004A, 0, false, true, true, 217, 26, 0, NONE, {L(136, 0), L(140, 0)}, false},
    {vs::F_06080080,
     0,
     false,
     false,
     true,
     218,
     27,
     0,
     NONE,
     {L(136, 0x60000), L(140, 0xFFFA0000u), L(148, 0xFFFFE000u), L(152, 0x3000)},
     false},
    {vs::F_060800F4, 32, false, true, true, 219, 28, 0, NONE, {L(136, 0), L(140, 0), L(148, 0)}, false},
    {vs::F_0608013C, 32, false, true, true, 219, 28, 0, NONE, {L(136, 0), L(140, 0), L(148, 1)}, false},
    {vs::F_06080186, COST_MAX, false, false, true, 220, 29, 0, NONE, {{W_HALF, 180, 0}}, false},
    // kind B
    {vs::F_060820A6, 0, false, false, true, 23, 19, 0, NONE, {L(136, 0x50000), L(212, 0)}, false},
    {vs::F_060820D8,
     0,
     false,
     false,
     true,
     24,
     21,
     0,
     NONE,
     {L(136, 0xFFFC0000u), L(140, 0xFFFD0000u), L(152, 0x4000)},
     false},
    {vs::F_06082112,
     0,
     false,
     true,
     true,
     161,
     21,
     0,
     NONE,
     {L(136, 0x28000), L(140, 0xFFFE0000u), L(152, 0x1400), {W_BYTE, 278, 0}},
     true},
    {vs::F_0608215A, 0, false, true, true, 169, 20, 1, NONE, {L(136, 0x40000)}, true},
    {vs::F_06082192, 0, false, false, true, 184, 2, 0, {W_FLOOR, 128, 0}, {L(212, 0)}, false},
    {vs::F_06082208, 0, false, true, true, 216, 2, 0, NONE, {}, true},
    {vs::F_0608223A, 0, false, true, true, 217, 26, 0, NONE, {}, true},
    {vs::F_0608226C, 0, false, true, true, 218, 27, 0, NONE, {}, false},
    {vs::F_0608229A,
     0,
     false,
     true,
     true,
     226,
     28,
     0,
     NONE,
     {L(136, 0x50000), L(140, 0xFFFB0000u), L(148, 0xFFFFC000u), L(152, 0x4000)},
     false},
    {vs::F_060822E0,
     0,
     false,
     true,
     true,
     227,
     28,
     0,
     NONE,
     {L(136, 0x80000), L(140, 0xFFF80000u), L(148, 0xFFFFC000u), L(152, 0x3800)},
     false},
    {vs::F_0608235C,
     0,
     false,
     false,
     true,
     220,
     29,
     0,
     NONE,
     {L(136, 0x30000), L(140, 0x60000), L(212, 0)},
     false},
    {vs::F_06082394,
     0,
     false,
     false,
     true,
     222,
     29,
     0,
     NONE,
     {L(136, 0x60000), L(140, 0x60000), L(148, 1), {W_HEIGHT, 152, 0}, L(212, 0)},
     false},
    {vs::F_060823D8, 0, false, false, false, 224, 5, 0, NONE, {}, false},
    {vs::F_060823FA, 0, false, false, false, 225, 5, 0, NONE, {}, false},
    {vs::F_0608241C, 0, true, false, true, 234, 30, 0, NONE, {L(136, 0x28000)}, false},
    {vs::F_06082452, 0, true, false, true, 234, 30, 0, NONE, {L(136, 0x48000)}, false},
    {vs::F_060824B0,
     0,
     true,
     false,
     true,
     237,
     31,
     0,
     NONE,
     {L(136, 0x10000), L(140, 0xFFFA0000u), L(152, 0x4000)},
     false},
    {vs::F_060824F2, 256, false, false, true, 232, 32, 0, L(156, 0x800000), {L(212, 0)}, false},
    {vs::F_06082532, 96, false, false, true, 228, 33, 0, NONE, {L(212, 0)}, false},
    {vs::F_0608256C, 32, false, false, true, 228, 34, 0, NONE, {L(212, 0)}, false},
    {vs::F_060825A6, 64, false, false, true, 229, 35, 0, NONE, {L(212, 0)}, false},
    {vs::F_0608260C, 192, false, false, true, 230, 36, 0, NONE, {L(212, 0)}, false},
    {vs::F_06082646, 0, false, false, true, 54, 38, 0, NONE, {L(212, 0)}, false},
};

void field(uint32_t a, const field_write &w) {
    switch (w.kind) {
    case W_LONG: wr32(a + w.off, w.value); break;
    case W_HALF: wr16(a + w.off, w.value); break;
    case W_BYTE: wr8(a + w.off, w.value); break;
    case W_FLOOR: wr32(a + w.off, rd32(a + obj::FLOOR)); break;
    case W_HEIGHT: wr32(a + w.off, rd32(a + obj::HEIGHT)); break;
    default: break;
    }
}

// The setter of row `s` from its head; `pushed` saves are already on the stack (06082452's chain).
// Return points lie at fixed distances from the setter's entry.
void setter(sh2_ctx *c, const sh2_reloc *m, const setter_row &s, int pushed) {
    push_saves(c, vs::SAVES_060820A6, pushed);
    c->r[14] = c->r[4];
    if (s.zero_first) wr32(c->r[14] + 212, c->r[3]);
    if (s.cost) {
        c->r[5] = s.cost == COST_MAX ? rds16(c->r[14] + 248) : s.cost;
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606E520), img(m, s.entry + 0x0Au));
        if (c->r[0] & 0xFFu) {
            pop_saves(c, vs::SAVES_060820A6);
            RTS(c);
        }
    }
    if (s.carry) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D726), img(m, s.entry + 0x0Eu));
    }
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, s.entry + 0x12u));
    if (s.clear) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D70A), img(m, s.entry + 0x16u));
    }
    const uint32_t a = c->r[14];
    wr8(a + obj::ANIMATION, s.action);
    wr8(a + obj::STEP, s.mode);
    field(a, s.early);
    wr8(a + 272, s.crouch);
    for (const field_write &w : s.writes) field(a, w);
    c->r[4] = c->r[14];
    pop_saves(c, vs::SAVES_060820A6);
    if (s.facing) GJUMP(c, img(m, vs::F_0606D766));
    RTS(c);
}

const setter_row &row_of(uint32_t entry) {
    for (const setter_row &s : SETTERS)
        if (s.entry == entry) return s;
    return SETTERS[0];
}

const uint32_t FAST_234 = vs::F_06082452;  // the row of the push chain's setter

}  // namespace

// 0607FF9C (canonical): kind A's set-up of actor R4, a leaf: +208 = its parameter record, +164 = 1.0.
SH2_BODY(eng_0607FF9C, vs::F_0607FF9C)
void eng_0607FF9C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[3] = img(m, vs::KIND_A_PARAMS);
    wr32(c->r[4] + act::PARAMS, c->r[3]);
    c->r[2] = 0x100;
    wr16(c->r[4] + act::SCALE, c->r[2]);
    RTS(c);
}

// Kind A's action setters (canonical), one per entry of the table above.
SH2_BODY(eng_0607FFAA, vs::F_0607FFAA, vs::F_0607FFDC, vs::F_06080014, vs::F_0608004A, vs::F_06080080,
         vs::F_060800F4, vs::F_0608013C, vs::F_06080186)
void eng_0607FFAA(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    setter(c, m, row_of(entry), 0);
}

// 06082098 (canonical): kind B's set-up of actor R4, a leaf: +208 = its parameter record, +164 = 1.0.
SH2_BODY(eng_06082098, vs::F_06082098)
void eng_06082098(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[3] = img(m, vs::KIND_B_PARAMS);
    wr32(c->r[4] + act::PARAMS, c->r[3]);
    c->r[2] = 0x100;
    wr16(c->r[4] + act::SCALE, c->r[2]);
    RTS(c);
}

// Kind B's action setters (canonical), one per entry of the table above; R3 = 0 for the +212 clear of
// the three that clear it first.
SH2_BODY(eng_060820A6, vs::F_060820A6, vs::F_060820D8, vs::F_06082112, vs::F_0608215A, vs::F_06082192,
         vs::F_06082208, vs::F_0608223A, vs::F_0608226C, vs::F_0608229A, vs::F_060822E0, vs::F_0608235C,
         vs::F_06082394, vs::F_060823D8, vs::F_060823FA, vs::F_0608241C, vs::F_060824B0, vs::F_060824F2,
         vs::F_06082532, vs::F_0608256C, vs::F_060825A6, vs::F_0608260C, vs::F_06082646)
void eng_060820A6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const setter_row &s = row_of(entry);
    if (s.zero_first) c->r[3] = 0;
    setter(c, m, s, 0);
}

// 06082452 (canonical): three entries: 06082452 sets R3 = 0 and R0 = 212, 06082456 pushes R14 and
// 06082458 pushes PR; the store of R3 at R4 + R0 follows the pushes.
SH2_BODY(eng_06082452, vs::F_06082452, vs::F_06082456, vs::F_06082458)
void eng_06082452(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    int pushed = 0;
    if (entry == vs::F_06082452) {
        c->r[3] = 0;
        c->r[0] = 212;
    } else if (entry == vs::F_06082458) {
        pushed = 1;
    }
    push_saves(c, vs::SAVES_060820A6, pushed);
    wr32(c->r[4] + c->r[0], c->r[3]);
    setter_row s = row_of(FAST_234);
    s.zero_first = false;
    setter(c, m, s, 2);
}

// 06082672 (canonical): motion mode 38 of actor R4: the countdown +156; at 0 or below the actor stands
// and the special chosen by +180 (0 to 4) starts again as a tail call.
SH2_BODY(eng_06082672, vs::F_06082672)
void eng_06082672(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_060820A6);
    c->r[14] = c->r[4];
    wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) - 1);
    if ((int32_t)rd32(c->r[14] + act::MOTION_WORD) > 0) {
        pop_saves(c, vs::SAVES_060820A6);
        RTS(c);
    }
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606BAF8), img(m, 0x06082688u));
    uint32_t next = 0;
    switch ((int16_t)rd16(c->r[14] + act::MODE_TIMER)) {
    case 0: next = img(m, vs::F_0608256C); break;
    case 1: next = img(m, vs::F_060825A6); break;
    case 2: next = img(m, vs::F_06082532); break;
    case 3: next = img(m, vs::F_0608260C); break;
    case 4: next = img(m, vs::F_060824F2); break;
    default: break;
    }
    c->r[4] = c->r[14];
    pop_saves(c, vs::SAVES_060820A6);
    if (next) GJUMP(c, next);
    RTS(c);
}
