// The type B character's ring move (mode 47) entered inside its unrolled loops, for the stages that hold
// it: a frame with the routine's saves and locals, the registers its set-up leaves (R8 = 11, R9 = 170,
// R10 = 64, R11 = 256, R12 = 0, R13 the actor, R14 the request or the shot), the row's own registers;
// the run must remove the frame, hand back the saved PR and restore R8 to R14.
#pragma once
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace stage_type_b_ring_inner {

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
    uint32_t fn, x, height, depth, size, w36, w50;
};

struct row {
    const char *name;
    uint32_t entry;
    uint16_t counter;  // the body the entry lies in
    uint8_t frame;     // 2 the charge, 3 the volley
    uint16_t timer;    // 0: sparks too
    std::vector<std::pair<int, uint32_t>> regs;
    size_t rings;                       // ring objects spawned, or (in the volley) allocations made
    std::vector<uint32_t> first_calls;  // the run's first callees
    std::vector<std::pair<int, uint32_t>>
        first;  // the first spawn's x (0), height (1), size (2), +36 (3), +50 (4)
    std::vector<std::pair<uint32_t, uint32_t>> shot = {};  // fields of the shot P: offset, value
    uint32_t charge = 0x00301000u;      // the charge +156 after a charge-phase run (0x300000 on entry)
    uint16_t pressed = 0;               // the actor's pad word +420
    std::vector<uint32_t> pushed = {};  // words pushed below the frame's locals (a centre kept there)
};

struct run_result {
    std::vector<spawned> spawns;
    std::vector<uint32_t> callees, r4s;  // each call's callee and R4
    uint32_t frame = 0, timer = 0;       // the actor's animation frame and timer afterwards
};

inline run_result run_row(const sh2_module *m, const row &w) {
    SCOPED_TRACE(w.name);
    guest_fixture f(m);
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
    f.put16(A + act::PRESSED, w.pressed);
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
                                  f.get16(DESC + 42), f.get32(DESC + 36), f.get16(DESC + 50)});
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
    for (uint32_t v : w.pushed) f.push_arg(v);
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
        const uint32_t got = what == 0   ? s.x
                             : what == 1 ? s.height
                             : what == 2 ? s.size
                             : what == 3 ? s.w36
                                         : s.w50;
        EXPECT_EQ(gt_hex(got), gt_hex(v)) << what;
    }
    for (const auto &[off, v] : w.shot) {
        const uint32_t got = off == 8 || (off >= 124 && off <= 132) ? f.get32(P + off)
                             : off >= 160 && off <= 182             ? f.get16(P + off)
                                                                    : f.get8(P + off);
        EXPECT_EQ(gt_hex(got), gt_hex(v)) << off;
    }
    if (w.frame == 2) {
        EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), gt_hex(w.charge)) << "the charge step added once";
    }
    out.frame = f.get8(A + act::FRAME);
    out.timer = f.get16(A + act::FRAME_TIMER);
    return out;
}

constexpr int X = 0, HEIGHT = 1, SIZE = 2, W36 = 3, W50 = 4;  // the first spawn's fields a row checks

}  // namespace stage_type_b_ring_inner
