// The pass loop of the actor routine: the tempo step's passes per call, the pass body (the animation
// timer, the speed decay, the frame's check flags, the kind's block from the kind table), the pass end
// (the contact reset, the facing mirror, the frame movement, the pass counter) and every entry from its
// own address. The routine's set-up is a stand-in; the display step is the routine's own, its callees
// stubbed.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/module.h"
#include "guest/st103/st103.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t B = st103::BLOCKS, EMPTY = st103::F_060A93BC, OTHER = 0x060C7000u;
constexpr uint32_t TIMER = game::F_0606D66E, DECAY = game::F_0606CF74, LOAD = game::F_0606D6DE;
constexpr uint32_t COMMON = game::F_0606943C;
constexpr uint32_t LOAD_RET = 0x0609936Au;
constexpr uint32_t HOLD_SKIP = 0x06098DF2u, CONTACT = 0x06099380u, MOVE = 0x060993B8u;  // entries

struct callee {
    uint32_t addr, pr;
    bool operator==(const callee &) const = default;
};
std::ostream &operator<<(std::ostream &o, const callee &c) {
    return o << gt_hex(c.addr) << "@" << gt_hex(c.pr);
}
// The display step's calls: the boxes, the placement and the drawer the exit jumps to (PR popped).
const std::vector<callee> display_calls = {
    {game::F_0606D782, 0x060993F4u}, {game::F_0606D2BC, 0x06099428u}, {k0::F_0600F0A8, SH2_SENTINEL_PR}};

struct rig {
    guest_fixture f{&st103_module};
    uint8_t checks_seen = 0xEE;  // byte +273 as the first kind routine found it
    rig() {
        f.fill(A, A + 320, 0);
        f.put16(A + act::FRAME_TIMER, 3);  // no frame's first tick unless a row says so
        for (uint32_t r :
             {TIMER, DECAY, LOAD, COMMON, EMPTY, OTHER, game::F_0608077A, game::F_0608A170, game::F_06090812,
              st103::F_060A5592, st103::F_060A9138, game::F_0609075A, st103::F_060A5534, B + 1060})
            f.stub(r);
        f.stub(game::F_0608A0FE, [this](sh2_ctx &) { checks_seen = (uint8_t)f.get8(A + act::CHECKS); });
        // The display step (the routine's own code past the loop) reaches the box, placement and draw
        // routines; the draw exit pops the routine's frame and jumps to the drawer.
        for (uint32_t r : {game::F_0606D782, game::F_0606D2BC, k0::F_0600F0A8}) f.stub(r);
        f.c.r[8] = k0::STORY_EVENT, f.c.r[9] = 32, f.c.r[10] = 0, f.c.r[11] = 1;
        f.c.r[12] = 0xFFFFFFFFu, f.c.r[13] = 0, f.c.r[14] = A;
        f.put8(k0::STORY_EVENT, 8);  // one pass per 32 of the accumulator
        f.put16(A + act::SUBSTEP, 32);
    }
    // The routine's nine saves below R15, as its set-up pushed them.
    void frame() {
        f.c.r[15] -= 36;
        f.put32(f.c.r[15], 0);
        f.put32(f.c.r[15] + 4, f.c.pr);
        for (int r = 8; r <= 14; ++r) f.put32(f.c.r[15] + 8 + 4 * (r - 8), f.c.r[r]);
    }
    void run(uint32_t entry) {
        frame();
        f.may_change = 1u << 10;
        f.run_raw(entry);
        EXPECT_EQ(gt_hex(f.c.next), gt_hex(SH2_SENTINEL_PR)) << "leaves through the display step";
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
    std::vector<callee> callees() const {
        std::vector<callee> v;
        for (const call_rec &c : f.calls) v.push_back({c.addr, c.pr});
        return v;
    }
    int passes() const {
        int n = 0;
        for (const call_rec &c : f.calls) n += c.addr == LOAD;
        return n;
    }
    // The display step's first call, the boxes of the frame.
    const call_rec &display() const {
        for (const call_rec &c : f.calls)
            if (c.addr == game::F_0606D782) return c;
        return f.calls.back();
    }
};

// Passes per call: the threshold from the speed byte (or 32 while a scene runs) against the signed
// accumulator, each pass paying 32. Entered at the frame movement, whose pass close runs first.
TEST(St103ActorLoop, TempoPassesPerCall) {
    struct row {
        const char *name;
        uint8_t event, speed;
        uint16_t acc;
        int passes;
        uint16_t acc_after;
        uint32_t threshold;
    };
    const row rows[] = {
        {"a scene: 32 whatever the speed", 8, 255, 0, 1, 0, 32},
        {"speed 255: 157, five passes from 0", 0, 255, 0, 5, 3, 157},
        {"speed 255 from 31: four passes", 0, 255, 31, 4, 2, 157},
        {"speed 68: 64, two passes", 0, 68, 0, 2, 0, 64},
        {"speed 1: 30, the remainder drops", 0, 1, 0, 1, 2, 30},
        {"at the threshold: no pass, only paid", 0, 0, 40, 0, 10, 30},
        {"a negative accumulator is below", 8, 0, 0xFFFF, 2, 31, 32},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put8(A + act::SPEED, w.speed);
        r.f.put16(A + act::SUBSTEP, w.acc);
        r.f.put8(A + act::KIND, 84);
        r.f.c.r[2] = 0;
        r.run(MOVE);
        EXPECT_EQ(r.passes(), w.passes);
        EXPECT_EQ(r.f.get16(A + act::SUBSTEP), w.acc_after);
        EXPECT_EQ(r.f.get16(A + act::TICKS), (uint32_t)w.passes + 1);
        const call_rec &d = r.display();
        ASSERT_EQ(gt_hex(d.addr), gt_hex(game::F_0606D782));
        EXPECT_EQ(d.r[10], (uint32_t)w.passes) << "R10 counts the passes";
        EXPECT_EQ(gt_hex(d.r[3]), gt_hex(game::F_0606D782));
        EXPECT_EQ(gt_hex(d.r[4]), gt_hex(A)) << "the display step hands the actor on";
        EXPECT_EQ(d.r[2], w.threshold);
        EXPECT_EQ(d.r[0], 184u);
        EXPECT_EQ(gt_hex(d.r[5]), gt_hex(A + act::POS));
        EXPECT_EQ(gt_hex(d.r[6]), gt_hex(A + act::ANIM));
        EXPECT_EQ(gt_hex(d.r[7]), gt_hex(A + act::BOXES));
    }
}

// One pass body by kind, hold word and input delay: the calls and their return points, the check flags
// the kind's check routine sees and byte +273 after the pass.
TEST(St103ActorLoop, PassBodyByKind) {
    struct row {
        const char *name;
        uint8_t kind;
        int16_t block;  // the kind table's entry of the kind
        uint16_t hold, delay;
        std::vector<callee> calls;
        uint8_t seen, checks_after;
    };
    const std::vector<callee> head = {{TIMER, 0x06098DFE}, {DECAY, 0x06098E04}};
    auto with = [&](std::vector<callee> v) {
        v.insert(v.begin(), head.begin(), head.end());
        v.push_back({LOAD, LOAD_RET});
        v.insert(v.end(), display_calls.begin(), display_calls.end());
        return v;
    };
    const callee c544a = {game::F_0608A0FE, B + 544 + 6}, c544b = {game::F_0608A170, B + 544 + 12};
    const row rows[] = {
        {"GAME's kind of block 544: the frame's flags merged", 5, 544, 0, 0, with({c544a, c544b}), 0x31, 0},
        {"an input delay: the flags not merged, still cleared", 5, 544, 0, 1, with({c544a, c544b}), 0x01, 0},
        {"the stage's kind of block 864", 6, 864, 0, 0,
         with({{st103::F_060A5534, B + 864 + 6}, {st103::F_060A5592, B + 864 + 12}}), 0xEE, 0},
        {"the interpreted routine twice", 7, 200, 0, 0, with({{EMPTY, B + 200 + 6}, {EMPTY, B + 200 + 12}}),
         0xEE, 0},
        {"a one-call block", 8, 1050, 0, 0, with({{st103::F_060A9138, B + 1050 + 6}}), 0xEE, 0},
        {"kind 83 is the table's last", 83, 912, 0, 0,
         with({{game::F_0609075A, B + 912 + 6}, {game::F_06090812, B + 912 + 12}}), 0xEE, 0},
        {"kind 84: the common block, the table not read", 84, 544, 0, 0, with({{COMMON, 0x0609935E}}), 0xEE,
         0},
        {"kind 255 likewise", 255, 544, 0, 0, with({{COMMON, 0x0609935E}}), 0xEE, 0},
        {"held: the body skipped, the flags kept",
         5,
         544,
         2,
         0,
         {{LOAD, LOAD_RET}, display_calls[0], display_calls[1], display_calls[2]},
         0xEE,
         0x01},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put8(A + act::KIND, w.kind);
        r.f.put16(st103::KIND_BLOCKS + 2 * (w.kind % 84), (uint16_t)w.block);
        r.f.put16(A + act::PAUSE, w.hold);
        r.f.put16(A + act::INPUT_DELAY, w.delay);
        r.f.put8(A + act::CHECKS, 0x01);
        r.f.put8(A + act::FRAME_CHECK, 0x30);
        r.f.put16(A + act::SUBSTEP, 0);
        r.f.c.r[2] = 0;
        r.run(MOVE);
        // The entry's own pass close comes first: one load only, from the pass.
        EXPECT_EQ(r.callees(), w.calls);
        EXPECT_EQ(r.checks_seen, w.seen);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), w.checks_after);
        EXPECT_EQ(r.f.get16(A + act::SUBSTEP), 0u) << "one pass, held or not: +32, then the threshold paid";
    }
}

// The registers a pass's calls find: each call through the register its block loads (the other as the
// calls before left it; a block of the interpreted routine loads neither here), R0 = the table entry and
// R1 = twice the kind at the first call, or for kinds from 84 on R0 = the kind and R1 = 84.
TEST(St103ActorLoop, PassCallRegisters) {
    struct row {
        const char *name;
        uint8_t kind;
        int16_t block;
        std::vector<std::array<uint32_t, 2>> r2_r3;  // R2 and R3 at each of the block's calls
        uint32_t r0, r1;
    };
    const row rows[] = {
        {"block 544: R2 then R3",
         5,
         544,
         {{game::F_0608A0FE, TIMER}, {game::F_0608A0FE, game::F_0608A170}},
         544,
         10},
        {"block 912: R3 then R2",
         6,
         912,
         {{DECAY, game::F_0609075A}, {game::F_06090812, game::F_0609075A}},
         912,
         12},
        {"block 1050: R3", 7, 1050, {{DECAY, st103::F_060A9138}}, 1050, 14},
        {"block 200: neither loaded", 8, 200, {{DECAY, TIMER}, {DECAY, TIMER}}, 200, 16},
        {"kind 84: the common block through R3", 84, 0, {{DECAY, COMMON}}, 84, 84},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put8(A + act::KIND, w.kind);
        if (w.kind < 84) r.f.put16(st103::KIND_BLOCKS + 2 * w.kind, (uint16_t)w.block);
        r.f.put16(A + act::SUBSTEP, 0);
        r.f.c.r[2] = 0;
        r.run(MOVE);
        ASSERT_GE(r.f.calls.size(), 2 + w.r2_r3.size());
        EXPECT_EQ(gt_hex(r.f.calls[0].r[3]), gt_hex(TIMER));
        EXPECT_EQ(gt_hex(r.f.calls[1].r[2]), gt_hex(DECAY));
        for (size_t i = 0; i < w.r2_r3.size(); ++i) {
            const call_rec &c = r.f.calls[2 + i];
            EXPECT_EQ(gt_hex(c.r[2]), gt_hex(w.r2_r3[i][0])) << "call " << i;
            EXPECT_EQ(gt_hex(c.r[3]), gt_hex(w.r2_r3[i][1])) << "call " << i;
        }
        EXPECT_EQ(r.f.calls[2].r[0], w.r0);
        EXPECT_EQ(r.f.calls[2].r[1], w.r1);
        EXPECT_EQ(gt_hex(r.f.calls[2 + w.r2_r3.size()].r[3]), gt_hex(LOAD)) << "the frame reload through R3";
    }
}

// A kind table entry that is no block of the image: the jump to the table base plus the entry, with R0 =
// the entry and R1 = twice the kind.
TEST(St103ActorLoop, UnknownBlockIsJumpedTo) {
    rig r;
    r.f.put8(A + act::KIND, 9);
    r.f.put16(st103::KIND_BLOCKS + 18, 1060);
    r.f.put16(A + act::SUBSTEP, 0);
    r.f.c.r[2] = 0;
    r.frame();
    r.f.run_raw(MOVE);
    const std::vector<callee> want = {{TIMER, 0x06098DFE}, {DECAY, 0x06098E04}, {B + 1060, 0x06098E04}};
    EXPECT_EQ(r.callees(), want);
    EXPECT_EQ(r.f.calls.back().r[0], 1060u);
    EXPECT_EQ(r.f.calls.back().r[1], 18u);
}

// The pass end after the frame reload, entered at the hold-word skip (R10 as given): the contact reset
// on a flagged frame's first tick of a later pass, the mirror by the facing bit, the frame movement on a
// frame's first tick, nothing of either while held; the pass counter wraps at 1024.
TEST(St103ActorLoop, PassEnd) {
    struct row {
        const char *name;
        uint32_t r10;
        uint8_t hit, facing;
        uint16_t timer, hold;
        uint32_t contact;
        uint16_t frame_x;
        uint8_t dx;
        uint32_t x, height;
    };
    constexpr uint32_t X0 = 0x00100000u, H0 = 0x00200000u, KEEP = 0x12345678u;
    const row rows[] = {
        {"a flagged first tick: reset and moved", 1, 1, 0, 0, 0, 0xFFFFFFFFu, 0x0010, 0xFF, X0 - 0x10000,
         H0 - 0x800000},
        {"facing: mirrored, the X step too", 1, 1, 1, 0, 0, 0xFFFFFFFFu, 0xFFF0, 0x01, X0 + 0x10000,
         H0 - 0x800000},
        {"facing 0x81 is odd", 1, 0, 0x81, 0, 0, KEEP, 0xFFF0, 0x01, X0 + 0x10000, H0 - 0x800000},
        {"facing 0x80 is even", 1, 0, 0x80, 0, 0, KEEP, 0x0010, 0xFF, X0 - 0x10000, H0 - 0x800000},
        {"held: no reset, no movement, still mirrored", 1, 1, 1, 0, 4, KEEP, 0xFFF0, 0x01, X0, H0},
        {"not a first tick: neither", 1, 1, 0, 2, 0, KEEP, 0x0010, 0xFF, X0, H0},
        {"no pass yet (R10 0): no reset", 0, 1, 0, 0, 0, KEEP, 0x0010, 0xFF, X0 - 0x10000, H0 - 0x800000},
        {"R10's low half counts: 0x10000 is 0", 0x10000, 1, 0, 0, 0, KEEP, 0x0010, 0xFF, X0 - 0x10000,
         H0 - 0x800000},
        {"R10's low half negative", 0x8000, 1, 0, 0, 0, KEEP, 0x0010, 0xFF, X0 - 0x10000, H0 - 0x800000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.c.r[10] = w.r10;
        r.f.put8(A + act::FRAME_HIT, w.hit);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put16(A + act::PAUSE, w.hold);
        r.f.put32(A + act::CONTACT, KEEP);
        r.f.put16(A + act::FRAME_X, 0x0010);
        r.f.put8(A + act::FRAME_DX, 0xFF);
        r.f.put8(A + act::FRAME_DY, 0x80);
        r.f.put32(A + act::X, X0);
        r.f.put32(A + act::HEIGHT, H0);
        r.f.put8(A + act::REACTION, 7);
        r.f.put16(A + act::TICKS, 1023);
        r.run(HOLD_SKIP);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CONTACT)), gt_hex(w.contact));
        EXPECT_EQ(gt_hex(r.f.get16(A + act::FRAME_X)), gt_hex(w.frame_x));
        EXPECT_EQ(gt_hex(r.f.get8(A + act::FRAME_DX)), gt_hex(w.dx));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height));
        EXPECT_EQ(r.f.get8(A + act::REACTION), 0u);
        EXPECT_EQ(r.f.get16(A + act::TICKS), 0u) << "1023 wraps to 0";
        EXPECT_EQ(r.f.get16(A + act::SUBSTEP), 0u) << "no pass: the threshold paid at once";
    }
}

// Every entry from its own address: the calls up to the frame reload, with the registers the entry finds
// (R2 or R3 holding a routine where the entry sits on a call through it).
TEST(St103ActorLoop, EntriesFromTheirOwnAddress) {
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<callee> calls;  // before the frame reload
    };
    const row rows[] = {
        {"the common block", 0x06098E24, {{COMMON, 0x0609935E}}},
        {"block 216's second call, through R2", 0x06098F14, {{OTHER, 0x06098F18}}},
        {"block 296's first call, through R2, then its second",
         0x06098F5E,
         {{OTHER, 0x06098F62}, {EMPTY, 0x06098F68}}},
        {"block 360's end", 0x06098FA8, {}},
        {"block 576 whole", 0x06099074, {{EMPTY, 0x0609907A}, {EMPTY, 0x06099080}}},
        {"block 624's second call with its load", 0x060990AA, {{EMPTY, 0x060990B0}}},
        {"block 688's second call, through R2", 0x060990EC, {{OTHER, 0x060990F0}}},
        {"block 752's first call, through R3, then its second",
         0x06099126,
         {{OTHER, 0x0609912A}, {EMPTY, 0x06099130}}},
        {"block 848's end", 0x06099190, {}},
        {"block 864 whole", 0x06099194, {{st103::F_060A5534, 0x0609919A}, {st103::F_060A5592, 0x060991A0}}},
        {"block 912's second call with its load", 0x060991CA, {{game::F_06090812, 0x060991D0}}},
        {"block 960's second call, through R3", 0x060991FC, {{OTHER, 0x06099200}}},
        {"block 1024's first call, through R2, then its second",
         0x06099236,
         {{OTHER, 0x0609923A}, {EMPTY, 0x06099240}}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.c.r[2] = r.f.c.r[3] = OTHER;
        r.f.put8(A + act::CHECKS, 0x44);
        r.run(w.entry);
        std::vector<callee> want = w.calls;
        want.push_back({LOAD, LOAD_RET});
        want.insert(want.end(), display_calls.begin(), display_calls.end());
        EXPECT_EQ(r.callees(), want);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), 0u) << "the pass end clears the flags";
        if (w.entry == 0x060991CA) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[2]), gt_hex(game::F_06090812));
        }
        if (w.entry == 0x060990AA) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[2]), gt_hex(EMPTY));
        }
        for (size_t i = 0; i < w.calls.size(); ++i) EXPECT_EQ(gt_hex(r.f.calls[i].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.f.calls[w.calls.size()].r[4]), gt_hex(A + act::ANIM)) << "the frame reload";
        EXPECT_EQ(gt_hex(r.display().r[4]), gt_hex(A));
    }
}

// The contact reset's entry needs only the hold word; the frame movement's takes the X step from R2.
TEST(St103ActorLoop, ContactAndMoveEntries) {
    {
        rig r;
        r.f.put16(A + act::FRAME_TIMER, 5);
        r.run(CONTACT);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CONTACT)), gt_hex(0xFFFFFFFFu)) << "no frame test from here";
        EXPECT_EQ(r.callees(), display_calls) << "no frame reload before it";
    }
    {
        rig r;
        r.f.put16(A + act::PAUSE, 1);
        r.f.put32(A + act::CONTACT, 5);
        r.run(CONTACT);
        EXPECT_EQ(r.f.get32(A + act::CONTACT), 5u) << "held";
    }
    {
        rig r;
        r.f.put8(A + act::FRAME_DX, 9);
        r.f.put8(A + act::FRAME_DY, 2);
        r.f.c.r[2] = 0xFFFFFFFDu;
        r.run(MOVE);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(0xFFFD0000u)) << "R2, not the frame's byte";
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(0x00020000u));
    }
}

}  // namespace
