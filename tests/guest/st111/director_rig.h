// The scene director as its tests run it: the scene record, the party's slots, the slot-7 actor and its
// sub-task, and the services stubbed; the actor command step answers per slot from a table.
#pragma once
#include <stdint.h>

#include <array>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st111/module.h"
#include "guest/st111/st111.h"
#include "harness/guest_fixture.h"

namespace director {

constexpr uint32_t RECORD = 0x060C3000u, ACTOR7 = 0x060C1000u, SUBTASK7 = 0x060C1800u, TASK = 0x060C1C00u,
                   EFFECT = 0x060C1E00u, SPAWNED = 0x060C2000u;

// Scene 3's step table as the stage's file holds it.
inline void steps_table(guest_fixture &f) {
    const int16_t cases[] = {58, 190, 386, 450, 510, 558, 628, 684, 732, 788};
    for (uint32_t k = 0; k < 10; ++k) f.put16(0x060995ACu + 2 * k, (uint16_t)cases[k]);
}

struct world {
    guest_fixture &f;
    std::array<uint32_t, 32> step_answer{};  // the command step's R0 by slot
    explicit world(guest_fixture &g, uint8_t state, uint8_t scene, uint8_t step) : f(g) {
        f.fill(RECORD, RECORD + 240, 0);
        f.put8(RECORD + 10, state);
        f.put8(RECORD + 11, step);
        f.put8(k0::STORY_EVENT, scene);
        f.fill(ACTOR7, ACTOR7 + 440, 0);
        f.fill(SUBTASK7, SUBTASK7 + 36, 0);
        f.put32(k0::STORY_ACTORS + 28, ACTOR7);
        f.put32(k0::STORY_SUBTASKS + 28, SUBTASK7);
        f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
        f.put16(EFFECT + 12, 0);
        f.put16(TASK + 128, 0xFFFF);
        for (uint32_t k = 0; k < 5; ++k) f.put32(game::FIXED_SLOTS + 4 * k, 1 + k);
        steps_table(f);
        f.stub(st111::F_06099D08, [this](sh2_ctx &c) { c.r[0] = step_answer[c.r[4] & 31]; });
        for (uint32_t a : {game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_060625CC,
                           k0::F_060086D4, k0::F_060089BA, k0::F_060087F4, k0::F_06008714, game::F_06064B84})
            f.stub(a);
        f.stub_ret(game::F_060620F6, SPAWNED);
        f.stub_ret(game::F_06061B94, TASK);
        answers(0, 0, 0, 0);
    }
    // The scene wait, the count of slots 7 to 31, the party's settling and the queue's head.
    void answers(uint32_t wait, uint32_t count, uint32_t settled, uint32_t head) {
        f.stub_ret(game::F_06062568, wait);
        f.stub_ret(game::F_0606352A, count);
        f.stub_ret(game::F_060624B0, settled);
        f.stub_ret(game::F_06064C34, head);
    }
    std::vector<uint32_t> calls(bool with_steps = false) const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (with_steps || r.addr != st111::F_06099D08) v.push_back(r.addr);
        return v;
    }
    std::vector<uint32_t> step_slots() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (r.addr == st111::F_06099D08) v.push_back(r.r[4] * 1000 + r.r[6]);
        return v;
    }
};

}  // namespace director
