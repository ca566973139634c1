// Shared set-up of the scene blocks' tests: the scene record, the block's state table as the stage's
// file holds it, every callee stubbed (spawns placed in the actor table, messages and spawn presets
// recorded).
#pragma once
#include <stdint.h>

#include <map>
#include <vector>

#include "actor_rig.h"
#include "guest/st052/st052.h"

namespace scene_rig_ns {

constexpr uint32_t REC = 0x060C4000u;
constexpr uint32_t CAM_X = 0x04000000u;
constexpr uint32_t EFFECT = 0x060C3000u;  // the display-effect task record
constexpr uint32_t TASK = 0x060C3400u;    // a companion display task
constexpr uint32_t OBJ = 0x060C3800u;     // a thrown object
// Code addresses of the thirteen mode-1 bodies in table order. The constructor stores each as a
// 16-bit offset from MODE1_BASE, so moving an entry here changes which body the dispatch reaches
// for a state.
constexpr uint32_t BODIES[13] = {0x0609A17A, 0x0609A36E, 0x0609A44C, 0x0609A878, 0x0609A928,
                                 0x0609A956, 0x0609AA10, 0x0609AA86, 0x0609AAC0, 0x0609AAF4,
                                 0x0609AB98, 0x0609ABFC, 0x0609AC4C};
using calls = std::vector<std::pair<uint32_t, uint32_t>>;

// Actor records lie 0x200 bytes apart, which puts slot 12 at 0x060C9800. The constructor clears 24
// of them, so slots 0 to 23 start zeroed.
inline uint32_t actor_at(uint32_t slot) {
    return 0x060C8000u + 0x200 * slot;
}

// One spawn call. The first four members and ret are its registers r4 to r7 and PR; the last four
// are read from the shared SPAWN preset at that moment, so a preset rewritten for the next spawn
// does not alter this record.
struct spawn_rec {
    uint32_t kind, slot, x, z, ret;
    uint32_t flags, side, level, subtask;
};

struct scene_rig {
    guest_fixture f{&st052_module};
    std::vector<spawn_rec> spawns;
    std::vector<uint32_t> messages;
    uint32_t busy = 0, queue = 0;
    explicit scene_rig(uint8_t state) {
        st052_runtime(f);
        for (int i = 0; i < 13; ++i) f.put16(st052::MODE1_CASES + 2 * i, BODIES[i] - st052::MODE1_BASE);
        for (uint32_t a : {game::F_06061CC6, game::F_0606C5F0, game::F_0606CCFC, game::F_0606CD04,
                           game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_060627D0,
                           game::F_060625CC, k0::F_060086D4, k0::F_06008714})
            f.stub(a);
        f.stub_ret(st052::F_0609ACCC, 1);
        f.stub_ret(game::F_06061B94, TASK);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, OBJ);
        // The answer is read when the call happens, so a test may change busy between runs. The
        // callbacks hold this rig's address, so the rig must stay where it was built.
        f.stub(game::F_060624B0, [this](sh2_ctx &c) { c.r[0] = busy; });
        f.stub(k0::F_060089BA);
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue; });
        f.stub(game::F_06064B84, [this](sh2_ctx &c) { messages.push_back(c.r[4]); });
        f.stub(game::F_060620F6, [this](sh2_ctx &c) {
            spawns.push_back({c.r[4], c.r[5], c.r[6], c.r[7], c.pr, f.get8(game::SPAWN + 1),
                              f.get8(game::SPAWN + 5), f.get8(game::SPAWN + 6), f.get16(game::SPAWN + 8)});
            const uint32_t a = actor_at(c.r[5]);
            f.put32(k0::STORY_ACTORS + 4 * c.r[5], a);
            f.put32(a + act::X, c.r[6]);
            f.put32(a + act::DEPTH, c.r[7]);
            c.r[0] = a;
        });
        f.fill(REC, REC + 240, 0);
        f.fill(0x060C8000, 0x060C8000 + 0x200 * 24, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.fill(OBJ, OBJ + 440, 0);
        f.fill(TASK, TASK + 172, 0);
        // Has to follow the clearing of TASK just above, which would wipe it.
        f.put16(TASK + 128, 0xFFFF);
        // Phase 3 starts no scene by itself, so a run goes on to the mode-1 block with the state
        // given to the constructor.
        f.put8(REC + 10, 3);
        f.put8(REC + 11, state);
        f.put8(k0::STORY_EVENT, 1);
        f.put32(game::CAMERA + cam::X, CAM_X);
        f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
        f.put16(EFFECT + 12, 0);
        for (uint32_t i = 0; i < 5; ++i) f.put32(game::FIXED_SLOTS + 4 * i, 1 + i);
    }
    // An actor in slot s at X x, depth z.
    uint32_t put_actor(uint32_t s, uint32_t x, uint32_t z = 0) {
        const uint32_t a = actor_at(s);
        f.put32(k0::STORY_ACTORS + 4 * s, a);
        f.put32(a + act::X, x);
        f.put32(a + act::DEPTH, z);
        return a;
    }
    // Clears the call log but keeps memory, spawns and messages, so successive runs act as
    // successive frames of one scene.
    void run() {
        f.calls.clear();
        f.c.r[4] = REC;
        f.run(st052::F_06099524);
    }
    uint8_t state() const { return f.get8(REC + 11); }
    uint32_t timer() const { return f.get32(REC + 52); }
    uint8_t step(uint32_t s) const { return f.get8(REC + 12 + s); }
    uint32_t word(uint32_t s) const { return f.get32(REC + 80 + 4 * s); }
};

}  // namespace scene_rig_ns
