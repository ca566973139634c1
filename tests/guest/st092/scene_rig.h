// The director's frame and registers for the scenes' entries: the eight saves (PR word 0xA5A50001), 12
// bytes of locals (slot 8's, slot 7's and the first fixed actor's script results), the event record and
// the opponents of slots 7 and 8; the script step and GAME.BIN's services stubbed.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/st092/st092.h"
#include "runtime.h"

namespace scene {

constexpr uint32_t D = 0x060C4000u;  // the event record
constexpr uint32_t A7 = 0x060C1000u, A8 = 0x060C1200u, SPAWNED = 0x060C2000u, TASK = 0x060C3000u;
constexpr uint32_t FIXED = 0x06095B88u;

struct rig {
    guest_fixture f{&st092_module};
    uint32_t sp = 0;
    explicit rig(uint8_t step, uint8_t mode) {
        f.fill(D, D + 240, 0);
        f.put8(D + 11, step);
        f.put8(k0::STORY_EVENT, mode);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.put32(k0::STORY_ACTORS + 28, A7);
        f.put32(k0::STORY_ACTORS + 32, A8);
        f.fill(A7, A7 + 440, 0);
        f.fill(A8, A8 + 440, 0);
        f.fill(TASK, TASK + 256, 0xFF);
        for (uint32_t k = 0; k < 5; ++k) f.put32(FIXED + 4 * k, 1 + k);
        f.stub_ret(st092::F_06099D64, 0);
        f.stub_ret(game::F_060620F6, SPAWNED);
        f.stub_ret(game::F_06061B94, TASK);
        f.stub_ret(game::F_06064C34, 0);
        for (uint32_t a : {game::F_06064B84, game::F_06062428, game::F_060625CC, game::F_060624B0,
                           k0::F_060086D4, k0::F_060089BA, k0::F_06008714})
            f.stub_ret(a, 0);
    }
    // Enters `entry` with the frame, the locals and the director's registers of the mode tail (R0 = l0,
    // as the opening is entered with slot 8's result).
    void enter(uint32_t entry, uint32_t l0, uint32_t l4, uint32_t l8) {
        for (int k = 8; k >= 1; --k) f.push_arg(0xA5A50000u + k);
        sp = f.c.r[15];
        f.push_arg(l8);
        f.push_arg(l4);
        f.push_arg(l0);
        f.c.r[14] = D, f.c.r[8] = k0::STORY_ACTORS, f.c.r[9] = 0, f.c.r[12] = 1;
        f.c.r[10] = game::SPAWN_REQUEST, f.c.r[11] = game::F_06064B84, f.c.r[13] = 255;
        f.c.r[0] = l0;
        if (entry == st092::F_06099670) f.c.r[0] = 68, f.c.r[6] = saved;
        f.run_raw(entry);
    }
    uint32_t saved = 0;  // R6 for the ending's step: the centre the mode tail read at +140
    void expect_returned() const {
        EXPECT_EQ(gt_hex(f.c.next), "A5A50001") << "returns through the frame's PR";
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 32));
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A50008");
        EXPECT_EQ(gt_hex(f.c.r[8]), "A5A50002");
    }
    uint8_t step() { return f.get8(D + 11); }
    uint8_t command(uint32_t s) { return f.get8(D + 12 + s); }
    uint32_t param(uint32_t s) { return f.get32(D + 80 + 4 * s); }
    // The messages queued, in order.
    std::vector<uint32_t> messages() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr == game::F_06064B84) v.push_back(c.r[4]);
        return v;
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
};

}  // namespace scene
