// Character 1's motion mode 29, the move 221 paid with gauge: it watches the animation and makes 320-byte
// objects straight from the kernel's work-block table: at frame 2 a travelling object above the actor
// (then sound effect 32) and an attached object the actor keeps in +196, at frame 5 a second travelling
// object in front of it; the end of the animation is standing, or action 9 when the gauge is in debt.
// Frame: R14 to R8, PR and MACL, then a local halfword L = 8 x the stat byte +268 (the travelling
// objects' extra scale). Registers past the head: R14 = the actor, R13 = the object being set up,
// R8 = the record-count routine, R9 = 0xB0, R10 = the allocator, R11 = 0x140, R12 = 0x210.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st151/st151.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st151::SAVES_060999E0;

constexpr uint32_t STAT = 268;      // u8 the stat byte that enlarges the travelling objects
constexpr uint32_t SCALE_X = 166;   // s16 horizontal scale
constexpr uint32_t SCALE_Y = 168;   // s16 vertical scale
constexpr uint32_t ATTACHED = 196;  // u32 the attached object
constexpr uint32_t HEADING = 176;   // u16 a travelling object's direction

void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// A 320-byte run for `handler` (the count's and the allocator's return points r1, r2); R13 = the run.
bool allocate(sh2_ctx *c, uint32_t handler, uint32_t r1, uint32_t r2) {
    c->r[4] = c->r[11];
    GCALL_BOOL(c, c->r[8], r1);
    c->r[4] = c->r[9], c->r[5] = c->r[12], c->r[6] = c->r[0], c->r[7] = handler;
    GCALL_BOOL(c, c->r[10], r2);
    c->r[13] = c->r[0];
    return true;
}

// The first two block clears of the object R13 (return points r, r + 8); R4 = the object after them.
bool clear_two(sh2_ctx *c, uint32_t r) {
    c->r[4] = c->r[13];
    GCALL_BOOL(c, game::F_0606CCFC, r);
    c->r[4] = c->r[13] + 76;
    GCALL_BOOL(c, game::F_0606CD04, r + 8);
    c->r[4] = c->r[13];
    return true;
}
// The last three (R4 = the object; return points r, r + 8, r + 16).
bool clear_three(sh2_ctx *c, uint32_t r) {
    c->r[4] += 100;
    GCALL_BOOL(c, game::F_0606CD3A, r);
    c->r[4] = c->r[13] + 120;
    GCALL_BOOL(c, game::F_0606CD5C, r + 8);
    c->r[4] = c->r[13] + 196;
    GCALL_BOOL(c, game::F_0606CDB8, r + 16);
    return true;
}

// The travelling objects' fields from +174 on (R2 = the actor's +174, `heading`).
void travel_tail(sh2_ctx *c, uint32_t heading) {
    const uint32_t a = c->r[14], o = c->r[13];
    c->r[0] = act::DEPTH_BIAS;
    wr16(o + c->r[0], c->r[2] + 1u);
    wr16(o + act::SCALE, rd16(a + act::SCALE) + rd16(c->r[15]));
    wr16(o + act::MODE_TIMER, 0x0010);
    wr16(o + HEADING, heading);
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + obj::PARENT, a);
}

// From step 4d on: the frame-2 object's rest, its stat copy and the sound, then the attached object and
// frame 5.
void from_frame2_rest(sh2_ctx *c);
void attached(sh2_ctx *c);
void attached_rest(sh2_ctx *c);
void frame5(sh2_ctx *c);

void from_frame2_rest(sh2_ctx *c) {
    travel_tail(c, c->r[4] & 0xFFFFu);
    GCALL_ARGS(c, game::F_0606F434, 0x06099B1Eu, c->r[14], c->r[13]);
    GCALL_ARGS(c, k0::F_060082B4, 0x06099B24u, 0x20u);
    attached(c);
}

void attached(sh2_ctx *c) {
    if (!allocate(c, game::F_0607CBDA, 0x06099B28u, 0x06099B32u)) return;
    if (c->r[13] == 0) return frame5(c);
    if (!clear_two(c, 0x06099B3Eu)) return;
    attached_rest(c);
}

void attached_rest(sh2_ctx *c) {
    if (!clear_three(c, 0x06099B4Eu)) return;
    const uint32_t a = c->r[14], o = c->r[13];
    wr32(o + obj::PARENT, a);
    wr16(o + act::FRAME_TIMER, 0x0038);
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr16(o + act::SCALE, rd16(a + act::SCALE));
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
    wr32(a + ATTACHED, o);
    GCALL_ARGS(c, game::F_0606F434, 0x06099B90u, a, o);
    frame5(c);
}

void frame5(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    if (rd16(a + act::FRAME_TIMER) != 0 || rd8(a + act::FRAME) != 5) return leave(c);
    if (!allocate(c, game::F_0607D306, 0x06099BAEu, 0x06099BB8u)) return;
    if (c->r[13] == 0) return leave(c);
    if (!clear_two(c, 0x06099C08u)) return;
    if (!clear_three(c, 0x06099C18u)) return;
    const uint32_t o = c->r[13];
    wr16(o + obj::COLOUR, 0x1850);
    c->macl = (2u * rds8(a + act::FACING) - 1u) * rds16(a + SCALE_X);
    c->macl *= 0x2400u;
    wr32(o + act::X, rd32(a + act::X) - c->macl);
    c->macl = rds16(a + SCALE_Y) * 0x4000u;
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    wr8(o + act::FACING, rd8(a + act::FACING));
    c->r[2] = rds16(a + act::DEPTH_BIAS);
    travel_tail(c, 0x0100);
    c->r[4] = a;
    c->r[5] = o;
    c->r[15] += 4;
    pop_saves(c, S);
    GJUMP(c, game::F_0606F434);
}

}  // namespace

// 060999E0: mode 29, R4 = the actor.
SH2_ENTRY void st151_060999E0(sh2_ctx *c) {
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    wr16(c->r[15], rd8(a + STAT) * 8u);
    if (rds8(a + act::ANIM_END) == 1) {
        const bool debt = (int32_t)rds16(a + act::GAUGE) < 0;
        c->r[4] = a;
        c->r[15] += 4;
        pop_saves(c, S);
        GJUMP(c, debt ? game::F_0606C4EC : game::F_0606AA00);
    }
    c->r[8] = k0::F_060094F4, c->r[9] = 0xB0, c->r[10] = k0::F_06009478, c->r[11] = 0x140, c->r[12] = 0x210;
    if (rd16(a + act::FRAME_TIMER) != 0 || rd8(a + act::FRAME) != 2) return frame5(c);
    if (!allocate(c, game::F_0607D306, 0x06099A88u, 0x06099A92u)) return;
    if (c->r[13] == 0) return attached(c);
    if (!clear_two(c, 0x06099A9Eu)) return;
    if (!clear_three(c, 0x06099AAEu)) return;
    const uint32_t o = c->r[13];
    c->r[4] = 0;
    wr16(o + obj::COLOUR, 0x1850);
    wr32(o + act::X, rd32(a + act::X));
    c->macl = rds16(a + SCALE_Y) * 0x6A00u;
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    wr8(o + act::FACING, rd8(a + act::FACING));
    c->r[0] = act::DEPTH_BIAS;
    c->r[2] = rds16(a + act::DEPTH_BIAS);
    from_frame2_rest(c);
}
// 06099AF0: frame 2's travelling object past its facing (R0 = 174, R2 = the actor's +174, R4 = 0,
// R13 = the object, R14 = the actor, R8 to R12 and the frame as there).
SH2_ENTRY void st151_06099AF0(sh2_ctx *c) {
    from_frame2_rest(c);
}
// 06099B48: the attached object past its first two clears (R4 = R13 = the object, R14 = the actor, R8 to
// R12 and the frame as there).
SH2_ENTRY void st151_06099B48(sh2_ctx *c) {
    attached_rest(c);
}
