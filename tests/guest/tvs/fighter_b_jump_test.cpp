// TVS.BIN's fighter B (kind bytes 55 and 57) at its own addresses, on VS.BIN's jump routine under the
// map: the effect bursts on frame 0, the flight, the further jump and the landing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "vs/fighter_rig.h"
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t REQ = 0x060E2324u;
constexpr uint32_t LINE = 0x060E235Cu;
constexpr uint32_t CHILD = 0x060C43D8u;

std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}
void spend(sh2_ctx &c) {
    c.r[4] = 0x0600DEADu;
}

// The kernel's run-time arithmetic as the routines use it.
void stub_arith(guest_fixture &f) {
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (uint32_t)std::abs((int32_t)c.r[4]); });
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
}

// A fighter at x 100.0, y 160.0 (its floor), z 20.0 with distinct scale words.
void put_fighter(guest_fixture &f, uint8_t facing) {
    fighter_rig::put_fighter(f, A, 0x00640000, 0x00140000, 0);
    f.put8(A + act::FACING, facing);
    f.put16(A + act::SCALE, 0x180);
    f.put16(A + act::SCALE_X, 0x100);
    f.put16(A + act::SCALE_Y, 0x200);
    f.put16(A + act::DEPTH_BIAS, 7);
    f.put8(A + act::BIT, 4);
    f.put8(A + act::SAVED_SIDE, 5);
}

// ---- The jump mode

// Every request the spawner is handed, as it stands at the call.
struct spawn_log {
    std::vector<std::vector<uint8_t>> reqs;
    void hook(guest_fixture &f, uint32_t addr) {
        f.stub(addr, [this, &f](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQ);
            reqs.push_back(f.get_bytes(REQ, 56));
            c.r[4] = 0;
        });
    }
    static uint32_t l(const std::vector<uint8_t> &r, uint32_t o) {
        return (uint32_t)r[o] << 24 | (uint32_t)r[o + 1] << 16 | (uint32_t)r[o + 2] << 8 | r[o + 3];
    }
};

void jump_rig(guest_fixture &f, spawn_log &s, uint8_t action, uint8_t facing) {
    stub_arith(f);
    s.hook(f, 0x060794CCu);
    f.stub(k0::F_060082B4, spend);
    for (uint32_t a : {0x0606C0A6u, 0x0606BED0u, 0x0606C190u}) f.stub(a, spend);
    put_fighter(f, facing);
    f.put8(A + act::ACTION, action);
    f.put8(A + act::FRAME, 0);
    f.put16(A + act::FRAME_TIMER, 4);
    f.put32(A + act::HEIGHT, 0x00500000);  // 80.0 above the floor
    f.put32(A + act::VX, 0x00030000);
    f.c.r[4] = A;
}

// A burst is due on frame 0 when the frame timer's signed remainder by 4 is 0.
TEST(TvsFighterBJump, BurstTicks) {
    struct Case {
        int16_t timer;
        uint8_t frame;
        bool burst;
    } cases[] = {{0, 0, true},  {4, 0, true},  {8, 0, true},  {-4, 0, true},  {1, 0, false},
                 {2, 0, false}, {3, 0, false}, {5, 0, false}, {-1, 0, false}, {0, 1, false}};
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << "timer " << k.timer << " frame " << (int)k.frame);
        guest_fixture f(&tvs_module);
        spawn_log s;
        jump_rig(f, s, 27, 0);
        f.put16(A + act::FRAME_TIMER, (uint16_t)k.timer);
        f.put8(A + act::FRAME, k.frame);
        f.run(0x060A6A98u);
        EXPECT_EQ(s.reqs.size(), k.burst ? 2u : 0u);
    }
}

// The burst's pairs by action (scale 1.0 width, 2.0 height): sound 54 once before the first member;
// offsets along the side 2 x facing - 1; other actions spawn nothing but the fill is written.
TEST(TvsFighterBJump, BurstPatterns) {
    struct Member {
        int32_t dx;  // in units of side x width (8.8) << 11
        uint32_t y_mul;
        uint32_t vx;
    };
    struct Case {
        const char *name;
        uint8_t action, facing;
        std::vector<Member> members;
    } cases[] = {
        {"27", 27, 0, {{1, 16384, 0xFFFF0000u}, {-1, 16384, 0x10000}}},
        {"27 facing 1", 27, 1, {{1, 16384, 0xFFFF0000u}, {-1, 16384, 0x10000}}},
        {"28", 28, 0, {{1, 0x4400, 0xFFFE0000u}, {-1, 0x4400, 0xFFFF0000u}}},
        {"29 facing 1", 29, 1, {{2, 0x4400, 0}, {0, 0x4400, 0x8000}}},
        {"26", 26, 0, {}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        spawn_log s;
        jump_rig(f, s, k.action, k.facing);
        f.fill(REQ, REQ + 56, 0x77);
        f.run(0x060A6A98u);
        std::vector<uint32_t> v = addrs(f);
        ASSERT_EQ(s.reqs.size(), k.members.size());
        if (!k.members.empty()) {
            EXPECT_EQ(v[1], k0::F_060082B4);  // after the remainder, before the spawns
            EXPECT_EQ(f.calls[1].r[4], 54u);
            EXPECT_EQ(std::count(v.begin(), v.end(), k0::F_060082B4), 1);
        } else {
            EXPECT_EQ(std::count(v.begin(), v.end(), k0::F_060082B4), 0);
        }
        const int32_t side = 2 * k.facing - 1;
        for (size_t i = 0; i < k.members.size(); ++i) {
            SCOPED_TRACE(i);
            const auto &r = s.reqs[i];
            const Member &mb = k.members[i];
            EXPECT_EQ(spawn_log::l(r, 4), 0x00640000u + (uint32_t)(side * mb.dx * 0x100 * 2048));
            EXPECT_EQ(spawn_log::l(r, 8), 0x00500000u - 0x200u * mb.y_mul);
            EXPECT_EQ(spawn_log::l(r, 12), 0x00140000u);
            EXPECT_EQ(spawn_log::l(r, 16), mb.vx);
            EXPECT_EQ(spawn_log::l(r, 20), 0x20000u);
            EXPECT_EQ(spawn_log::l(r, 24), 0u);
        }
        // The fill, spawned or not.
        for (uint32_t o : {28u, 32u, 36u}) EXPECT_EQ(f.get32(REQ + o), 0u);
        EXPECT_EQ(f.get16(REQ + 42), 0x180u);
        EXPECT_EQ(f.get16(REQ + 46), 6u);
        EXPECT_EQ(f.get16(REQ + 50), 0x1840u);
        EXPECT_EQ(f.get8(REQ + 52), 66u);
        EXPECT_EQ(f.get8(REQ + 54), 1u);
        EXPECT_EQ(f.get8(REQ + 55), k.facing);
        EXPECT_EQ(f.get32(REQ + 0), 0x77777777u);
        EXPECT_EQ(f.get16(REQ + 40), 0x7777u);
        EXPECT_EQ(f.get16(REQ + 44), 0x7777u);
        EXPECT_EQ(f.get16(REQ + 48), 0x7777u);
    }
}

// The flight: x along the facing, the fall under +152 (0.25 from the tick the speed turns positive), a
// further jump on a new 0x10 with jumps left (read unsigned), the landing at y >= ground: actions 60
// and 117 stand with the re-run, others land by a jump with the frame popped.
TEST(TvsFighterBJump, FlightAndLanding) {
    struct Case {
        const char *name;
        uint8_t action, facing, jumps;
        uint16_t pressed;
        uint32_t y, vy, ay;
        bool jump;
        uint32_t to;  // 0: still in the air
    } cases[] = {
        {"rising", 26, 0, 1, 0, 0x00500000, 0xFFFE0000u, 0x1000, false, 0},
        {"turns down", 26, 1, 1, 0, 0x00500000, 0xFFFFF000u, 0x2000, false, 0},
        {"speed 0 keeps gravity", 26, 0, 1, 0, 0x00500000, 0xFFFFF000u, 0x1000, false, 0},
        {"jumps 0 refuses", 26, 0, 0, 0x10, 0x00500000, 0, 0, false, 0},
        {"jumps 200 allows", 26, 0, 200, 0x10, 0x00500000, 0, 0, true, 0},
        {"other button", 26, 0, 1, 0x2F, 0x00500000, 0, 0, false, 0},
        {"lands exactly", 27, 0, 0, 0, 0x00A00000, 0, 0, false, 0x0606C190u},
        {"one short", 27, 0, 0, 0, 0x009FFFFF, 0, 0, false, 0},
        {"stands on 60", 60, 0, 0, 0, 0x00A10000, 0, 0, false, 0x0606BED0u},
        {"stands on 117", 117, 0, 0, 0, 0x00A10000, 0, 0, false, 0x0606BED0u},
        {"jump then lands", 28, 0, 1, 0x10, 0x00A10000, 0, 0, true, 0x0606C190u},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        spawn_log s;
        jump_rig(f, s, k.action, k.facing);
        f.put8(A + act::FRAME, 1);
        f.put8(A + act::AIR_JUMPS, k.jumps);
        f.put16(A + act::PRESSED, k.pressed);
        f.put32(A + act::HEIGHT, k.y);
        f.put32(A + act::VHEIGHT, k.vy);
        f.put32(A + act::AHEIGHT, k.ay);
        f.put8(A + act::RERUN, 0);
        f.put8(A + act::CHECKS, 0x20);
        f.run(0x060A6A98u);
        EXPECT_EQ(f.get32(A + act::X), k.facing ? 0x00610000u : 0x00670000u);
        const uint32_t vy = k.vy + k.ay;
        EXPECT_EQ(f.get32(A + act::VHEIGHT), vy);
        EXPECT_EQ(f.get32(A + act::AHEIGHT), (int32_t)vy > 0 ? 0x4000u : k.ay);
        const uint32_t y = k.y + vy;
        EXPECT_EQ(f.get32(A + act::HEIGHT), k.to ? 0x00A00000u : y);
        std::vector<uint32_t> want;
        if (k.jump) want.push_back(0x0606C0A6u);
        if (k.to) want.push_back(k.to);
        EXPECT_EQ(addrs(f), want);
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
        const bool stands = k.to == 0x0606BED0u;
        EXPECT_EQ(f.get8(A + act::RERUN), stands ? 1u : 0u);
        EXPECT_EQ(f.get8(A + act::CHECKS), stands ? 7u : 0x20u);
        if (k.to == 0x0606C190u) {
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
            EXPECT_EQ(f.calls.back().r[15], GT_STACK_TOP);
            EXPECT_EQ(f.calls.back().r[3], 0x0606C190u);
            for (int r = 8; r <= 14; ++r) EXPECT_EQ(f.calls.back().r[r], GT_CANARY + r);
        }
    }
}

// The jump mode's listed points of its ground test, in its frame (R14 to R9, PR, MACL): 060A6CE2 reads
// the ground and tests (on the ground action 60 stands, with +274 = 1 and +273 = 7; any other lands by
// the jump with the frame popped; above it the return); 060A6D0C makes the two stores after the stand.
TEST(TvsFighterBJump, GroundTestEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action;
        uint32_t y;
        std::vector<uint32_t> calls;
        uint8_t rerun, checks;
    } rows[] = {
        {"060A6CE2: above the ground", 0x060A6CE2, 27, 0x00900000, {}, 0, 0x20},
        {"060A6CE2: action 60 on the ground", 0x060A6CE2, 60, 0x00A00000, {0x0606BED0}, 1, 7},
        {"060A6CE2: action 27 lands", 0x060A6CE2, 27, 0x00A10000, {0x0606C190}, 0, 0x20},
        {"060A6D0C: the stores after the stand", 0x060A6D0C, 27, 0x00900000, {}, 1, 7},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        put_fighter(f, 0);
        for (uint32_t a : {0x0606BED0u, 0x0606C190u}) f.stub(a, spend);
        f.put8(A + act::ACTION, r.action);
        f.put32(A + act::HEIGHT, r.y);
        f.put8(A + act::RERUN, 0);
        f.put8(A + act::CHECKS, 0x20);
        for (uint32_t k = 14; k >= 9; --k) f.push_arg(0x0E0E0E00u + k);
        f.push_arg(SH2_SENTINEL_PR);
        f.push_arg(0x4D4D);
        f.c.r[14] = A;
        const uint32_t next = f.run_raw(r.entry);
        EXPECT_EQ(addrs(f), r.calls);
        EXPECT_EQ(f.get8(A + act::RERUN), r.rerun);
        EXPECT_EQ(f.get8(A + act::CHECKS), r.checks);
        if (!r.calls.empty() && r.calls.back() == 0x0606C190u) {
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
            EXPECT_EQ(f.calls.back().r[15], GT_STACK_TOP);
            EXPECT_EQ(f.get32(A + act::HEIGHT), 0x00A00000u);
        } else {
            EXPECT_EQ(next, SH2_SENTINEL_PR);
            EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
            EXPECT_EQ(f.c.r[14], 0x0E0E0E0Eu);
        }
    }
}

// The jump mode's listed points of its burst, entered in its frame (R14 to R9 and PR pushed, MACL too
// from 060A6AAC on) with the mode's registers (R13 the request, R12 = 0, R11 the spawner, R10 the sound
// request, R9 = 2.0, R4 the request): from MACL's push (R4 the fighter), from the frame test (the other
// registers not yet loaded), from the remainder (frame 1 bursts all the same), from +54's store, action
// 27's second member, from action 28's first spawn and its second member, from action 29 after its sound and
// its second member. Each burst member is seen by its x (+4) and x speed (+16); X = 100.0, facing 0, 8.0 a
// width unit.
TEST(TvsFighterBJump, ListedBurstEntries) {
    struct spawn {
        uint32_t x, vx;
    };
    constexpr uint32_t X = 0x00640000, D = 0x80000, FILL = 0x77777777u;
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, frame;
        bool sound;
        std::vector<spawn> spawns;
    } rows[] = {
        {"060A6AAA: MACL's push", 0x060A6AAA, 27, 0, true, {{X - D, 0xFFFF0000u}, {X + D, 0x10000}}},
        {"060A6AAC: the frame test", 0x060A6AAC, 28, 0, true, {{X - D, 0xFFFE0000u}, {X + D, 0xFFFF0000u}}},
        {"060A6AAC: another frame", 0x060A6AAC, 28, 1, false, {}},
        {"060A6AB8: the remainder", 0x060A6AB8, 29, 1, true, {{X - 2 * D, 0}, {X, 0x8000}}},
        {"060A6AE8: from +54", 0x060A6AE8, 27, 1, true, {{X - D, 0xFFFF0000u}, {X + D, 0x10000}}},
        {"060A6B6A: action 27's second member", 0x060A6B6A, 27, 1, false, {{X + D, 0x10000}}},
        {"060A6BCC: action 28's first spawn", 0x060A6BCC, 28, 1, false, {{FILL, FILL}, {X + D, 0xFFFF0000u}}},
        {"060A6BD2: action 28's second member", 0x060A6BD2, 28, 1, false, {{X + D, 0xFFFF0000u}}},
        {"060A6C0A: action 29 after its sound", 0x060A6C0A, 29, 1, false, {{X - 2 * D, 0}, {X, 0x8000}}},
        {"060A6C84: action 29's second member", 0x060A6C84, 29, 1, false, {{X, 0x8000}}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        spawn_log s;
        jump_rig(f, s, r.action, 0);
        f.put8(A + act::FRAME, r.frame);
        f.fill(REQ, REQ + 56, 0x77);
        for (uint32_t k = 14; k >= 9; --k) f.push_arg(0x0E0E0E00u + k);
        f.push_arg(SH2_SENTINEL_PR);
        if (r.entry == 0x060A6AAAu) {
            f.c.r[4] = A;
            f.c.r[14] = GT_CANARY + 14;
        } else {
            f.push_arg(0x4D4D);
            f.c.r[14] = A;
            const bool loaded = r.entry != 0x060A6AACu;  // the frame test comes before the loads
            f.c.r[13] = loaded ? REQ : GT_CANARY + 13;
            f.c.r[12] = loaded ? 0 : GT_CANARY + 12;
            f.c.r[9] = loaded ? 0x20000 : GT_CANARY + 9;
            f.c.r[11] = 0x060794CCu;
            f.c.r[10] = k0::F_060082B4;
            f.c.r[4] = REQ;
        }
        f.c.macl = 0x4D4D;
        EXPECT_EQ(f.run_raw(r.entry), SH2_SENTINEL_PR);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        for (uint32_t k = 9; k <= 14; ++k) EXPECT_EQ(f.c.r[k], 0x0E0E0E00u + k) << "R" << k;
        EXPECT_EQ(f.c.macl, 0x4D4Du);
        std::vector<uint32_t> v = addrs(f);
        EXPECT_EQ(std::count(v.begin(), v.end(), k0::F_060082B4), r.sound ? 1 : 0);
        ASSERT_EQ(s.reqs.size(), r.spawns.size());
        for (size_t i = 0; i < r.spawns.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(gt_hex(spawn_log::l(s.reqs[i], 4)), gt_hex(r.spawns[i].x));
            EXPECT_EQ(gt_hex(spawn_log::l(s.reqs[i], 16)), gt_hex(r.spawns[i].vx));
            if (r.spawns[0].x != FILL && r.spawns.size() == 2) {  // a whole pair: +20 and +24 too
                EXPECT_EQ(spawn_log::l(s.reqs[i], 20), 0x20000u);
                EXPECT_EQ(spawn_log::l(s.reqs[i], 24), 0u);
            }
        }
        if (r.entry == 0x060A6AE8u) {  // the fill before +54 is not made again
            EXPECT_EQ(f.get32(REQ + 28), FILL);
            EXPECT_EQ(f.get8(REQ + 52), 0x77u);
            EXPECT_EQ(f.get8(REQ + 54), 1u);
            EXPECT_EQ(f.get16(REQ + 50), 0x1840u);
        }
        EXPECT_EQ(f.get32(A + act::X), 0x00670000u);  // the flight goes on
    }
}

// The burst's calls return at the points listed after them: action 28's first spawn at 060A6BD2,
// action 29's sound at 060A6C0A and its first spawn at 060A6C84.
TEST(TvsFighterBJump, BurstReturnPoints) {
    for (uint8_t action : {28, 29}) {
        SCOPED_TRACE((int)action);
        guest_fixture f(&tvs_module);
        spawn_log s;
        jump_rig(f, s, action, 0);
        f.run(0x060A6A98u);
        std::vector<uint32_t> prs;
        for (const call_rec &c : f.calls)
            if (c.addr == 0x060794CCu || c.addr == k0::F_060082B4) prs.push_back(c.pr);
        ASSERT_EQ(prs.size(), 3u);
        if (action == 28) {
            EXPECT_EQ(gt_hex(prs[1]), gt_hex(0x060A6BD2u));
        }
        if (action == 29) {
            EXPECT_EQ(gt_hex(prs[0]), gt_hex(0x060A6C0Au));
            EXPECT_EQ(gt_hex(prs[1]), gt_hex(0x060A6C84u));
        }
    }
}

}  // namespace
