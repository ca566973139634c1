// Kind B's ring volley (mode 47) entered inside its unrolled loops: each entry finishes the body it lies
// in from the registers it is handed, runs the bodies the counter local leaves and removes the frame.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st162/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u, P = 0x060C2000u, DESC = game::SPAWN_REQUEST;
constexpr uint32_t SINE = k0::F_06009764, COSINE = k0::F_06009772, DIV = k0::F_0601B6A0, REM = k0::F_0601B7A4,
                   RANDOM = k0::F_06012336, ABS = k0::F_0601BBBC, COUNT = k0::F_060094F4,
                   ALLOC = k0::F_06009478, RING = game::F_060780CA, SPARK = game::F_06077FFC,
                   SOUND = k0::F_060082B4, PAY = game::F_0606D428;
constexpr uint32_t X0 = 0x01000000u, H0 = 0x00800000u, D0 = 0x00300000u;
constexpr uint32_t BASE = H0 - 0x0100u * 0x3000u;  // the ring's centre height at scale 0x0100
constexpr uint32_t Q384 = 0x80u * 384u;            // the cosine 0x80 at scale 0x0100, times 384

// What one spawn call found in the request.
struct spawned {
    uint32_t fn, x, height, depth, size, w36;
};

struct row {
    const char *name;
    uint32_t entry;
    uint16_t counter;  // the body the entry lies in
    uint8_t frame;     // 2 the charge, 3 the volley
    uint16_t timer;    // 0: sparks too
    std::vector<std::pair<int, uint32_t>> regs;
    size_t rings;                                 // ring objects spawned, or (in the volley) allocations made
    std::vector<uint32_t> first_calls;            // the run's first callees
    std::vector<std::pair<int, uint32_t>> first;  // the first spawn's x (0), height (1), size (2), +36 (3)
    std::vector<std::pair<uint32_t, uint32_t>> shot =
        {};  // a byte/halfword/long of the shot P: offset, value
};

struct run_result {
    std::vector<spawned> spawns;
    std::vector<uint32_t> callees, r4s;  // each call's callee and R4
};

run_result run_row(const row &w) {
    SCOPED_TRACE(w.name);
    guest_fixture f(&st162_module);
    run_result out;
    f.fill(A, A + 440, 0);
    f.fill(P, P + 320, 0);
    f.fill(DESC, DESC + 64, 0x44);
    f.put32(DESC + 12, 0x0ABCD000u);
    f.put32(A + act::X, X0);
    f.put32(A + act::HEIGHT, H0);
    f.put32(A + act::DEPTH, D0);
    f.put32(A + act::MOTION_WORD, 0x00300000u);
    for (uint32_t o : {act::SCALE, act::SCALE_X, act::SCALE_Y}) f.put16(A + o, 0x0100);
    f.put16(A + act::DEPTH_BIAS, 40);
    f.put8(A + act::FRAME, w.frame);
    f.put16(A + act::FRAME_TIMER, w.timer);
    f.stub(SINE, [](sh2_ctx &c) { c.r[0] = 0x40; });
    f.stub(COSINE, [](sh2_ctx &c) { c.r[0] = 0x80; });
    f.stub(DIV, [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(REM, [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    f.stub(ABS, [](sh2_ctx &c) { c.r[0] = c.r[4]; });
    f.stub(RANDOM, [](sh2_ctx &c) { c.r[0] = 0x00000100u; });
    f.stub(COUNT, [](sh2_ctx &c) { c.r[0] = 3; });
    f.stub(ALLOC, [](sh2_ctx &c) { c.r[0] = 0; });
    for (uint32_t fn : {RING, SPARK})
        f.stub(fn, [&f, &out, fn](sh2_ctx &) {
            out.spawns.push_back({fn, f.get32(DESC + 4), f.get32(DESC + 8), f.get32(DESC + 12),
                                  f.get16(DESC + 42), f.get32(DESC + 36)});
        });
    for (uint32_t a : {SOUND, PAY, game::F_0606F434, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                       game::F_0606CD5C, game::F_0606CDB8})
        f.stub(a);
    for (uint32_t k = 0; k < 14; ++k) f.push_arg(0x06001000u + k);
    const uint32_t sp = f.c.r[15] + 56;
    f.put16(f.c.r[15] + 0, 170u * w.counter);
    f.put16(f.c.r[15] + 4, w.counter);
    f.put16(f.c.r[15] + 12, 0x40);
    f.put32(f.c.r[15] + 16, w.frame == 2 ? 0x1000u : 0x00800000u);
    f.c.r[8] = 11, f.c.r[9] = 170, f.c.r[10] = 64, f.c.r[11] = 256, f.c.r[12] = 0, f.c.r[13] = A;
    f.c.r[14] = w.frame == 2 ? DESC : P;
    for (const auto &[r, v] : w.regs) f.c.r[r] = v;
    const uint32_t next = f.run_raw(w.entry);
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(gt_hex(next), "06001007") << "the saved PR";
    for (int r = 8; r <= 14; ++r) EXPECT_EQ(gt_hex(f.c.r[r]), gt_hex(0x06001000u + 14u - (uint32_t)r)) << r;
    for (const call_rec &c : f.calls) {
        out.callees.push_back(c.addr);
        out.r4s.push_back(c.r[4]);
    }
    size_t rings = 0, allocs = 0;
    for (const spawned &s : out.spawns) rings += s.fn == RING;
    for (uint32_t a : out.callees) allocs += a == ALLOC;
    EXPECT_EQ(w.frame == 2 ? rings : allocs, w.rings);
    for (size_t k = 0; k < w.first_calls.size(); ++k) {
        if (k >= out.callees.size()) {
            ADD_FAILURE() << "only " << out.callees.size() << " calls";
            break;
        }
        EXPECT_EQ(gt_hex(out.callees[k]), gt_hex(w.first_calls[k])) << k;
    }
    for (const auto &[what, v] : w.first) {
        if (out.spawns.empty()) {
            ADD_FAILURE() << "no spawn";
            break;
        }
        const spawned &s = out.spawns[0];
        const uint32_t got = what == 0 ? s.x : what == 1 ? s.height : what == 2 ? s.size : s.w36;
        EXPECT_EQ(gt_hex(got), gt_hex(v)) << what;
    }
    for (const auto &[off, v] : w.shot) {
        const uint32_t got = off == 8 || (off >= 124 && off <= 132) ? f.get32(P + off)
                             : off >= 160 && off <= 182             ? f.get16(P + off)
                                                                    : f.get8(P + off);
        EXPECT_EQ(gt_hex(got), gt_hex(v)) << off;
    }
    if (w.frame == 2) {
        EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), "00301000") << "the charge step added once";
    }
    return out;
}

constexpr int X = 0, HEIGHT = 1, SIZE = 2, W36 = 3;

TEST(St162KindBRingInner, ChargeBodies) {
    const row rows[] = {
        {"0609DAD0 body 1's height from the base in R1: R4 and R5 taken as halfwords",
         0x0609DAD0u,
         0,
         2,
         1,
         {{1, 0x00500000u}, {4, 0x12340080u}, {5, 0xFFFF0200u}},
         6,
         {DIV, DIV, DIV, RING},
         {{HEIGHT, 0x00500000u - 0x100u * 384u}, {X, 0x44444444u}, {SIZE, 0x30}}},
        {"0609DAF0 body 1's height store of R2, the size from the long at R1",
         0x0609DAF0u,
         0,
         2,
         1,
         {{1, act::MOTION_WORD}, {2, 0x00500000u}},
         6,
         {DIV, DIV, RING},
         {{HEIGHT, 0x00500000u}, {SIZE, 0x30}}},
        {"0609DD10 body 2's spark X from R0 + R2 and the long at R3",
         0x0609DD10u,
         1,
         2,
         0,
         {{0, 0x1000}, {2, 0xFFE00000u}, {3, act::X}},
         4,
         {RANDOM, ABS, SPARK},
         {{X, X0 + 0x1000u - 0x200000u}, {HEIGHT, H0 - 0x100u * 0x3000u + 0x100u - 0x200000u}}},
        {"0609DEA8 body 3's spark from its +36: the request's depth copied, then its draws",
         0x0609DEA8u,
         2,
         2,
         0,
         {},
         3,
         {RANDOM, ABS, RANDOM, ABS, SPARK},
         {{W36, 0x0ABCD000u}, {X, X0 + 0x100u - 0x200000u}}},
        {"0609DFD6 body 4's height from the base in R1",
         0x0609DFD6u,
         3,
         2,
         1,
         {{1, 0x00500000u}, {4, 0x80}, {5, 0x100}},
         3,
         {DIV, DIV, DIV, RING},
         {{HEIGHT, 0x00500000u - Q384}}},
        {"0609E0E8 the loop head with the counter at 0: all six bodies",
         0x0609E0E8u,
         0,
         2,
         1,
         {},
         6,
         {SINE, COSINE},
         {{HEIGHT, BASE - Q384}}},
        {"0609E0E8 the loop head with the counter at 4: the further body twice",
         0x0609E0E8u,
         4,
         2,
         1,
         {},
         2,
         {SINE, COSINE},
         {{HEIGHT, BASE - Q384}}},
        {"0609E0E8 the loop head with the counter at 6: the sound, the gauge point and the charge",
         0x0609E0E8u,
         6,
         2,
         1,
         {},
         0,
         {SOUND, PAY},
         {}},
    };
    for (const row &w : rows) run_row(w);
    // The further body's angles from the loop head: 680 and 850.
    const run_result r = run_row(rows[6]);
    std::vector<uint32_t> angles;
    for (size_t k = 0; k < r.callees.size(); ++k)
        if (r.callees[k] == SINE) angles.push_back(r.r4s[k]);
    EXPECT_EQ(angles, (std::vector<uint32_t>{680, 850}));
}

TEST(St162KindBRingInner, VolleyBodies) {
    const uint32_t height = H0 - 0x100u * 0x3000u - Q384;
    const row rows[] = {
        {"0609E3AE body 1 after its second block set-up: the shot's fields, stats and sound",
         0x0609E3AEu,
         0,
         3,
         0,
         {{14, P}},
         5,
         {game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, DIV, DIV, DIV, DIV, game::F_0606F434, SOUND,
          SINE},
         {},
         {{186, 1},
          {86, 11},
          {263, 7},
          {160, 64},
          {124, X0 + 0x40u * 384u},
          {128, height},
          {132, D0},
          {164, 0x30},
          {174, 41},
          {182, 64},
          {8, A}}},
        {"0609E818 body 4's last block set-up at R4 + R14",
         0x0609E818u,
         3,
         3,
         0,
         {{4, 196}, {14, P}},
         2,
         {game::F_0606CDB8, DIV, DIV, DIV, DIV, game::F_0606F434, SOUND, SINE},
         {},
         {{186, 1}, {263, 7}, {124, X0 + 0x40u * 384u}, {128, height}, {164, 0x30}, {8, A}}},
    };
    for (const row &w : rows) run_row(w);
    const run_result r = run_row(rows[1]);
    EXPECT_EQ(gt_hex(r.r4s.at(0)), gt_hex(P + 196)) << "the block at R4 + R14";
}

}  // namespace
