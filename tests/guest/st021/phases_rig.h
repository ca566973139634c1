// The event routine's scene part under test: the routine's 120-byte frame on the test stack, the event
// record, the actor table, and every callee a recorder (the command step answering per slot, the
// message queue and the idle test by the rig's fields).
#pragma once
#include <gtest/gtest.h>
#include <stdint.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/module.h"
#include "guest/st021/st021.h"
#include "event_rig.h"
#include "harness/guest_fixture.h"

namespace ph {

constexpr uint32_t EV = 0x060C4000u;  // the event record
constexpr uint32_t ACT0 = 0x060C6000u, ACT_SIZE = 0x200u;
constexpr uint32_t FRAME = GT_STACK_TOP - 120;  // R15 inside the routine
constexpr uint32_t PHASE = k0::STORY_EVENT;
constexpr uint32_t LIMIT_L = game::CAMERA + cam::LIMIT_L, LIMIT_R = game::CAMERA + cam::LIMIT_R;
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L, EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr uint32_t AFTER_PHASE7 = 0x06099BCAu;  // entered with R0 = -1, T = 0: the phase-6 test on

// The slots of party members 0 to 5 (member 0 is always slot 0; the others as GAME.BIN's words say).
constexpr uint32_t PARTY[6] = {0, 2, 5, 1, 4, 3};

inline uint32_t actor(uint32_t s) {
    return ACT0 + s * ACT_SIZE;
}

inline std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

struct rig {
    guest_fixture f{&st021_module};
    int32_t slot_result[32] = {};  // what the command step returns per slot
    uint32_t busy = 0;             // game_060624B0
    uint32_t head = 0;             // game_06064C34
    uint32_t current = 0;          // game_06064C3E
    uint32_t spawn_next = 0;       // the next actor game_060620F6 returns: the slot's actor, 0 = none
    bool spawn_fails = false;
    uint32_t spawn_dx = 0;        // the spawned actor stands this far from the X it was asked for
    std::vector<uint32_t> order;  // the callees in call order (command steps left out)

    rig() {
        f.stub(st021::F_0609BA5E, [this](sh2_ctx &c) {
            c.r[0] = (uint32_t)slot_result[c.r[4] & 31];
            clobber(c);
        });
        f.stub(game::F_060624B0, [this](sh2_ctx &c) {
            note(c, game::F_060624B0);
            c.r[0] = busy;
            clobber(c);
        });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) {
            note(c, game::F_06064C34);
            c.r[0] = head;
            clobber(c);
        });
        f.stub(game::F_06064C3E, [this](sh2_ctx &c) {
            note(c, game::F_06064C3E);
            c.r[0] = current;
            clobber(c);
        });
        f.stub(game::F_060620F6, [this](sh2_ctx &c) {
            note(c, game::F_060620F6);
            c.r[0] = spawn_fails ? 0 : actor(c.r[5] & 31);
            if (c.r[0]) {
                f.put32(c.r[0] + act::X, c.r[6] + spawn_dx);
                f.put32(c.r[0] + act::DEPTH, c.r[7]);
                f.put32(k0::STORY_ACTORS + 4 * (c.r[5] & 31), c.r[0]);
            }
            clobber(c);
        });
        for (uint32_t a :
             {game::F_06062BC4, game::F_06064B84, game::F_06064BD6, game::F_0606327A, game::F_0606AA00,
              game::F_06064BAA, game::F_060625CC, game::F_06061B94, game::F_06060CFE, game::F_06063B00,
              game::F_060620D0, k0::F_060092C2,   k0::F_06009362,   k0::F_06008714,   k0::F_060086D4,
              k0::F_060089BA,   k0::F_060094F4,   k0::F_06009478,   k0::F_0600920C,   k0::F_06009262})
            f.stub(a, [this, a](sh2_ctx &c) {
                note(c, a);
                c.r[0] = 0;
                clobber(c);
            });
        f.fill(EV, EV + 256, 0);
        f.fill(ACT0, ACT0 + 24 * ACT_SIZE, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        for (uint32_t k = 0; k < 5; ++k) f.put32(game::FIXED_SLOTS + 4 * k, PARTY[k + 1]);
        event_phase1_table(f);
    }
    void note(const sh2_ctx &, uint32_t a) { order.push_back(a); }
    // A callee leaves R1 to R7 as it likes: the routine must not rely on them after a call.
    static void clobber(sh2_ctx &c) {
        for (int n = 1; n <= 7; ++n) c.r[n] = 0xDEAD0000u + (uint32_t)n;
    }
    void place(uint32_t s) { f.put32(k0::STORY_ACTORS + 4 * s, actor(s)); }
    void phase(uint32_t p, uint32_t step) {
        f.put8(PHASE, p);
        f.put8(EV + 11, step);
    }
    // One run from `addr` inside the routine: the frame built as the prologue leaves it, then the
    // common exit must pop it and return to the caller.
    void run(uint32_t addr) {
        order.clear();
        f.c.r[15] = FRAME;
        f.put32(FRAME + 96, EV);
        f.put32(FRAME + 100, SH2_SENTINEL_PR);
        for (uint32_t k = 0; k < 4; ++k) f.put32(FRAME + 104 + 4 * k, GT_CANARY + 8 + k);
        f.c.pr = 0x0BAD0001u;
        const uint32_t next = f.run_raw(addr);
        EXPECT_EQ(gt_hex(next), gt_hex(SH2_SENTINEL_PR)) << "the exit returns to the routine's caller";
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP)) << "the exit releases the frame";
        for (uint32_t k = 0; k < 4; ++k)
            EXPECT_EQ(gt_hex(f.c.r[8 + k]), gt_hex(GT_CANARY + 8 + k)) << "R" << 8 + k;
    }
    // A frame of the phases from 6 down (phase 7's dispatch past its last step).
    void frame_after7() {
        clobber(f.c);
        f.c.r[0] = 0xFFFFFFFFu;
        f.c.t = 0;
        run(AFTER_PHASE7);
    }
    uint32_t fw(uint32_t off) const { return f.get32(FRAME + off); }
    int8_t cmd(uint32_t s) const { return (int8_t)f.get8(EV + 12 + s); }
    uint32_t param(uint32_t s) const { return f.get32(EV + 80 + 4 * s); }
    int8_t step() const { return (int8_t)f.get8(EV + 11); }
    uint32_t ev32(uint32_t off) const { return f.get32(EV + off); }
    size_t count(uint32_t addr) const { return calls_to(f, addr).size(); }
    // The slots the command steps of the last run were given, in order.
    std::vector<uint32_t> stepped() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : calls_to(f, st021::F_0609BA5E)) v.push_back(r.r[4]);
        return v;
    }
    std::vector<uint32_t> messages() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : calls_to(f, game::F_06064B84)) v.push_back(r.r[4]);
        return v;
    }
};

}  // namespace ph
