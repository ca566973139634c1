// Shared set-up of kind D's motion-mode tests: an actor at a known place, the object allocator
// answering from a list, every GAME.BIN and kernel callee of the modes stubbed.
#pragma once
#include <stdint.h>

#include <string>
#include <utility>
#include <vector>

#include "actor_rig.h"
#include "guest/st052/st052.h"

// Prepares guest memory and stubs so that a motion routine can be run alone and judged by what it
// writes and calls. The constructor installs the stubs, clears the actor and gives it known
// values; a test then changes fields, fills allocs and calls run(). After that it reads memory, or
// names() for the calls in order.
constexpr uint32_t KD_A = 0x060C1000u;
constexpr uint32_t KD_OBJ1 = 0x060D0000u, KD_OBJ2 = 0x060D0400u;

// Stubs capture this, so a rig must stay where it was built; a copy's stubs would still use the
// original's lists.
struct kind_d_rig {
    guest_fixture f{&st052_module};
    std::vector<uint32_t> allocs;  // the records the allocator hands out in turn (0: none free)
    explicit kind_d_rig(uint8_t frame = 0, uint16_t timer = 0) {
        st052_runtime(f);
        // Remainder with the divisor in r0 and the dividend in r1; the test for 0 keeps the host
        // from dividing by zero.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Rounds a size up to units of 128 bytes: 320 gives 3, 128 gives 1, 129 gives 2.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            // Records are handed out from the front. An empty list keeps answering 0, so a test
            // that queues nothing sees failed allocations.
            c.r[0] = allocs.empty() ? 0 : allocs.front();
            if (!allocs.empty()) allocs.erase(allocs.begin());
        });
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_0606F434, game::F_0606F9C2, game::F_060780CA, game::F_06063B00, game::F_0606FDA0,
              game::F_0606D428, k0::F_060082B4, game::F_0606AA00, st052::F_0609FF26, st052::F_060A0140,
              st052::F_060A0044, st052::F_060A0094, st052::F_060A00E4})
            f.stub(a);
        // The actor starts at zero but the objects at 0xEE, so that a cleared field can be told
        // from an untouched one.
        f.fill(KD_A, KD_A + 440, 0);
        f.fill(KD_OBJ1, KD_OBJ1 + 320, 0xEE);
        f.fill(KD_OBJ2, KD_OBJ2 + 320, 0xEE);
        f.put8(KD_A + act::FRAME, frame);
        f.put16(KD_A + act::FRAME_TIMER, timer);
        f.put32(KD_A + act::X, 0x00500000);
        f.put32(KD_A + act::HEIGHT, 0x00200000);
        f.put32(KD_A + act::DEPTH, 0x00C00000);
        f.put16(KD_A + act::SCALE, 0x100);
        f.put16(KD_A + act::SCALE_X, 0x100);
        f.put16(KD_A + act::SCALE_Y, 0x100);
        f.put16(KD_A + act::DEPTH_BIAS, 7);
        f.put8(KD_A + act::BIT, 3);
        f.put8(KD_A + act::SAVED_SIDE, 1);
        f.put8(k0::STORY_EVENT, 0);
    }
    // The random numbers the kernel's generator gives in turn (then 1); draws() counts the calls.
    void randoms(std::vector<uint32_t> v) {
        // Kept in a member because the stub runs after this call has returned.
        random_ = std::move(v);
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            c.r[0] = random_.empty() ? 1 : random_.front();
            if (!random_.empty()) random_.erase(random_.begin());
        });
    }
    int draws() const { return (int)calls_to(f, k0::F_06012336).size(); }
    void run(uint32_t entry) {
        f.c.r[4] = KD_A;
        f.run(entry);
    }
    std::string names() const {
        std::string s;
        for (const call_rec &c : f.calls) {
            // Leaves out two kernel routines and the random generator, so expected strings list
            // only the calls of interest.
            if (c.addr == k0::F_0601B6A0 || c.addr == k0::F_0601B7A4 || c.addr == k0::F_06012336) continue;
            if (!s.empty()) s.push_back(' ');
            // Drops the first two of the eight digits: 0x0606AA00 becomes "06AA00".
            s.append(gt_hex(c.addr), 2, 6);
        }
        return s;
    }

private:
    std::vector<uint32_t> random_;
};
