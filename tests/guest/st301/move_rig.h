// Shared rig of the move tests: an actor on its floor with every spawner, setter and kernel service its
// moves call stubbed; each call is logged with the spawn request's position and speeds at the time.
#pragma once
#include <stdint.h>

#include <utility>
#include <vector>

#include "actor_rig.h"
#include "guest/st301/st301.h"

namespace st301_moves {

// Prepares guest memory for one actor at A and one spawnable record at P, replaces the routines
// the moves call with stubs, and runs a move's entry once per run(). A test first sets randoms,
// alloc or actor fields, calls run(), then reads guest memory, handler, log and resets. The
// arithmetic stubs only compute R0, while the spawners and setters pass through note(), which
// decides what a call leaves behind. The log is not cleared between runs, so several ticks on one
// rig append to each other.
inline constexpr uint32_t A = 0x060C1000u, P = 0x060C3000u, REQ = game::SPAWN_REQUEST,
                          LINE = game::EFFECT_REQUEST;

struct shot {
    uint32_t addr, x, y, vx, colour;
};

// The stubs capture this, so a rig has to stay at the address where it was built for as long as
// its fixture runs.
struct move_rig {
    guest_fixture f{&st301_module};
    std::vector<shot> log;  // every call, with the spawn request (or the line's colour) at the time
    std::vector<std::pair<uint32_t, uint32_t>> resets;  // the block resets, not in log: (routine, R4)
    uint32_t alloc = P;
    std::vector<uint32_t> randoms;  // the draws, in order
    size_t drawn = 0;
    uint32_t handler = 0;  // the last allocation's handler
    move_rig() {
        f.fill(A, A + 440, 0);
        // Filled with 0x5A instead of zero, so that a field the move leaves unwritten cannot pass
        // for one it cleared.
        f.fill(P, P + 320, 0x5A);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::FLOOR, 0x00C00000);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::DEPTH_BIAS, 20);
        st301_runtime(f);
        // Takes the divisor in R0 and the dividend in R1; a zero divisor gives 0 because the
        // host's own % would be undefined.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)(int16_t)(c.r[4] * 4); });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)(int16_t)(0 - c.r[4]); });
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            // A failed ASSERT only returns from the stub with R0 unchanged, so the guest code
            // still runs on after it.
            ASSERT_LT(drawn, randoms.size()) << "a draw too many";
            c.r[0] = randoms[drawn++];
        });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            note(c, k0::F_06009478);
            handler = c.r[7];
            c.r[0] = alloc;
        });
        // These stubs write no register, so after the call R0 is whatever it was before.
        for (uint32_t s :
             {k0::F_060082B4,   game::F_0606F9C2, game::F_060780CA,  game::F_06077FFC, game::F_060783EC,
              game::F_060787A4, game::F_0606F434, game::F_0606ABD6,  game::F_0606AA00, game::F_0606ACC0,
              game::F_0606AD8C, game::F_0606CCFC, game::F_0606CD04,  game::F_0606CD3A, game::F_0606CD5C,
              game::F_0606CDB8, game::F_0606AA36, st301::F_0609D7CA, game::F_060782CC, game::F_0606C4EC,
              game::F_0606FDA0})
            f.stub(s, [this, s](sh2_ctx &c) { note(c, s); });
    }
    // What x and y mean depends on the routine: for calls logged by register they hold R4 and R5,
    // not a position. Requests are copied at the call because the next spawn reuses the same
    // block.
    void note(const sh2_ctx &c, uint32_t s) {
        if (s == game::F_0606FDA0)
            log.push_back({s, f.get32(LINE + 0), f.get32(LINE + 4), f.get32(LINE + 16), f.get16(LINE + 24)});
        else if (s == game::F_0606F9C2)
            log.push_back({s, 0, 0, 0, f.get16(LINE + 24)});
        else if (s == k0::F_060082B4)
            log.push_back({s, c.r[4], 0, 0, 0});
        else if (s == game::F_0606F434 || s == game::F_0606ABD6 || s == game::F_0606AA00 ||
                 s == game::F_0606AA36 || s == game::F_0606C4EC || s == game::F_0606ACC0 ||
                 s == game::F_0606AD8C || s == k0::F_06009478)
            log.push_back({s, c.r[4], c.r[5], 0, 0});
        else if (s == game::F_0606CCFC || s == game::F_0606CD04 || s == game::F_0606CD3A ||
                 s == game::F_0606CD5C || s == game::F_0606CDB8)
            resets.emplace_back(s, c.r[4]);
        else
            log.push_back({s, f.get32(REQ + 4), f.get32(REQ + 8), f.get32(REQ + 16), f.get16(REQ + 50)});
    }
    std::vector<uint32_t> addrs() const {
        std::vector<uint32_t> v;
        for (const shot &s : log) v.push_back(s.addr);
        return v;
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
};

using addrs = std::vector<uint32_t>;
inline const uint32_t SOUND = k0::F_060082B4, LINE_FX = game::F_0606F9C2, PARTICLE = game::F_060780CA,
                      EFFECT = game::F_06077FFC, ALLOC = k0::F_06009478, ATTRS = game::F_0606F434;

}  // namespace st301_moves
