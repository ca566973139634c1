// The charger kind: its action setters, its burst modes 26, 27 and 16, the charge (mode 28) and the
// release (mode 29).
#include <gtest/gtest.h>

#include <vector>

#include "guest/st072/st072.h"
#include "st072_rig.h"

namespace {

constexpr uint32_t A = 0x060C1000u, PAR = 0x060C1400u, OBJ = 0x060C3000u;
constexpr uint32_t Q = game::SPAWN_REQUEST, E = game::EFFECT_REQUEST;
constexpr uint32_t MARK = 0x5555u;  // what the motion clear's stand-in leaves in the six longwords
constexpr uint32_t X0 = 0x01000000u, Y0 = 0x00400000u, Z0 = 0x00300000u;

// A copy of the request fields at one spawn or effect line call.
struct snap {
    uint32_t pr;
    std::vector<uint32_t> w;  // the request's words 0 to 39 as bytes read in halfwords
};

struct rig {
    guest_fixture f{&st072_module};
    uint32_t spend = 0, alloc = OBJ;
    bool scribble = false;  // the first spawn leaves the request overwritten
    std::vector<snap> spawns, lines;
    rig() {
        st072_runtime(f);
        f.fill(A, A + 440, 0);
        f.fill(PAR, PAR + 64, 0);
        f.fill(Q, Q + 56, 0xEE);
        f.fill(E, E + 28, 0xEE);
        f.put32(A + act::PARAMS, PAR);
        f.put32(PAR + 24, 0x00600000);  // width
        f.put32(PAR + 28, 0x00400000);  // height
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, Y0);
        f.put32(A + act::DEPTH, Z0);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::DEPTH_BIAS, 7);
        f.put8(A + act::FRAME, 5);
        f.stub(game::F_0606C5F0, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });  // a callee may change R4
        for (uint32_t a :
             {game::F_0606AA00, game::F_0606C528, k0::F_060082B4, st072::F_0609DFD6, game::F_0606CCFC,
              game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
            f.stub(a);
        f.stub(game::F_0606C612, [this](sh2_ctx &c) {
            for (uint32_t o = act::VX; o <= act::MOTION_WORD; o += 4) f.put32(c.r[4] + o, MARK);
        });
        f.stub(game::F_0606D428, [this](sh2_ctx &c) {
            c.r[0] = spend;
            c.r[4] = 0xDEADBEEFu;
        });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_0601BBE0, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] / c.r[0] : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = 0x4000; });       // sine
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0xFFFFE000u; });  // cosine
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = alloc; });
        f.stub(game::F_06077FFC, [this](sh2_ctx &c) { spawns.push_back(take(Q, c.pr)); });
        f.stub(game::F_060780CA, [this](sh2_ctx &c) {
            spawns.push_back(take(Q, c.pr));
            if (scribble && spawns.size() == 1) f.fill(Q, Q + 56, 0xAB);
        });
        f.stub(game::F_0606F9C2, [this](sh2_ctx &c) { lines.push_back(take(E, c.pr)); });
    }
    // The release setters stand-ins, for the charge's tests.
    void stub_setters() {
        f.stub(st072::F_0609D558);
        f.stub(st072::F_0609D57A);
    }
    snap take(uint32_t q, uint32_t pr) const {
        snap s{pr, {}};
        for (uint32_t o = 0; o < 56; ++o) s.w.push_back(f.get8(q + o));
        return s;
    }
    void run(uint32_t entry) {
        f.calls.clear();
        spawns.clear();
        lines.clear();
        f.c.r[4] = A;
        f.run(entry);
    }
    void frame(uint8_t n, uint16_t tick) {
        f.put8(A + act::FRAME, n);
        f.put16(A + act::FRAME_TIMER, tick);
    }
    void motion(uint32_t v) {
        for (uint32_t o = act::VX; o <= act::MOTION_WORD; o += 4) f.put32(A + o, v);
    }
};

uint32_t w32(const snap &s, uint32_t o) {
    return (s.w[o] << 24) | (s.w[o + 1] << 16) | (s.w[o + 2] << 8) | s.w[o + 3];
}
uint32_t w16(const snap &s, uint32_t o) {
    return (s.w[o] << 8) | s.w[o + 1];
}
std::vector<uint32_t> callees(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// ---- The setters.

TEST(St072ChargerSetters, Actions) {
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t cost;
        bool clear;
        uint8_t action, motion;
        uint32_t field, value;  // 0: none
    };
    const row rows[] = {
        {"step forward", 0x0609D402, 0, true, 23, 26, act::VX, 0x00600000},
        {"step back", 0x0609D430, 0, true, 24, 26, act::VX, 0xFFA00000u},
        {"charge", 0x0609D530, 0, true, 216, 28, 0, 0},
        {"release 29", 0x0609D558, 0, false, 160, 29, 0, 0},
        {"release 30", 0x0609D57A, 0, false, 160, 30, 0, 0},
        {"action 168", 0x0609D59C, 0, true, 168, 31, 0, 0},
        {"special 218", 0x0609D5C4, 16, true, 218, 32, 0, 0},
        {"special 217/0", 0x0609D5FA, 32, true, 217, 33, act::AX, 0},
        {"special 217/1", 0x0609D634, 32, true, 217, 33, act::AX, 1},
        {"special 217/2", 0x0609D688, 32, true, 217, 33, act::AX, 2},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig t;
        t.spend = 0x100;  // low byte 0: the points were spent
        t.motion(0x1111);
        t.f.put8(A + act::CROUCH, 9);
        t.run(r.entry);
        EXPECT_EQ(t.f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(t.f.get8(A + act::MOTION), r.motion);
        EXPECT_EQ(t.f.get8(A + act::CROUCH), 0u);
        std::vector<uint32_t> expect;
        if (r.cost) expect.push_back(game::F_0606D428);
        expect.push_back(game::F_0606C5F0);
        if (r.clear) expect.push_back(game::F_0606C612);
        EXPECT_EQ(callees(t.f), expect);
        uint32_t last = r.entry;
        for (const call_rec &c : t.f.calls) {
            EXPECT_EQ(c.r[4], A);
            EXPECT_GT(c.pr, last);  // each call returns further into the setter
            EXPECT_LT(c.pr, r.entry + 0x30);
            last = c.pr;
        }
        if (r.cost) {
            EXPECT_EQ(t.f.calls[0].r[5], r.cost);
        }
        for (uint32_t o = act::VX; o <= act::MOTION_WORD; o += 4) {
            SCOPED_TRACE(o);
            EXPECT_EQ(t.f.get32(A + o), o == r.field ? r.value : r.clear ? MARK : 0x1111u);
        }
        EXPECT_EQ(t.f.c.r[14], GT_CANARY + 14);
    }
}

// A failed spending leaves the actor as it was, the action fields included.
TEST(St072ChargerSetters, SpendingFails) {
    for (uint32_t entry : {0x0609D5C4u, 0x0609D5FAu, 0x0609D634u, 0x0609D688u}) {
        SCOPED_TRACE(gt_hex(entry));
        rig t;
        t.spend = 0x01;
        t.run(entry);
        EXPECT_EQ(callees(t.f), std::vector<uint32_t>{game::F_0606D428});
        t.f.expect_ram_only({});
    }
}

// The plane change: the next line one step deeper (wrapping), one step back with any of 0x8020 held;
// off the lines nothing is written over the motion clear.
TEST(St072ChargerSetters, PlaneChangeLine) {
    struct row {
        const char *name;
        uint32_t depth;
        uint16_t held;
        uint32_t line;
    };
    const row rows[] = {
        {"0 deeper", 0, 0, 0x00600000},
        {"0 back", 0, 0x8000, 0x00C00000},
        {"96.0 deeper", 0x00600000, 0x0001, 0x00C00000},
        {"96.0 back", 0x00600000, 0x0020, 0},
        {"192.0 wraps", 0x00C00000, 0, 0},
        {"192.0 back", 0x00C00000, 0x8020, 0x00600000},
        {"between the lines", 0x00300000, 0x8000, MARK},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig t;
        t.f.put32(A + act::DEPTH, r.depth);
        t.f.put16(A + act::HELD, r.held);
        t.run(0x0609D45E);
        EXPECT_EQ(t.f.get8(A + act::ACTION), 50u);
        EXPECT_EQ(t.f.get8(A + act::MOTION), 27u);
        EXPECT_EQ(t.f.get32(A + act::MOTION_WORD), r.line);
        EXPECT_EQ(t.f.get32(A + act::DEPTH), r.depth);
    }
}

// 0609D4C8 on its own applies the rule with the lines it is handed.
TEST(St072ChargerSetters, LineContinuation) {
    struct row {
        const char *name;
        uint32_t held, depth, line;
    };
    const row rows[] = {
        {"held back", 0x0020, 0x30, 0x50}, {"at 0", 0, 0, 0x60},           {"at R6", 0, 0x60, 0x50},
        {"at R5", 0, 0x50, 0x70},          {"elsewhere", 0, 0x44, 0x1234},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig t;
        t.f.put32(A + act::MOTION_WORD, 0x1234);
        t.f.push_arg(0x99);               // R14
        t.f.push_arg(0x0609ABCDu & ~1u);  // PR
        t.f.c.r[14] = A;
        t.f.c.r[3] = r.held;
        t.f.c.r[4] = r.depth;
        t.f.c.r[5] = 0x50;
        t.f.c.r[6] = 0x60;
        t.f.c.r[7] = 0x70;
        EXPECT_EQ(t.f.run_raw(0x0609D4C8), 0x0609ABCCu);
        EXPECT_EQ(t.f.get32(A + act::MOTION_WORD), r.line);
        EXPECT_EQ(t.f.c.r[14], 0x99u);
        EXPECT_EQ(t.f.c.r[15], GT_STACK_TOP);
    }
}

// ---- The burst modes.

// The random numbers of one particle: r1 mod w = 0x30000 (so / 3 * 4 = 0x40000, * 2 = 0x60000), r2 mod
// h = 0x12000 (and mod h / 4 the same), r3 spent.
constexpr uint32_t R1 = 0x00630000u, R2 = 0x00812000u, R3 = 0x77777777u;

void six(guest_fixture &f) {
    f.random_script({R1, R2, R3, R1, R2, R3, R1, R2, R3, R1, R2, R3, R1, R2, R3, R1, R2, R3});
}

enum burst : uint8_t { NONE, STANDARD, RAISED, WIDE };

TEST(St072ChargerBursts, Modes) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, end, facing;
        uint16_t tick;
        int16_t stun;
        burst b;
        uint32_t handover;  // the tail at the end, 0 none
        int32_t x_step;     // the change of X
        bool depth_moved, sound_call;
    };
    const row rows[] = {
        {"26: end wins", 0x0609D6C4, 0, 1, 0, 0, 0, NONE, game::F_0606AA00, 0, false, false},
        {"26: step forward", 0x0609D6C4, 1, 0, 0, 0, 0, NONE, 0, 0x100000, false, false},
        {"26: step back", 0x0609D6C4, 1, 0, 1, 0, 0, NONE, 0, -0x100000, false, false},
        {"26: any facing but 0 is back", 0x0609D6C4, 1, 0, 0x80, 0, 0, NONE, 0, -0x100000, false, false},
        {"26: first burst", 0x0609D6C4, 0, 0, 0, 0, 0, STANDARD, 0, 0, false, false},
        {"26: second burst", 0x0609D6C4, 1, 0, 0, 8, 0, STANDARD, 0, 0, false, false},
        {"26: frame 1 tick 16", 0x0609D6C4, 1, 0, 0, 16, 0, NONE, 0, 0, false, false},
        {"27: end wins", 0x0609D85A, 1, 1, 0, 16, 0, NONE, game::F_0606AA00, 0, false, false},
        {"27: first burst", 0x0609D85A, 0, 0, 0, 0, 0, STANDARD, 0, 0, false, false},
        {"27: depth, then burst", 0x0609D85A, 1, 0, 0, 16, 0, STANDARD, 0, 0, true, false},
        {"27: frame 1 tick 8", 0x0609D85A, 1, 0, 0, 8, 0, NONE, 0, 0, false, false},
        {"16: end, stun negative", 0x0609DA1C, 0, 1, 0, 0, -1, NONE, game::F_0606C528, 0, false, false},
        {"16: end", 0x0609DA1C, 0, 1, 0, 0, 0, NONE, game::F_0606AA00, 0, false, false},
        {"16: wide", 0x0609DA1C, 0, 0, 0, 0, 0, WIDE, 0, 0, false, true},
        {"16: raised", 0x0609DA1C, 1, 0, 1, 8, 0, RAISED, 0, 0, false, false},
        {"16: frame 1 tick 0", 0x0609DA1C, 1, 0, 0, 0, 0, NONE, 0, 0, false, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig t;
        t.frame(r.frame, r.tick);
        t.f.put8(A + act::ANIM_END, r.end);
        t.f.put8(A + act::FACING, r.facing);
        t.f.put16(A + act::STUN, (uint16_t)r.stun);
        t.f.put32(A + act::VX, 0x100000);
        t.f.put32(A + act::MOTION_WORD, 0x00C00000);
        t.f.put16(A + act::SCALE, 0xFFFD);  // -3: 1.5 times it is -4 (the half truncated toward zero)
        six(t.f);
        t.run(r.entry);
        EXPECT_EQ(t.f.get32(A + act::X), X0 + (uint32_t)r.x_step);
        EXPECT_EQ(t.f.get32(A + act::DEPTH), r.depth_moved ? 0x00C00000u : Z0);
        EXPECT_EQ(t.f.draws(), r.b == NONE ? 0 : 18);
        EXPECT_EQ(calls_to(t.f, k0::F_0601B86C).size(), r.b == NONE ? 0u : 18u);
        EXPECT_EQ(calls_to(t.f, k0::F_0601BBE0).size(), r.b == NONE || r.b == WIDE ? 0u : 6u);
        const std::vector<call_rec> abs = calls_to(t.f, k0::F_0601BBBC);
        ASSERT_EQ(abs.size(), r.b == NONE ? 0u : 18u);
        if (r.b != NONE) {
            EXPECT_EQ(abs[2].r[4], R3 % 0x00600000u);  // the third draw's remainder, then dropped
        }
        ASSERT_EQ(t.spawns.size(), r.b == NONE ? 0u : 6u);
        const uint32_t dx = r.b == WIDE ? 0x60000u - 0x600000u : 0x40000u - 0x300000u;
        const uint32_t dy = r.b == RAISED ? 0x12000u + 0x200000u : 0x12000u;
        for (const snap &s : t.spawns) {
            EXPECT_EQ(w32(s, 4), X0 + dx);
            EXPECT_EQ(w32(s, 8), Y0 - dy);
            EXPECT_EQ(w32(s, 12), r.depth_moved ? 0x00C00000u : Z0);
            EXPECT_EQ(w32(s, 16), 0u);
            EXPECT_EQ(w32(s, 20), 0xFFFF0000u);
            for (uint32_t o : {24u, 28u, 32u, 36u}) EXPECT_EQ(w32(s, o), 0u);
            EXPECT_EQ(w16(s, 40), 0xEEEEu);  // left as the record held it
            EXPECT_EQ(w16(s, 42), 0xFFFCu);
            EXPECT_EQ(w16(s, 46), 7u);
            EXPECT_EQ(w16(s, 48), 0xEEEEu);
            EXPECT_EQ(w16(s, 50), 0x1880u);
            EXPECT_EQ(s.w[52], 67u);
            EXPECT_EQ(s.w[54], 0u);
            EXPECT_EQ(s.w[55], r.facing);
            EXPECT_EQ(w32(s, 0), 0xEEEEEEEEu);
        }
        const std::vector<call_rec> sound = calls_to(t.f, k0::F_060082B4);
        ASSERT_EQ(sound.size(), r.b == NONE ? 0u : 1u);
        if (r.b != NONE) {
            EXPECT_EQ(sound[0].r[4], 51u);
            EXPECT_EQ(sound[0].pr, r.sound_call ? 0x0609DB6Eu : SH2_SENTINEL_PR);
        }
        const uint32_t tails = r.handover ? 1u : 0u;
        EXPECT_EQ(calls_to(t.f, game::F_0606AA00).size() + calls_to(t.f, game::F_0606C528).size(), tails);
        if (r.handover) {
            const std::vector<call_rec> h = calls_to(t.f, r.handover);
            ASSERT_EQ(h.size(), 1u);
            EXPECT_EQ(h[0].r[4], A);
            EXPECT_EQ(h[0].pr, SH2_SENTINEL_PR);
        }
    }
}

// The draws of each particle go through the remainders by the width and height (the wide burst's by a
// quarter of it), the third one's value is dropped; a width of 0 gives offsets of 0.
TEST(St072ChargerBursts, DrawsAndZeroBox) {
    rig t;
    t.frame(0, 0);
    t.f.put32(PAR + 24, 0);
    t.f.put32(PAR + 28, 0x00000007);  // a quarter of 7 is 1
    six(t.f);
    t.run(0x0609DA1C);
    const std::vector<call_rec> mods = calls_to(t.f, k0::F_0601B86C);
    ASSERT_EQ(mods.size(), 18u);
    EXPECT_EQ(mods[0].r[0], 0u);
    EXPECT_EQ(mods[1].r[1], R2);
    EXPECT_EQ(mods[1].r[0], 1u);
    EXPECT_EQ(mods[1].pr, 0x0609DAD6u);
    EXPECT_EQ(mods[2].r[1], R3);
    EXPECT_EQ(calls_to(t.f, k0::F_0601BBBC).size(), 18u);
    ASSERT_EQ(t.spawns.size(), 6u);
    EXPECT_EQ(w32(t.spawns[0], 4), X0);
    EXPECT_EQ(w32(t.spawns[0], 8), Y0);  // R2 mod 1 = 0
}

// The inner entries of the wide burst (the last particle: the count 1 at [R15]), mode 26 past its five
// saves and its backward step.
TEST(St072ChargerBursts, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        int spawns, mods, abses;
    };
    const row rows[] = {
        {"second remainder", 0x0609DAD0, 1, 2, 2},
        {"third absolute value left out", 0x0609DAF0, 1, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig t;
        t.frame(0, 0);
        t.f.random_script({R3});
        for (int w = 0; w < 8; ++w) t.f.push_arg(0x3000 + w);
        t.f.push_arg(0x00060000);  // dx
        t.f.push_arg(0x00012000);  // dy
        t.f.push_arg(1);           // the count
        t.f.c.r[13] = A;
        t.f.c.r[14] = Q;
        t.f.c.r[8] = 0xFFFE0000u;  // the rise and the colour as found in R8 and R9
        t.f.c.r[9] = 0x1881;
        t.f.c.r[10] = k0::F_06012336;
        t.f.c.r[11] = k0::F_0601BBBC;
        t.f.c.r[12] = 0;
        t.f.c.r[1] = R2;
        t.f.c.r[0] = 0x00100000;
        t.f.calls.clear();
        EXPECT_EQ(t.f.run_raw(r.entry), 0x3007u);
        EXPECT_EQ((int)t.spawns.size(), r.spawns);
        EXPECT_EQ((int)calls_to(t.f, k0::F_0601B86C).size(), r.mods);
        EXPECT_EQ((int)calls_to(t.f, k0::F_0601BBBC).size(), r.abses);
        ASSERT_EQ(t.spawns.size(), 1u);
        EXPECT_EQ(w32(t.spawns[0], 4), X0 + 0x60000u - 0x600000u);
        EXPECT_EQ(w32(t.spawns[0], 8), Y0 - 0x12000u);
        EXPECT_EQ(w32(t.spawns[0], 20), 0xFFFE0000u);
        EXPECT_EQ(w16(t.spawns[0], 50), 0x1881u);
        const std::vector<call_rec> sound = calls_to(t.f, k0::F_060082B4);
        ASSERT_EQ(sound.size(), 1u);
        EXPECT_EQ(sound[0].pr, 0x0609DB6Eu);
        EXPECT_EQ(t.f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(t.f.c.r[14], 0x3000u);
    }
    {
        SCOPED_TRACE("mode 26 backward step");
        rig t;
        t.frame(1, 0);
        for (int w = 0; w < 8; ++w) t.f.push_arg(0x3000 + w);
        t.f.push_arg(0);
        t.f.push_arg(0);
        t.f.c.r[13] = A;
        t.f.c.r[0] = act::X;
        t.f.c.r[4] = 0x20000;
        EXPECT_EQ(t.f.run_raw(0x0609D718), 0x3007u);
        EXPECT_EQ(t.f.get32(A + act::X), X0 - 0x20000u);
        EXPECT_EQ(t.f.c.r[15], GT_STACK_TOP);
    }
    {
        SCOPED_TRACE("mode 26 past five saves");
        rig t;
        t.frame(0, 0);
        six(t.f);
        for (uint32_t r = 14; r >= 10; --r) t.f.push_arg(0x4000 + r);
        t.f.c.r[13] = A;
        t.f.c.r[0] = act::ANIM_END;
        t.f.run_raw(0x0609D6D2);
        EXPECT_EQ(t.spawns.size(), 6u);
        EXPECT_EQ(t.f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(t.f.c.r[14], 0x400Eu);
        EXPECT_EQ(t.f.c.r[10], 0x400Au);
    }
}

// ---- The charge.

TEST(St072ChargerCharge, ChargingFrame) {
    rig t;
    t.frame(0, 3);
    t.f.put16(A + act::HELD, 0x0004);
    t.f.put32(A + act::MOTION_WORD, 0x80);
    t.f.put32(A + act::AHEIGHT, 0);
    t.f.random_script({0xFFF12345u});
    t.scribble = true;
    t.run(0x0609DCAA);
    const uint32_t x1 = X0 + 0x260000, y1 = Y0 - 0x280000;
    ASSERT_EQ(t.spawns.size(), 2u);
    const snap &s1 = t.spawns[0], &s2 = t.spawns[1];
    EXPECT_EQ(w32(s1, 4), x1);
    EXPECT_EQ(w32(s1, 8), y1);
    EXPECT_EQ(w32(s1, 12), Z0);
    EXPECT_EQ(w16(s1, 42), 0x80u);
    EXPECT_EQ(s1.w[52], 11u);
    EXPECT_EQ(s1.w[54], 0u);
    EXPECT_EQ(w16(s1, 50), 0x18A0u);
    EXPECT_EQ(s1.w[55], 0u);
    EXPECT_EQ(w16(s1, 46), 6u);
    EXPECT_EQ(w32(s1, 16), 0xEEEEEEEEu);  // the fields mode 28 does not write
    EXPECT_EQ(w32(s1, 0), 0xEEEEEEEEu);
    EXPECT_EQ(w32(s2, 4), x1 + 0x80u * 32 * 256);         // sine 0x4000 / 512 = 32
    EXPECT_EQ(w32(s2, 8), y1 - 0x80u * (0u - 16) * 256);  // cosine -0x2000 / 512 = -16
    EXPECT_EQ(w32(s2, 12), Z0);                           // the second spark fills its fields again
    EXPECT_EQ(w16(s2, 42), 0x80u);
    EXPECT_EQ(s2.w[52], 9u);
    EXPECT_EQ(s2.w[54], 0u);
    EXPECT_EQ(w16(s2, 50), 0x18A0u);
    EXPECT_EQ(s2.w[55], 0u);
    EXPECT_EQ(w16(s2, 46), 7u);
    for (uint32_t a : {k0::F_06009764, k0::F_06009772}) EXPECT_EQ(calls_to(t.f, a)[0].r[4], 0x345u);
    const uint32_t r = 0x80u << 12;
    ASSERT_EQ(t.lines.size(), 4u);
    const uint32_t ends[4][4] = {{x1 + r, y1, x1 - r, y1},
                                 {x1 + r, y1, x1 - r, y1},
                                 {x1, y1 - r, x1, y1 + r},
                                 {x1, y1 - r, x1, y1 + r}};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const snap &l = t.lines[k];
        EXPECT_EQ(w32(l, 0), ends[k][0]);
        EXPECT_EQ(w32(l, 4), ends[k][1]);
        EXPECT_EQ(w32(l, 8), Z0);
        EXPECT_EQ(w32(l, 12), ends[k][2]);
        EXPECT_EQ(w32(l, 16), ends[k][3]);
        EXPECT_EQ(w32(l, 20), Z0);
        EXPECT_EQ(w16(l, 24), k % 2 == 0 ? 0x18A2u : 0x18A4u);
        EXPECT_EQ(w16(l, 26), 4u);
    }
    EXPECT_EQ(t.f.get32(A + act::MOTION_WORD), 0x82u);
    EXPECT_EQ(t.f.get32(A + act::AX), 0u);
    EXPECT_EQ(t.f.draws(), 1);
}

// The spark scale is a halfword: 0x8000 reads back as -32768, the lines and the second spark use it.
TEST(St072ChargerCharge, SparkScaleWraps) {
    rig t;
    t.frame(0, 0);
    t.f.put8(A + act::FACING, 1);
    t.f.put16(A + act::HELD, 0x0004);
    t.f.put32(A + act::MOTION_WORD, 0x8000);
    t.f.random_script({0});
    t.run(0x0609DCAA);
    const uint32_t x1 = X0 - 0x260000;
    ASSERT_EQ(t.lines.size(), 4u);
    EXPECT_EQ(w32(t.lines[0], 0), x1 + 0xF8000000u);
    EXPECT_EQ(w32(t.spawns[1], 4), x1 + 0xFFFF8000u * 32 * 256);
    EXPECT_EQ(t.spawns[1].w[55], 1u);
}

TEST(St072ChargerCharge, Release) {
    struct row {
        const char *name;
        uint8_t frame, end;
        uint16_t held;
        uint32_t follow;
        uint32_t tail;  // 0: no release
        bool charges;
    };
    const row rows[] = {
        {"let go: mode 29", 0, 0, 0, 0, st072::F_0609D558, false},
        {"let go: mode 30", 0, 0, 0, 1, st072::F_0609D57A, false},
        {"ended while held", 0, 1, 4, 0, st072::F_0609D558, false},
        {"other selector charges on", 0, 0, 0, 2, 0, true},
        {"held past frame 0", 1, 0, 4, 0, 0, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig t;
        t.stub_setters();
        t.frame(r.frame, 0);
        t.f.put8(A + act::ANIM_END, r.end);
        t.f.put16(A + act::HELD, r.held);
        t.f.put32(A + act::MOTION_WORD, 0x40);
        t.f.put32(A + act::AHEIGHT, r.follow);
        t.f.put32(A + act::AX, 0x1234);
        t.f.random_script({0});
        t.run(0x0609DCAA);
        const bool released = r.tail != 0 || r.follow == 2;
        EXPECT_EQ(t.f.get32(A + act::AX), released ? 0x80u : 0x1234u);
        EXPECT_EQ(t.f.get32(A + act::MOTION_WORD), r.charges ? 0x42u : 0x40u);
        EXPECT_EQ(t.spawns.size(), r.charges ? 2u : 0u);
        for (uint32_t s : {st072::F_0609D558, st072::F_0609D57A}) {
            const std::vector<call_rec> v = calls_to(t.f, s);
            ASSERT_EQ(v.size(), s == r.tail ? 1u : 0u);
            if (s == r.tail) {
                EXPECT_EQ(v[0].r[4], A);
                EXPECT_EQ(v[0].pr, SH2_SENTINEL_PR);
            }
        }
    }
}

// 0609DD10: R13 and R14 come off the stack, then the release in mode 30.
TEST(St072ChargerCharge, ReleaseThirtyTail) {
    rig t;
    t.stub_setters();
    t.f.push_arg(0x1414);
    t.f.push_arg(0x1313);
    t.f.calls.clear();
    t.f.c.r[4] = A;
    t.f.run_raw(0x0609DD10);
    ASSERT_EQ(calls_to(t.f, st072::F_0609D57A).size(), 1u);
    EXPECT_EQ(t.f.c.r[13], 0x1313u);
    EXPECT_EQ(t.f.c.r[14], 0x1414u);
    EXPECT_EQ(t.f.c.r[15], GT_STACK_TOP);
}

// ---- The release.

TEST(St072ChargerRelease, Mode29) {
    struct row {
        const char *name;
        uint8_t frame, end, facing;
        uint16_t tick;
        uint32_t alloc;
        bool burst, shot;
    };
    const row rows[] = {
        {"end", 1, 1, 0, 16, OBJ, false, false},
        {"frame 1 tick 0: the burst step", 1, 0, 1, 0, OBJ, true, false},
        {"frame 1 tick 16: the projectile", 1, 0, 0, 16, OBJ, false, true},
        {"the projectile facing -X", 1, 0, 1, 16, OBJ, false, true},
        {"no free run", 1, 0, 0, 16, 0, false, false},
        {"frame 2 tick 16", 2, 0, 0, 16, OBJ, false, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig t;
        t.alloc = r.alloc;
        t.f.fill(OBJ, OBJ + 320, 0xCC);
        t.frame(r.frame, r.tick);
        t.f.put8(A + act::ANIM_END, r.end);
        t.f.put8(A + act::FACING, r.facing);
        t.f.put32(A + act::AX, 64);  // a zero charge
        t.f.put16(A + act::SCALE_X, 0x100);
        t.f.put16(A + act::SCALE, 0x80);
        t.f.put8(A + act::BIT, 5);
        t.f.put8(A + act::SAVED_SIDE, 2);
        if (r.burst) {
            t.f.stub(st072::F_0609DFD6, [](sh2_ctx &c) {
                EXPECT_EQ(c.r[13], Q);
                EXPECT_EQ(c.r[14], A);
                EXPECT_EQ(c.r[0], 132u);
                EXPECT_EQ(c.r[2], 0u);
                EXPECT_EQ(c.r[15], GT_STACK_TOP - 40);  // nine saves and a local
                c.r[15] += 40;
            });
        }
        t.f.calls.clear();
        t.f.c.r[4] = A;
        if (r.burst) {
            t.f.run_raw(0x0609DF3E);
        } else {
            t.f.run(0x0609DF3E);
        }
        EXPECT_EQ(calls_to(t.f, game::F_0606AA00).size(), r.end ? 1u : 0u);
        EXPECT_EQ(calls_to(t.f, st072::F_0609DFD6).size(), r.burst ? 1u : 0u);
        if (r.burst) {
            const int32_t d = 2 * r.facing - 1;
            EXPECT_EQ(t.f.get32(Q + 4), X0 - (uint32_t)(d * 0x80 * 0x3E00));
            EXPECT_EQ(t.f.get32(Q + 8), Y0 - 0x80u * 0x4600);
            EXPECT_EQ(t.f.get32(Q + 12), Z0);
            EXPECT_EQ(t.f.get32(Q + 36), 0u);
        }
        const bool asked = r.frame == 1 && r.tick == 16 && !r.end;
        EXPECT_EQ(calls_to(t.f, k0::F_06009478).size(), asked ? 1u : 0u);
        const std::vector<call_rec> sound = calls_to(t.f, k0::F_060082B4);
        ASSERT_EQ(sound.size(), r.shot ? 1u : 0u);
        if (!r.shot) continue;
        const call_rec &alloc = calls_to(t.f, k0::F_06009478)[0];
        EXPECT_EQ(alloc.r[4], 0xB0u);
        EXPECT_EQ(alloc.r[5], 0x210u);
        EXPECT_EQ(alloc.r[6], 3u);
        EXPECT_EQ(alloc.r[7], game::F_0607D306);
        EXPECT_EQ(calls_to(t.f, k0::F_060094F4)[0].r[4], 320u);
        const uint32_t clears[][2] = {{game::F_0606CCFC, OBJ},
                                      {game::F_0606CD04, OBJ + 76},
                                      {game::F_0606CD3A, OBJ + 100},
                                      {game::F_0606CD5C, OBJ + 120},
                                      {game::F_0606CDB8, OBJ + 196}};
        for (const auto &c : clears) EXPECT_EQ(calls_to(t.f, c[0])[0].r[4], c[1]);
        const call_rec &stats = calls_to(t.f, game::F_0606F434)[0];
        EXPECT_EQ(stats.r[4], A);
        EXPECT_EQ(stats.r[5], OBJ);
        EXPECT_EQ(sound[0].r[4], 32u);
        EXPECT_EQ(sound[0].pr, SH2_SENTINEL_PR);
        // A zero charge starts (64 * 1.0) << 8 = 64.0 in front of the actor.
        EXPECT_EQ(t.f.get32(OBJ + 124), r.facing ? X0 - 0x400000u : X0 + 0x400000u);
        EXPECT_EQ(t.f.get32(OBJ + 128), 0u);
        EXPECT_EQ(t.f.get32(OBJ + 132), Z0);
        EXPECT_EQ(t.f.get16(OBJ + 160), 0x1850u);
        EXPECT_EQ(t.f.get16(OBJ + 164), 0x80u);
        EXPECT_EQ(t.f.get16(OBJ + 174), 8u);
        EXPECT_EQ(t.f.get16(OBJ + 176), 0u);
        EXPECT_EQ(t.f.get16(OBJ + 180), 64u);
        EXPECT_EQ(t.f.get8(OBJ + 187), r.facing);
        EXPECT_EQ(t.f.get8(OBJ + 259), 5u);
        EXPECT_EQ(t.f.get8(OBJ + 261), 2u);
        EXPECT_EQ(t.f.get32(OBJ + 8), A);
    }
}

// The projectile's distance grows with the charge and the second scale factor.
TEST(St072ChargerRelease, ProjectileDistance) {
    rig t;
    t.frame(1, 16);
    t.f.put32(A + act::AX, 64 + 0x80);
    t.f.put16(A + act::SCALE_X, 0x180);
    t.run(0x0609DF3E);
    EXPECT_EQ(t.f.get32(OBJ + 124), X0 + ((0xC0u * 0x180u) << 8));
}

}  // namespace
