// A stage hook run: the hook record, GAME.BIN's and the kernel's services stubbed and logged, the
// cast cue step stubbed (its answer scripted per role), a frame of the hook from its start.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st011/module.h"
#include "harness/guest_fixture.h"

namespace st011_test {

constexpr uint32_t REC = 0x060C4000;     // the hook record
constexpr uint32_t ACTORS = 0x060C6000;  // actor records, 0x200 apart by slot
// Slot 1 is at 0x060C6200 and slot 11 at 0x060C7600. The 0x4000 bytes up to EFFECT_RECORD leave
// room for 32 slots.
inline uint32_t actor(uint32_t slot) {
    return ACTORS + 0x200 * slot;
}
constexpr uint32_t EFFECT_RECORD = 0x060CA000;
constexpr uint32_t BLOCK = 0x060CB000;  // a sub-task block the sub-task service answers
constexpr uint32_t DISPLAY_EFFECT = 0x060CC000;

struct hook_rig {
    guest_fixture f{&st011_module};
    // Answers of the stubs below. They are read when the stub is called, so a test may set them
    // after construction, up to the call of frame().
    uint32_t suppressed = 0, busy = 0, queue = 0, effect = EFFECT_RECORD, task = 0;
    std::map<uint32_t, uint32_t> cast_answer;  // by role
    // Handed out in order, one per call; once the list is used up the answer is 0.
    std::vector<uint32_t> randoms;
    size_t next_random = 0;
    hook_rig() {
        for (uint32_t a :
             {game::F_06063B00, game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_06063760,
              game::F_06063796, game::F_060635E0, game::F_06062452, game::F_06062480, game::F_0606C5F0,
              game::F_06063572, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
              game::F_0606CDB8, game::F_060627D0, game::F_06061B94, game::F_06064B84, game::F_06062BC4,
              game::F_06061CC6, game::F_060625CC, k0::F_0600D692})
            f.stub(a);
        f.stub(game::F_06062568, [this](sh2_ctx &c) { c.r[0] = suppressed; });
        f.stub(game::F_060624B0, [this](sh2_ctx &c) { c.r[0] = busy; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue; });
        f.stub(game::F_06061C5E, [](sh2_ctx &c) { c.r[0] = BLOCK; });
        f.stub(game::F_060780CA, [this](sh2_ctx &c) { c.r[0] = effect; });
        // Answers the record of the slot in R5 but doesn't enter it in STORY_ACTORS, so a spawned
        // slot still reads as empty there.
        f.stub(game::F_060620F6, [](sh2_ctx &c) { c.r[0] = actor(c.r[5]); });
        f.stub(game::F_06063504,
               [this](sh2_ctx &c) { c.r[0] = next_random < randoms.size() ? randoms[next_random++] : 0; });
        // Divides by 128 and rounds up: 0xB0 gives (176 + 127) / 128 = 2.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = task; });
        // The divisor is in R0 and the dividend in R1, both signed, and the quotient is cut toward
        // zero. The remainder below takes its operands the same way.
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        // The role arrives in R6. A role without a scripted answer gets 1, so a test has to name
        // just the roles it wants to differ.
        f.stub(st011::F_0609A3CA, [this](sh2_ctx &c) {
            auto it = cast_answer.find(c.r[6]);
            c.r[0] = it == cast_answer.end() ? 1 : it->second;
        });
        f.put32(game::DISPLAY_EFFECT_PTR, DISPLAY_EFFECT);
        // Cast roles 1 to 5 in slots 0, 3, 4, 5, 11; players in slots 1 and 2 once placed.
        const uint32_t slots[5] = {0, 3, 4, 5, 11};
        // Role r + 1 finds its slot in word r, so role 5 reads slot 11 from FIXED_SLOTS + 16.
        for (uint32_t r = 0; r < 5; ++r) f.put32(game::FIXED_SLOTS + 4 * r, slots[r]);
        for (uint32_t s : {0u, 3u, 4u, 5u, 11u}) place(s);
        f.put8(k0::STORY_PARTY + 0, 0);
    }
    void place(uint32_t slot) { f.put32(k0::STORY_ACTORS + 4 * slot, actor(slot)); }
    // Clears the log first, so the calls seen afterwards belong to this frame alone. Guest RAM is
    // kept, and pointers from an earlier calls_to() are no longer valid.
    void frame() {
        f.calls.clear();
        f.c.r[4] = REC;
        f.run(0x060994F4);
    }
    std::vector<const call_rec *> calls_to(uint32_t a) const {
        std::vector<const call_rec *> v;
        for (const call_rec &r : f.calls)
            if (r.addr == a) v.push_back(&r);
        return v;
    }
    int count(uint32_t a) const { return (int)calls_to(a).size(); }
};

}  // namespace st011_test
